#pragma once
// The object that hosts the recognisers: it keeps the current touches with their
// movement since its previous update and drives every attached recogniser. It is
// made from a template and, while a host loop exists, updated in every engine
// frame from the engine's touchscreens.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/host_loop.h"
#include "platform/touch_gestures/gesture_recognizer.h"

namespace qor::touch {

struct TouchHostTemplate {
    std::string name = "TouchHost";
};

// One touch that is down, as the device reports it.
struct TouchInput {
    int id = 0;
    float x = 0.0f;
    float y = 0.0f;
};

class TouchHost final : public engine::FrameListener {
public:
    // Throws std::invalid_argument without a template.
    static std::unique_ptr<TouchHost> Instantiate(const TouchHostTemplate* from);
    ~TouchHost() override;
    TouchHost(const TouchHost&) = delete;
    TouchHost& operator=(const TouchHost&) = delete;

    const std::string& name() const { return name_; }
    // Kept across scene changes.
    bool dontDestroyOnLoad = false;

    // The recogniser of type T, or nullptr; valid until the host is destroyed.
    template <class T>
    T* GetRecognizer() const {
        for (const auto& r : recognizers_) {
            if (auto* t = dynamic_cast<T*>(r.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    T& AddRecognizer() {
        recognizers_.push_back(std::make_unique<T>());
        return static_cast<T&>(*recognizers_.back());
    }

    // The touches that are down, in the order they went down.
    const std::vector<TouchPoint>& touches() const { return touches_; }
    // The touches lifted since the previous update (phase Ended), at their last place.
    const std::vector<TouchPoint>& endedTouches() const { return ended_; }

    // The host created last that still lives, or nullptr.
    static TouchHost* instance();

    // Objects whose touches still reach the gestures (the interface's own
    // marks); kept by address, each once. The owner removes it before it goes.
    void AddPassThrough(const void* object);
    void RemovePassThrough(const void* object);
    const std::vector<const void*>& passThroughObjects() const { return passThrough_; }
    // Time of the last update, seconds.
    double time() const { return time_; }

    // Takes the touches that are down now and runs the recognisers.
    void Update(double time, const std::vector<TouchInput>& down);
    // The same with the touches of the engine's touchscreens.
    void Update(double time);

    // Hosts that exist now.
    static int liveCount();

    void FrameUpdate() override;

private:
    explicit TouchHost(std::string name) : name_(std::move(name)) {}

    std::string name_;
    engine::HostLoop* loop_ = nullptr;
    std::vector<std::unique_ptr<GestureRecognizer>> recognizers_;
    std::vector<TouchPoint> touches_;
    std::vector<TouchPoint> ended_;
    std::vector<const void*> passThrough_;
    double time_ = 0.0;
};

// The touches that are down on every touchscreen of the current input system.
std::vector<TouchInput> ReadEngineTouches();

}  // namespace qor::touch
