#pragma once
// Subscribers keyed by a token, so that one can be removed while others stay.
// Called in the order added; a subscriber may add or remove subscribers while
// it is called (the call works on a copy, in room kept per depth of nested
// calls, so a list called every frame stops allocating).
#include <functional>
#include <vector>

namespace qor::engine {

template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    int Add(Callback cb) {
        entries_.push_back({next_, std::move(cb)});
        return next_++;
    }
    void Remove(int token) {
        std::erase_if(entries_, [token](const Entry& e) { return e.token == token; });
    }
    void Clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }
    void Invoke(Args... args) const {
        if (entries_.empty()) return;
        if (depth_ == snapshots_.size()) snapshots_.emplace_back();
        const std::size_t level = depth_++;
        snapshots_[level].assign(entries_.begin(), entries_.end());
        struct Leave {
            const CallbackList* list;
            std::size_t level;
            ~Leave() {
                list->snapshots_[level].clear();
                --list->depth_;
            }
        } leave{this, level};
        // A nested call may move the levels but not this level's entries.
        for (std::size_t i = 0; i < snapshots_[level].size(); ++i) {
            const Entry& e = snapshots_[level][i];
            e.cb(args...);
        }
    }

private:
    struct Entry {
        int token;
        Callback cb;
    };
    std::vector<Entry> entries_;
    int next_ = 1;
    mutable std::vector<std::vector<Entry>> snapshots_;
    mutable std::size_t depth_ = 0;
};

}  // namespace qor::engine
