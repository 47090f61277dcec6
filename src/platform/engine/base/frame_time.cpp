/*
 * Turns clock readings into per-frame times: BeginFrame measures the step since the previous
 * frame, or since construction for the first, and adds it to the running sums.
 */
#include "platform/engine/base/frame_time.h"

#include "platform/engine/base/clock.h"

namespace qor::engine {

FrameTime::FrameTime(const Clock& clock) : clock_(clock), startup_(clock.Seconds()), lastFrame_(startup_) {}

float FrameTime::realtimeSinceStartup() const { return static_cast<float>(clock_.Seconds() - startup_); }

void FrameTime::BeginFrame() {
    const double now = clock_.Seconds();
    double unscaled = now - lastFrame_;
    if (unscaled < 0.0) unscaled = 0.0;  // a clock set backwards gives an empty frame
    lastFrame_ = now;
    unscaledDeltaTime_ = static_cast<float>(unscaled);
    // The scale in force at this moment covers the whole frame; a later SetTimeScale shows from
    // the next BeginFrame.
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    ++frameCount_;
}

}  // namespace qor::engine
