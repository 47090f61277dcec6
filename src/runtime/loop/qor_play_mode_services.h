#pragma once
// Services a play mode starts and stops with its run but that higher layers or
// other modules own: the input manager, the network manager, the profiler and the
// shared random generator. They are installed once at start-up; every member may be
// left empty, and the play mode then does without it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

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

struct QorPlayModeServices {
    // A new input manager for a run of the named game.
    std::function<std::unique_ptr<QorPlayModeInput>(const std::string& gameName)> createInputManager;
    // The run's network manager: made at Start, destroyed at Stop; `network` is its
    // collector while it lives.
    std::function<void()> initializeNetwork;
    std::function<void()> destroyNetwork;
    std::function<QorNetworkCollector*()> network;
    // Profiler frame hooks.
    std::function<void()> profilerInitialize;
    std::function<void()> profilerSubmitFrame;
    std::function<void()> profilerResetFrame;
    // The local date and time in 100 ns ticks since the year 1; the live seed is its
    // low 32 bits. Empty: the system clock.
    std::function<std::int64_t()> localTicks;

    static QorPlayModeServices& instance();
    static void Reset();
};

}  // namespace qor
