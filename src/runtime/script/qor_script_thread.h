#pragma once
// The script side of a scripted run. Despite the name it owns no thread: every
// operation runs on the main thread inside the step that calls it; the
// `Threaded` ones touch the Lua state.
//
// The script phase, in order (the services of the layers above in brackets; the
// component mirroring is called directly):
//   1 GUI destroy completion [IQorGuiScriptPhase]   2 GUI data and events in [IQorGuiScriptPhase]
//   3 components in (QorLuaCompConverterLibrary::ThreadedPushComps)
//   4 finished loads (the run's load manager)
//   5 events into qor.hybridEvents, qor.dispatchHybridEvents()
//   6 the frame table                               7 qor.update(frame)
//   8 commands drained from qor.commands            9 GUI data out [IQorGuiScriptPhase]
//  10 components out (ThreadedPopComps over qor.hybridComps)
//  11 unload requests  12 load requests             13 the step's console Lua (service results)
//  14 handed-out memory released                    15 memory check
// Around it the run calls: the commands, then the component copy-back
// (CopyCompsFromScriptThread); at the step's end the GUI's update, the component
// snapshot (CopyCompsToScriptThread), then the event swap.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/log/qor_log_once.h"
#include "runtime/script/qor_command_queue.h"
#include "script/qor_lib.h"
#include "script/qor_lua_file_loader.h"
#include "script/qor_lua_manager.h"
#include "script/qor_lua_value.h"

namespace qor {

class QorFrameInfo;
class QorLuaFrameInfoConverter;
class QorRunPart;
class QorScriptThread;

// What the script phase asks of the run's load manager. The loading layer's
// manager implements it beside QorLoadManagerBase; the script phase finds it as the
// current play mode's load manager.
class IQorScriptLoadManager {
public:
    virtual ~IQorScriptLoadManager() = default;
    // The run's registry of engine objects known to the scripts, or null.
    virtual QorScriptedUnityObjectManager* unityObjectManager() { return nullptr; }
    // Completes every finished handle in the scripts and empties the loaded list.
    virtual void ThreadedProcessLoadedItems(lua_State* lua) = 0;
    // Queues an engine object the scripts no longer use for unloading.
    virtual void UnloadUnityObject(std::int32_t objectId) = 0;
    virtual void LoadConf(const std::string& name, bool byGuid, std::int32_t futureRef, std::int32_t priority,
                          ConfLoadType type, const std::string& stacktrace) = 0;
    virtual void LoadMap(const std::string& name, std::int32_t futureRef, std::int32_t priority,
                         const std::string& stacktrace) = 0;
    virtual void LoadUnityObject(const std::string& guid, const std::string& assetName, std::int32_t assetType,
                                 std::int32_t futureRef, std::int32_t priority, const std::string& stacktrace) = 0;
    virtual void LoadGui(const std::string& name, std::int32_t futureRef, std::int32_t priority,
                         const std::string& stacktrace) = 0;
    virtual void LoadWebRequest(const std::string& uri, const std::string& token, const std::string& verb,
                                const std::string& extraData, std::int32_t futureRef) = 0;
    virtual void LoadLocalValue(LocalValueItemType kind, const std::string& key, const std::string& value,
                                std::int32_t futureRef) = 0;
};

// Chunks straight from a content folder: the main collection is every ".lua"
// file under "<folder>/LuaScripts" (paths relative to it, in sorted order), the
// recyclable one is empty. The headless stand-in for the packed collections.
class QorLuaScriptFolderSource final : public IQorLuaCollectionSource {
public:
    explicit QorLuaScriptFolderSource(std::filesystem::path contentFolder) : folder_(std::move(contentFolder)) {}
    std::shared_ptr<const QorLuaFileCollection> LoadByName(const std::string& name) override;
    void UnloadAsync(const std::shared_ptr<const QorLuaFileCollection>&) override {}
    std::filesystem::path streamingAssetsPath() const override { return folder_; }

private:
    std::filesystem::path folder_;
};

class QorScriptConstantLibrary {
public:
    // Reads the device's unique identifier.
    static void Initialize();
    // qor.device = { id = <device id> } for the table on top of the stack.
    static void ThreadedSetupDevice(lua_State* lua);
    static const std::string& deviceId() { return deviceId_; }

private:
    static inline std::string deviceId_;
};

class QorScriptThread {
public:
    static constexpr float kCheckInterval = 5.0f;
    static constexpr std::int64_t kInitialSafeMemoryLimit = 272629760;  // 260 MiB
    static constexpr std::int64_t kSafeMemoryStep = 52428800;           // 50 MiB

