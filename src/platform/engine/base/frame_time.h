#pragma once
// Per-frame times as the host engine reports them (single precision), plus the
// frame pacing settings. Filled by the host loop at the start of each frame.
#include <cstdint>

namespace qor::engine {

class Clock;

class FrameTime {
public:
    explicit FrameTime(const Clock& clock);

    // Time of the current frame, scaled by timeScale.
    float deltaTime() const { return deltaTime_; }
    // Time of the current frame, not scaled.
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Sum of the scaled frame times since start-up.
    float timeSinceStart() const { return static_cast<float>(time_); }
    // Sum of the unscaled frame times since start-up.
    float unscaledTimeSinceStart() const { return static_cast<float>(unscaledTime_); }
    // Real time since start-up, read from the clock at the moment of the call.
    float realtimeSinceStartup() const;
    // Frames begun since start-up; 1 during the first frame.
    std::int64_t frameCount() const { return frameCount_; }

    float timeScale() const { return timeScale_; }
    // Negative scales are refused (kept at 0).
    void SetTimeScale(float scale) { timeScale_ = scale > 0.0f ? scale : 0.0f; }

    // Wanted frames per second; -1 means the platform default.
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    // Vertical blanks per frame; 0 means vertical sync is off.
    int vSyncCount() const { return vSyncCount_; }
    void SetVSyncCount(int count) { vSyncCount_ = count < 0 ? 0 : count; }

    // Called by the host loop once at the start of each frame.
    void BeginFrame();

private:
    const Clock& clock_;
    double startup_;
    double lastFrame_;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    std::int64_t frameCount_ = 0;
    int targetFrameRate_ = -1;
    int vSyncCount_ = 0;
};

}  // namespace qor::engine
