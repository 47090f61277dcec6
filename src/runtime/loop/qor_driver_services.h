#pragma once
// What the driver and the script phase ask of the development tools, the platform
// services and the host engine's managed side, as services
// (foundation/util/qor_service.h). Each can be absent: the program then runs
// without a console, file settings or analytics, and the host has nothing of its
// own to unload or collect and draws no immediate-mode interface.
#include <string>

#include "foundation/util/qor_service.h"
#include "platform/engine/base/math_types.h"

namespace qor {

namespace engine {
class HostLoop;
}
class QorLuaManager;
class QorScriptThread;

// The development console tracker.
class IQorConsole {
public:
    static constexpr const char* kServiceName = "IQorConsole";

    virtual ~IQorConsole() = default;
    // Once per process: the console broadcast and server.
    virtual void Start() {}
    // Every engine frame: the connection, received commands, a delayed action.
    virtual void Update() {}
    virtual void Close() {}
    // Sends the console the "respond update game" packet.
    virtual void RespondUpdateGame() {}
    // The script side of the run that now exists, or null once it has ended.
    virtual void AttachScriptThread(QorScriptThread*) {}
};

// The development file settings (QorFileSetting).
class IQorFileSettings {
public:
    static constexpr const char* kServiceName = "IQorFileSettings";

    virtual ~IQorFileSettings() = default;
    virtual void Initialize() {}
};

// The analytics service (QorAnalytics).
class IQorAnalytics {
public:
    static constexpr const char* kServiceName = "IQorAnalytics";

    virtual ~IQorAnalytics() = default;
    // Once per process.
    virtual void Start() {}
    // Sets the device fields of the Lua global table "QorAnalytics".
    virtual void ThreadedPushToLua(QorLuaManager&) {}
};

// The host engine's own memory: its assets that nothing references, and its
// garbage-collected heap. The native program holds neither.
class IQorHostMemory {
public:
    static constexpr const char* kServiceName = "IQorHostMemory";

    virtual ~IQorHostMemory() = default;
    virtual void UnloadUnusedAssets() {}
    // A full collection of the heap.
    virtual void CollectGarbage() {}
};

// The interface's animations on engine time (the tween library): advanced once
// per frame of the loop the driver runs on, outside the simulation step.
class IQorEngineTweens {
public:
    static constexpr const char* kServiceName = "IQorEngineTweens";

    virtual ~IQorEngineTweens() = default;
    // The loop outlives the matching Stop.
    virtual void Start(engine::HostLoop&) {}
    virtual void Stop() {}
};

// The host engine's immediate-mode interface.
class IQorImmediateGui {
public:
    static constexpr const char* kServiceName = "IQorImmediateGui";

    virtual ~IQorImmediateGui() = default;
    // A button at `rect` (pixels); true when pressed this frame.
    virtual bool Button(const engine::Rect&, const std::string&) { return false; }
    // A text at `rect` (screen units).
    virtual void Label(const engine::Rect&, const std::string&) {}
};

}  // namespace qor
