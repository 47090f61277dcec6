#pragma once
// The development tools' profiler: the frame rate of every simulation step and one
// sample tree per thread, shown by the overlay (QorProfilerGUI).
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "devtools/profiler/qor_thread_profiler.h"
#include "foundation/log/qor_profiler.h"

namespace qor {

class QorProfiler final : public IQorProfiler {
public:
    ~QorProfiler() override;

    // 1 / frame time rounded half to even; 0 for a zero (or unusable) frame time.
    static int FramesPerSecond(float unscaledDeltaTime);
    // A rate to the nearest int, halves to even; past the int range, the largest int.
    static int RoundFrameRate(float rate);

    // Forgets every thread's profiler; a thread still inside a frame must not be
    // sampling meanwhile.
    void Initialize() override;
    // Lets a shown overlay build its text first, so it shows the previous step's rate.
    void SubmitFrame() override;
    void ResetFrame() override { GetProfiler().ResetFrame(); }
    // Samples are not kept: every tree holds only its root.
    void BeginSample(const char*) override {}
    void EndSample() override {}

    bool overlayExists() const override;
    std::string overlayText() const override;
    void ShowOverlay() override;
    void HideOverlay() override;

    int fps() const { return fps_; }
    // The calling thread's profiler, made on first use and named after the thread;
    // valid until Initialize.
    QorThreadProfiler& GetProfiler();
    // Every thread's profiler in the order they were made, under the map's lock.
    void ForEachProfiler(const std::function<void(const QorThreadProfiler&)>& visit) const;

private:
    int fps_ = 0;
    mutable std::mutex profilersLock_;
    std::vector<std::pair<std::thread::id, std::unique_ptr<QorThreadProfiler>>> profilers_;
};

}  // namespace qor
