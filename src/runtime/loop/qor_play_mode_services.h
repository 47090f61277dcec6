#pragma once
// What a play mode starts and stops with its run but that higher layers or the
// platform own, as services (foundation/util/qor_service.h): the input manager
// (required), the network manager and the local clock. The profiler is the
// foundation's IQorProfiler.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/util/qor_service.h"
#include "runtime/loop/qor_frame_info.h"

namespace qor {

// What a play mode needs of its input manager.
class QorPlayModeInput : public QorFrameInputSource {
public:
    // Executes the UI events of the step's input frame on the interface.
    virtual void Update(QorFrameInputPart& inputFrame) = 0;
    // Drops live input collected since the last step (a replay's record decides).
    virtual void Clear() = 0;
    virtual void Dispose() = 0;
};

// Makes a run's input manager (a QorRuntimeInputManager of the input layer).
class IQorInputManagerFactory {
public:
    static constexpr const char* kServiceName = "IQorInputManagerFactory";
    static constexpr bool kServiceRequired = true;

    virtual ~IQorInputManagerFactory() = default;
    virtual std::unique_ptr<QorPlayModeInput> Create(const std::string& gameName) = 0;
};

// The run's network manager (QorNetworkManager). Without the network layer a run
// has none and its records carry empty network frames.
class IQorNetwork {
public:
    static constexpr const char* kServiceName = "IQorNetwork";

    virtual ~IQorNetwork() = default;
    // At the play mode's Start and Stop.
    virtual void InitializeInstance() {}
    virtual void DestroyInstance() {}
    // The collector of the manager that lives, or null.
    virtual QorNetworkCollector* collector() { return nullptr; }
};

// The local date and time in 100 ns ticks since the year 1; a live run's seed is
// its low 32 bits.
class IQorLocalTime {
public:
    static constexpr const char* kServiceName = "IQorLocalTime";

    virtual ~IQorLocalTime() = default;
    // The system clock's local time.
    virtual std::int64_t LocalTicks();
};

}  // namespace qor