    QorScriptThread(std::string gameName, QorLuaFrameInfoConverter* converter, QorRunPart* guiManager);
    ~QorScriptThread();
    QorScriptThread(const QorScriptThread&) = delete;
    QorScriptThread& operator=(const QorScriptThread&) = delete;

    // The start-up; a host error leaves it at that point (Initialized stays false)
    // and goes on to the caller.
    void Start();
    void Update(QorFrameInfo* frame);
    void ThreadedUpdate();
    void RunCommands();
    // Teardown; also after a failed or missing start-up. A second call does nothing.
    void Join();

    bool RunTestScript(const std::string& luaPath);
    void RequireFileCompleted();
    void ThreadedLoadProto();
    void ThreadedCompleteGuiCreation();
    // One memory check with the heap in use and the device memory; true when it
    // collected.
    bool CheckMemory(std::int64_t usedBytes, int systemMemoryMB);

    // Stores a debug mode ("Debug", "Profile", "None", any case) for later runs.
    static void SetLuaDebugMode(const std::string& mode);

    bool Initialized = false;
    float checkTimer = kCheckInterval;
    std::int64_t safeMemoryLimit = kInitialSafeMemoryLimit;

    // Null before the start-up and after the teardown.
    lua_State* lua() const { return manager_ ? manager_->lua : nullptr; }
    QorLuaManager* luaManager() const { return manager_.get(); }
    QorScriptCommandQueue* commandQueue() const { return commandQueue_.get(); }
    QorLuaDebugMode luaDebugMode() const { return luaDebugMode_; }
    // Script phases run by this script side.
    std::uint64_t phasesRun() const { return phasesRun_; }
    // The start-up goes on past a failed `require` of the framework module, a failed
    // "main.lua" or a failed `qor.start` (each logged); this counts them, so that a
    // caller can tell a run whose scripts did not start from one that did.
    int startupFailures() const { return startupFailures_; }
    bool scriptsStarted() const { return Initialized && startupFailures_ == 0; }
    const std::string& gameName() const { return gameName_; }

private:
    void ThreadedInitialize();
    void ThreadedDestroy();
    void ProcessLoadTasks(IQorScriptLoadManager* loads);
    void ProcessUnloadTasks(IQorScriptLoadManager* loads);
    IQorScriptLoadManager* LoadManager() const;
    QorScriptedUnityObjectManager* UnityObjectManager() const;

    std::string gameName_;
    QorLuaFrameInfoConverter* converter_;
    QorRunPart* guiManager_;
    QorLuaFileLoader loader_;
    std::unique_ptr<QorLuaManager> manager_;
    std::unique_ptr<QorScriptCommandQueue> commandQueue_;
    std::optional<QorLuaTable> gameTable_;
    std::optional<QorLuaFunction> gameUpdateFunction_;
    std::optional<QorLuaFunction> gameDispatchEventFunction_;
    std::optional<QorLuaTable> hybridCompsTable_;
    std::optional<QorLuaTable> guiControlsTable_;
    QorFrameInfo* currentFrame_ = nullptr;
    QorLuaDebugMode luaDebugMode_;
    bool eventsRegistered_ = false;
    bool compsRegistered_ = false;
    bool loaderInitialized_ = false;
    bool joined_ = false;
    std::uint64_t phasesRun_ = 0;
    int startupFailures_ = 0;
    QorLogOnce<> droppedRequestsReported_;
};

// The Lua heap: bytes in use, and a full collection.
std::int64_t QorLuaHeapBytes(lua_State* lua);
void QorLuaCollectGarbage(lua_State* lua);

}  // namespace qor
