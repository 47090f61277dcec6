#pragma once
// What the framework asks of the profiler of the development tools, which lives in
// a higher layer: the frame hooks the play mode calls every step and the on-screen
// overlay the console commands drive. Without the development tools every
// operation is empty and no overlay exists.
#include <string>

#include "foundation/util/qor_service.h"

namespace qor {

class IQorProfiler {
public:
    static constexpr const char* kServiceName = "IQorProfiler";

    virtual ~IQorProfiler() = default;
    // Clears the per-thread profiles; once per play mode start.
    virtual void Initialize() {}
    // Rebuilds the overlay text when shown and stores the frame rate.
    virtual void SubmitFrame() {}
    // Resets the current thread's frame profile.
    virtual void ResetFrame() {}
    // Opens and closes a named sample of the current thread's frame profile.
    virtual void BeginSample(const char* /*name*/) {}
    virtual void EndSample() {}

    // False before the overlay was first shown.
    virtual bool overlayExists() const { return false; }
    // The current profile text; empty before one was built.
    virtual std::string overlayText() const { return {}; }
    // Creates the overlay the first time, then activates it.
    virtual void ShowOverlay() {}
    // Deactivates the overlay when it exists.
    virtual void HideOverlay() {}
};

// Opens a named sample on the installed profiler for the scope of the object.
class QorProfilerSample {
public:
    explicit QorProfilerSample(const char* name) : profiler_(QorService<IQorProfiler>::use()) {
        profiler_.BeginSample(name);
    }
    ~QorProfilerSample() { profiler_.EndSample(); }
    QorProfilerSample(const QorProfilerSample&) = delete;
    QorProfilerSample& operator=(const QorProfilerSample&) = delete;

private:
    IQorProfiler& profiler_;
};

}  // namespace qor
