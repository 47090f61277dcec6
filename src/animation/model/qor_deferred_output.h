#pragma once
// What an animation step reports while it runs on a worker thread. With a capture
// open on its thread, the animator's log lines and the events the step raises are
// kept in the order they happen; the main thread hands them on after the join, one
// step after another in a fixed order, so parallel steps report exactly what the
// same steps would report one after another.
#include <functional>
#include <utility>
#include <vector>

namespace qor {

class QorDeferredOutput {
public:
    // The capture open on the calling thread, or null: output then goes out at once.
    static QorDeferredOutput* current() { return current_; }

    // Opens `output` as the calling thread's capture for the scope.
    class Scope {
    public:
        explicit Scope(QorDeferredOutput& output) : previous_(current_) { current_ = &output; }
        ~Scope() { current_ = previous_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        QorDeferredOutput* previous_;
    };

    // Keeps `action` (which does what the step would have done at once) for HandOn.
    template <typename F>
    void Add(F&& action) {
        actions_.emplace_back(std::forward<F>(action));
    }

    // Runs the kept actions in order on the calling thread and forgets them. An action
    // that fails stops the rest, which are dropped.
    void HandOn() {
        std::vector<std::function<void()>> actions;
        actions.swap(actions_);
        for (auto& a : actions) a();
        actions.clear();
        // Keep the capacity for the next step.
        if (actions_.empty()) actions_.swap(actions);
    }

    void Clear() { actions_.clear(); }
    bool empty() const { return actions_.empty(); }

private:
    static inline thread_local QorDeferredOutput* current_ = nullptr;
    std::vector<std::function<void()>> actions_;
};

// Runs `action` now, or keeps it when the calling thread has a capture open.
template <typename F>
void QorRaiseOrDefer(F&& action) {
    if (QorDeferredOutput* out = QorDeferredOutput::current())
        out->Add(std::forward<F>(action));
    else
        action();
}

}  // namespace qor
