#include "platform/engine/core/fixed_update.h"

#include <algorithm>
#include <exception>

#include "platform/engine/base/engine_log.h"
#include "platform/engine/base/process_state.h"

namespace qor::engine {

FixedSteps& FixedSteps::instance() {
    static FixedSteps steps;
    return steps;
}

namespace {
// The behaviours stay: they leave with their own lives.
const int kProcessState = ProcessState::Register([] { FixedSteps::instance().SetFixedDeltaTime(0.02f); });
}  // namespace

void FixedSteps::Hook() {
    // Adding is idempotent; a loop made after the last one joins here.
    if (HostLoop* loop = HostLoop::instance()) loop->AddListener(this);
}

void FixedSteps::Add(FixedUpdateBehaviour* behaviour) {
    behaviours_.push_back(behaviour);
    Hook();
}

void FixedSteps::Remove(FixedUpdateBehaviour* behaviour) {
    // Only blank the slot: a step may be walking the list right now.
    std::replace(behaviours_.begin(), behaviours_.end(), behaviour, static_cast<FixedUpdateBehaviour*>(nullptr));
}

void FixedSteps::FrameUpdate() {
    const HostLoop* loop = HostLoop::instance();
    if (loop == nullptr) return;
    if (loop != loop_) {
        // A new loop starts its time at zero.
        loop_ = loop;
        elapsed_ = 0.0;
        fixedTime_ = 0.0;
        steps_ = 0;
    }
    // Summed here from the frames' own deltas, so whole steps compare exactly.
    elapsed_ += static_cast<double>(loop->time().deltaTime());
    const double now = elapsed_;
    if (now - fixedTime_ > kMaximumCatchUp) fixedTime_ = now - kMaximumCatchUp;
    while (fixedTime_ + static_cast<double>(fixedDeltaTime_) <= now) {
        fixedTime_ += static_cast<double>(fixedDeltaTime_);
        ++steps_;
        // By index: a step may make behaviours, which join from the next step.
        const std::size_t n = behaviours_.size();
        for (std::size_t i = 0; i < n; ++i) {
            FixedUpdateBehaviour* b = behaviours_[i];
            if (b == nullptr || !b->isActiveAndEnabled() || b->destroyed()) continue;
            try {
                b->OnFixedUpdate();
            } catch (const std::exception& e) {
                LogError(e.what(), b);
            }
        }
    }
    std::erase(behaviours_, nullptr);
}

}  // namespace qor::engine
