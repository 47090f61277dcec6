#pragma once
// The engine's own fixed step (its physics time), apart from the simulation's
// step. Behaviours that take part derive from FixedUpdateBehaviour; once such a
// behaviour exists, the running host loop gives the steps in each of its frames:
// one per whole `fixedDeltaTime` of scaled frame time counted from the frame in
// which the first such behaviour was made, the remainder carried to the next
// frame, at most kMaximumCatchUp seconds of steps in one frame. The
// steps of a frame come after the frame's updates, to each live and enabled
// behaviour in the order the behaviours were made.
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/host_loop.h"

namespace qor::engine {

class FixedUpdateBehaviour;

class FixedSteps final : public FrameListener {
public:
    static constexpr double kMaximumCatchUp = 1.0 / 3.0;

    static FixedSteps& instance();

    // 0.02 s until set; settings of 0 or less are refused.
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float seconds) {
        if (seconds > 0.0f) fixedDeltaTime_ = seconds;
    }
    // Steps given since the current loop's first frame.
    long long stepCount() const { return steps_; }

    void FrameUpdate() override;

private:
    friend class FixedUpdateBehaviour;
    void Add(FixedUpdateBehaviour* behaviour);
    void Remove(FixedUpdateBehaviour* behaviour);
    void Hook();

    std::vector<FixedUpdateBehaviour*> behaviours_;
    const HostLoop* loop_ = nullptr;
    double elapsed_ = 0.0;
    double fixedTime_ = 0.0;
    float fixedDeltaTime_ = 0.02f;
    long long steps_ = 0;
};

class FixedUpdateBehaviour : public Behaviour {
public:
    ~FixedUpdateBehaviour() override { FixedSteps::instance().Remove(this); }

protected:
    FixedUpdateBehaviour() { FixedSteps::instance().Add(this); }
    FixedUpdateBehaviour(const FixedUpdateBehaviour& other) : Behaviour(other) { FixedSteps::instance().Add(this); }

    friend class FixedSteps;
    // Once per fixed step while live and enabled.
    virtual void OnFixedUpdate() = 0;
};

}  // namespace qor::engine
