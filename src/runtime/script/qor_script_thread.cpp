/*
 * Builds the Lua side of a game, steps it once per Update and takes it down again. Start prepares
 * the script files and constants; ThreadedInitialize then registers the converters, runs the qor
 * module and the game's main chunk, and keeps references to the tables and functions that every
 * step uses. A step pushes host data and events in, calls the scripts, and then takes back their
 * commands, controls, components and load requests. Join tears down once, releasing those
 * references before the manager that holds the Lua state is disposed. Initialized ties the phases
 * together: start-up sets it last, and without it a step does nothing.
 */
#include "runtime/script/qor_script_thread.h"

#include <algorithm>
#include <cctype>

#include "ecs/qor_build_define_collection.h"
#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"
#include "foundation/util/format.h"
#include "foundation/util/utilities_io.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/web/content_file_url.h"
#include "runtime/loop/qor_driver_services.h"
#include "runtime/loop/qor_frame_info.h"
#include "runtime/loop/qor_load_manager_base.h"
#include "runtime/loop/qor_lua_frame_info_converter.h"
#include "runtime/loop/qor_settings.h"
#include "runtime/script/qor_script_event_bus.h"
#include "runtime/script/qor_script_phase_services.h"
#include "runtime/script/qor_service_results.h"
#include "script/localization_lua.h"
#include "script/qor_lua_comp_converter_library.h"
#include "script/qor_script_services.h"

namespace qor {

using L_ = QorLuaLib;

namespace {

// Written by SetLuaDebugMode and read by the constructor, which is how a chosen mode reaches the
// next run.
constexpr const char* kDebugModeKey = "luaDebugMode";

// Null without a host loop; callers then use the settings or skip the write.
engine::Preferences* Preferences() {
    engine::HostLoop* loop = engine::HostLoop::instance();
    return loop != nullptr ? &loop->preferences() : nullptr;
}

// Each request queue is cleared even when a request fails, so no request is
// made twice.
struct ClearOnExit {
    void (*clear)();
    ~ClearOnExit() { clear(); }
};

}  // namespace

// Knows a single collection. Another name gives an empty collection, while a missing LuaScripts
// folder throws.
std::shared_ptr<const QorLuaFileCollection> QorLuaScriptFolderSource::LoadByName(const std::string& name) {
    auto collection = std::make_shared<QorLuaFileCollection>();
    if (name != QorLuaFileCollection::Name) return collection;
    const std::filesystem::path root = folder_ / "LuaScripts";
    // With an error code the check does not throw by itself, so a folder that cannot be examined
    // ends in the same KeyNotFoundError as one that is absent.
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) throw KeyNotFoundError("Cannot find asset '" + name + "'");
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".lua") files.push_back(it->path());
    }
    // Directory iteration has no specified order; sorting gives the same entry order on every run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        QorLuaFileEntry entry;
        // Relative to LuaScripts and with forward slashes on every platform:
        // LuaScripts/qor/qor.lua becomes "qor/qor.lua".
        entry.relativePath = std::filesystem::relative(file, root).generic_string();
        entry.bytes = std::make_shared<const std::vector<std::uint8_t>>(QorIOUtility::ReadAllBytes(file.string()));
        collection->entries.push_back(std::move(entry));
    }
    return collection;
}

// Must run before ThreadedSetupDevice, which hands deviceId_ to the scripts. Without a host loop
// the id is the one a default DeviceInfo carries.
void QorScriptConstantLibrary::Initialize() {
    engine::HostLoop* loop = engine::HostLoop::instance();
    deviceId_ = loop != nullptr ? loop->device().deviceUniqueIdentifier : engine::DeviceInfo().deviceUniqueIdentifier;
}

// Expects the table that is to receive `device` on top of the stack, and leaves it there.
void QorScriptConstantLibrary::ThreadedSetupDevice(lua_State* lua) {
    QorLuaStackCheck check(lua);
    L_::lua_createtable(lua, 0, 1);
    L_::lua_pushstring(lua, deviceId_);
    L_::lua_setfield(lua, -2, "id");
    // The call above popped the id and left the new table on top, so the same index -2 now names
    // the caller's table.
    L_::lua_setfield(lua, -2, "device");
}

// Both pointers are borrowed. A null converter is allowed: the step then skips the scripts' update
// function.
QorScriptThread::QorScriptThread(std::string gameName, QorLuaFrameInfoConverter* converter, QorRunPart* guiManager)
    : gameName_(std::move(gameName)), converter_(converter), guiManager_(guiManager) {
    const QorSettings* settings = QorSettings::instance();
    const int fallback = static_cast<int>(settings ? settings->luaDebugMode : QorLuaDebugMode::Debug);
    const engine::Preferences* prefs = Preferences();
    // A mode saved in the preferences wins over the settings. It is read only here, so a later
    // change waits for the next construction.
    const int mode = prefs ? prefs->GetInt(kDebugModeKey, fallback) : fallback;
    // A saved number outside 0 to 2 is ignored: a stored 7 gives the fallback instead of an enum
    // value that does not exist.
    luaDebugMode_ =
        mode >= 0 && mode <= 2 ? static_cast<QorLuaDebugMode>(mode) : static_cast<QorLuaDebugMode>(fallback);
    QorLuaLib::ClearRefStats();
}

QorScriptThread::~QorScriptThread() { Join(); }

IQorScriptLoadManager* QorScriptThread::LoadManager() const {
    // The current play mode's manager, when it takes script requests.
    const QorFrameSources* sources = QorFrameSources::current;
    // The cast gives null both for an absent manager and for one that does not take script
    // requests, so callers have one case to handle. The lookup is repeated on each call because
    // the current sources can change.
    return sources != nullptr ? dynamic_cast<IQorScriptLoadManager*>(sources->loadManager) : nullptr;
}

QorScriptedUnityObjectManager* QorScriptThread::UnityObjectManager() const {
    IQorScriptLoadManager* loads = LoadManager();
    return loads != nullptr ? loads->unityObjectManager() : nullptr;
}

// The order counts: the proto loader and the file loader must be ready before ThreadedInitialize,
// which builds the Lua manager on loader_ and loads the protos.
void QorScriptThread::Start() {
    QorService<IQorProtoLoader>::use().Initialize();
    IQorLuaCollectionSource& source = QorService<IQorLuaCollectionSource>::use();
    loader_.Initialize(source);
    // Lets Join dispose the loader even when a later start-up step throws, and skip it when its
    // own initialization did.
    loaderInitialized_ = true;
    QorScriptConstantLibrary::Initialize();
    QorBuildDefineCollection::Load();
    ThreadedInitialize();
}

// Failures come in two kinds. A script that fails is counted in startupFailures_ and start-up goes
// on; a missing global table throws, so Initialized stays false.
void QorScriptThread::ThreadedInitialize() {
    QorLuaManagerSettings luaSettings;
    if (const QorSettings* settings = QorSettings::instance()) {
        luaSettings.waitForLuaDebugger = settings->waitForLuaDebugger;
        luaSettings.confReadonlyCheck = settings->confReadonlyCheck;
        // Zero or less keeps the manager's default limit. The shift turns MiB into bytes, so 64
        // becomes 67,108,864; the cast comes first so that the shift is done in size_t.
        if (settings->luaHeapLimitMiB > 0)
            luaSettings.luaHeapLimit = static_cast<std::size_t>(settings->luaHeapLimitMiB) << 20;
    }
    manager_ = std::make_unique<QorLuaManager>(loader_, luaDebugMode_, luaSettings);
    lua_State* L = manager_->lua;
    manager_->AddPath(gameName_);

    QorScriptEventBusLibrary::Initialize();
    // Creates the converters that ThreadedRegisterEvents uses below, so it cannot move after that
    // call.
    QorScriptEventConverterLibrary::Initialize();
    QorLuaCompConverterLibrary::ThreadedRegister(L);
    // This flag and eventsRegistered_ record how far start-up came, so that teardown unregisters
    // only what was registered.
    compsRegistered_ = true;
    QorScriptEventConverterLibrary::ThreadedRegisterEvents(L);
    eventsRegistered_ = true;

    {
        std::optional<QorLuaFunction> require = manager_->GetGlobalFunction("require");
        QorLuaString moduleName = manager_->CreateValue(std::string("qor.qor"));
        if (require) {
            if (!require->Call({&moduleName})) ++startupFailures_;
        } else {
            ++startupFailures_;
            QorLogger::Error({"QOR", "Lua"}, "Lua function 'require' is missing");
        }
        QorLib::qor_start(L);
    }
    {
        // Read only after the qor.qor module has been required above, so the module can set up the
        // global first.
        std::optional<QorLuaTable> qor = manager_->GetGlobalTable("qor");
        if (!qor) throw InvalidOperationError("The global 'qor' is not a table");
        // Kept for the whole run: each step puts these two tables on the stack to read back what
        // the scripts changed.
        hybridCompsTable_ = qor->GetTableField("hybridComps");
        guiControlsTable_ = qor->GetTableField("guiControls");
        // ThreadedSetupDevice and the contentUrl assignment both write into the table on top of
        // the stack; the pop below balances this push.
        qor->PushToStack();
        QorScriptConstantLibrary::ThreadedSetupDevice(L);
        // The scripts' web requests may read the files of this folder by URL.
        L_::lua_pushstring(L, engine::FileUrlOf(QorService<IQorLuaCollectionSource>::use().streamingAssetsPath()));
        L_::lua_setfield(L, -2, "contentUrl");
        L_::lua_pop(L, 1);
    }
    QorService<IQorAnalytics>::use().ThreadedPushToLua(*manager_);

    commandQueue_ = std::make_unique<QorScriptCommandQueue>(L, UnityObjectManager());
    // Without a definition collection there are no script components to register.
    IQorScriptDefinitions& definitions = QorService<IQorScriptDefinitions>::use();
    // Component types, protos and preloaded definitions are all handled before the main chunk, so
    // code that runs while that chunk loads can already rely on them.
    if (auto scriptComps = definitions.ScriptCompDefinitions()) QorLib::qor_register_script_comps(L, *scriptComps);
    ThreadedLoadProto();
    if (!definitions.Preload(L)) ++startupFailures_;

    gameTable_ = manager_->CreateTable();
    // Published before main.lua runs, so the chunk finds the global table under the game's name
    // and can fill it.
    manager_->SetGlobalTable(gameName_.c_str(), *gameTable_);
    // Named relative to the content root: a run and its replay from another
    // spelling of the content folder log and trace alike.
    const std::string mainChunk = "LuaScripts/" + gameName_ + "/main.lua";
    // A synchronised override of the main chunk runs under the chunk's own name.
    const std::optional<std::string> mainOverride =
        QorService<IQorLuaOverrideFiles>::use().OverridePath(gameName_ + "/main.lua");
    const std::filesystem::path mainFile =
        mainOverride ? std::filesystem::path(*mainOverride)
                     : QorService<IQorLuaCollectionSource>::use().streamingAssetsPath() / mainChunk;
    // The first argument is the file to read, the second the name the chunk carries. For a game
    // called "demo" the name is "LuaScripts/demo/main.lua" even when the text comes from an
    // override.
    if (!manager_->DoFile(mainFile, mainChunk)) ++startupFailures_;

    {
        std::optional<QorLuaTable> qor = manager_->GetGlobalTable("qor");
        if (!qor) throw InvalidOperationError("The global 'qor' is not a table");
        // Called after the main chunk, so whatever the game set up there exists when `start` runs.
        if (!qor->GetFunctionField("start").Call()) ++startupFailures_;
        gameUpdateFunction_ = qor->GetFunctionField("update");
        gameDispatchEventFunction_ = qor->GetFunctionField("dispatchHybridEvents");
    }
    {
        QorLuaStackCheck check(L);
        const int type = L_::lua_getglobal(L, "QorLocalizationManager");
        // Takes the global off the stack before the test, so the throw leaves the stack as it was;
        // only the type is needed.
        check.Restore();
        if (type != L_::LUA_TTABLE) throw InvalidOperationError("The global 'QorLocalizationManager' is not a table");
        QorLocalizationWriteScriptFields(L);
    }
    // Has to stay the last statement: after an exception above it remains false, and
    // ThreadedUpdate returns at once.
    Initialized = true;
}

// The frame is borrowed and may be null; the scripts' update function is then skipped while the
// rest of the step runs.
void QorScriptThread::Update(QorFrameInfo* frame) {
    currentFrame_ = frame;
    ThreadedUpdate();
}

void QorScriptThread::ThreadedUpdate() {
    // A run whose start-up failed has no script side to step.
    if (!Initialized || !manager_ || manager_->disposed()) return;
    ++phasesRun_;
    engine::HostLoop* loop = engine::HostLoop::instance();
    // Counts down by the frame's time. Without a host loop it stands still.
    checkTimer -= loop != nullptr ? loop->time().deltaTime() : 0.0f;
    IQorGuiScriptPhase& gui = QorService<IQorGuiScriptPhase>::use();
    lua_State* L = manager_->lua;
    QorLuaStackCheck check(L);
    // An exception skips the rest of this step only. It is logged below, and the next step starts
    // from the top again.
    try {
        gui.CompleteDestroy(L);
        gui.PushData(L);
        gui.PushEvents(L);
        QorScriptedUnityObjectManager* objects = UnityObjectManager();
        QorLuaCompConverterLibrary::ThreadedPushComps(L, objects);
        IQorScriptLoadManager* loads = LoadManager();
        // Finished loads are handed over before the event dispatch and the update, so both can use
        // them in this same step.
        if (loads != nullptr) loads->ThreadedProcessLoadedItems(L);

        QorScriptEventBusLibrary::ThreadedCopyEventsToLua(L, objects);
        // The events were copied into Lua just above; this call lets the scripts handle them
        // before their update function runs.
        if (gameDispatchEventFunction_) gameDispatchEventFunction_->Call();

        if (currentFrame_ != nullptr && converter_ != nullptr && gameUpdateFunction_) {
            // Released on every path, also when the update fails.
            QorLuaTable frameTable = converter_->Convert(*manager_, *currentFrame_);
            gameUpdateFunction_->Call({&frameTable});
        }
        // Placed after the dispatch and the update, so commands issued by either are processed in
        // the same step.
        if (commandQueue_) commandQueue_->ThreadedProcessCommands();

        if (guiControlsTable_) {
            guiControlsTable_->PushToStack();
            // PopData needs `guiControls` on top, hence the push before it. The restore after it
            // removes the table and anything else left above the starting height.
            gui.PopData(L);
            check.Restore();
        }
        if (hybridCompsTable_) {
            hybridCompsTable_->PushToStack();
            QorLuaCompConverterLibrary::ThreadedPopComps(L, objects);
            check.Restore();
        }
        // Both run after the script calls, so requests made in this step go out in this step,
        // unloads ahead of loads.
        ProcessUnloadTasks(loads);
        ProcessLoadTasks(loads);
        // A failing chunk is logged by DoString and does not stop the next.
        for (const std::string& source : QorServiceResults::TakeConsoleLua()) manager_->DoString(source);
        manager_->Update();
        if (checkTimer <= 0.0f) {
            // Rearmed before the check, so an exception in CheckMemory does not repeat it in the
            // very next step.
            checkTimer = kCheckInterval;
            const int systemMB =
                loop != nullptr ? loop->device().systemMemorySizeMB : engine::DeviceInfo().systemMemorySizeMB;
            CheckMemory(QorLuaHeapBytes(L), systemMB);
        }
    } catch (const std::exception& e) {
        // A throw can leave values half way through an exchange; this returns the stack to its
        // height at the start of the step.
        check.Restore();
        QorLogScriptError(e);
    }
}

void QorScriptThread::ProcessUnloadTasks(IQorScriptLoadManager* loads) {
    // Declared before the loop so that its destructor also runs when an unload throws. Without a
    // load manager the ids are simply dropped.
    ClearOnExit clear{&QorLib::qor_clear_unused_unity_objects};
    const int count = QorLib::qor_get_unused_unity_object_count();
    for (int i = 0; i < count; ++i) {
        const std::int32_t id = QorLib::qor_get_unused_unity_object_id(i);
        if (loads != nullptr) loads->UnloadUnityObject(id);
    }
}

// Empties six request queues in a fixed order. Each block has its own guard, so a queue is cleared
// before the next is read, and with no manager all six are cleared without being served.
void QorScriptThread::ProcessLoadTasks(IQorScriptLoadManager* loads) {
    // Scripts name confs, maps and GUIs relative to their game: "maps/a" in the game "demo" is
    // requested as "demo/maps/a".
    const std::string prefix = gameName_ + "/";
    // The count has to be taken here, before the blocks below clear the queues. Once the message
    // has been given, the counting is skipped too.
    if (loads == nullptr && !droppedRequestsReported_.Said()) {
        const int waiting = QorLib::qor_get_conf_load_item_count() + QorLib::qor_get_map_load_item_count() +
                            QorLib::qor_get_unity_object_load_item_count() + QorLib::qor_get_gui_load_item_count() +
                            QorLib::qor_get_web_load_item_count() + QorLib::qor_get_local_value_item_count();
        if (waiting > 0 && droppedRequestsReported_.First()) {
            QorLogger::Error({"QOR", "Lua"}, "No load manager takes the scripts' requests; they are dropped");
        }
    }
    {
        ClearOnExit clear{&QorLib::qor_clear_conf_load_items};
        const int count = QorLib::qor_get_conf_load_item_count();
        for (int i = 0; i < count && loads != nullptr; ++i) {
            const auto item = QorLib::qor_get_conf_load_item(i);
            if (!item) continue;
            // A guid already identifies its conf, so only names get the game's prefix.
            loads->LoadConf(item->loadByGuid ? item->name : prefix + item->name, item->loadByGuid, item->futureRef,
                            item->priority, item->type, item->stacktrace);
        }
    }
    {
        ClearOnExit clear{&QorLib::qor_clear_map_load_items};
        const int count = QorLib::qor_get_map_load_item_count();
        for (int i = 0; i < count && loads != nullptr; ++i) {
            const auto item = QorLib::qor_get_map_load_item(i);
            if (item) loads->LoadMap(prefix + item->name, item->futureRef, item->priority, item->stacktrace);
        }
    }
    {
        ClearOnExit clear{&QorLib::qor_clear_unity_object_load_items};
        const int count = QorLib::qor_get_unity_object_load_item_count();
        for (int i = 0; i < count && loads != nullptr; ++i) {
            const auto item = QorLib::qor_get_unity_object_load_item(i);
            if (item) {
                // Identified by guid and asset name, so no game prefix is added.
                loads->LoadUnityObject(item->guid, item->assetName, item->assetType, item->futureRef, item->priority,
                                       item->stacktrace);
            }
        }
    }
    {
        ClearOnExit clear{&QorLib::qor_clear_gui_load_items};
        const int count = QorLib::qor_get_gui_load_item_count();
        for (int i = 0; i < count && loads != nullptr; ++i) {
            const auto item = QorLib::qor_get_gui_load_item(i);
            if (item) loads->LoadGui(prefix + item->name, item->futureRef, item->priority, item->stacktrace);
        }
    }
    {
        ClearOnExit clear{&QorLib::qor_clear_web_load_items};
        const int count = QorLib::qor_get_web_load_item_count();
        for (int i = 0; i < count && loads != nullptr; ++i) {
            const auto item = QorLib::qor_get_web_load_item(i);
            // The URI goes through as the script gave it, since it does not name a file of the
            // game.
            if (item) loads->LoadWebRequest(item->uri, item->token, item->verb, item->extraData, item->futureRef);
        }
    }
    {
        ClearOnExit clear{&QorLib::qor_clear_local_value_items};
        const int count = QorLib::qor_get_local_value_item_count();
        for (int i = 0; i < count && loads != nullptr; ++i) {
            const auto item = QorLib::qor_get_local_value_item(i);
            if (item) loads->LoadLocalValue(item->type, item->key, item->value, item->futureRef);
        }
    }
}

// Returns true only when a collection ran. Memory use exactly at the limit does not trigger one.
bool QorScriptThread::CheckMemory(std::int64_t usedBytes, int systemMemoryMB) {
    const double usedMB = static_cast<double>(usedBytes) / 1024.0 / 1024.0;
    // The second number is the device's memory, not a limit: the line says so, and
    // names the limit above which a collection runs.
    engine::Log(Format("Memory:{0}MB {1}MB (heap in use; system memory; collects above {2}MB)",
                       static_cast<float>(usedMB), systemMemoryMB, safeMemoryLimit / (1024 * 1024)));
    if (usedBytes <= safeMemoryLimit) return false;
    // An eighth of the system memory is the ceiling: 8192 MB gives 1,073,741,824 bytes. The cast
    // comes first because 8192 * 1024 * 1024 does not fit in 32 bits.
    const std::int64_t eighth = static_cast<std::int64_t>(systemMemoryMB) * 1024 * 1024 / 8;
    // Each collection raises the limit by one step, so a heap that really needs the room is not
    // collected at every check. The ceiling wins when it is lower, even if that reduces the limit.
    safeMemoryLimit = std::min(safeMemoryLimit + kSafeMemoryStep, eighth);
    QorService<IQorHostMemory>::use().UnloadUnusedAssets();
    if (lua() != nullptr) QorLuaCollectGarbage(lua());
    engine::Log("Memory:Collect");
    return true;
}

// Separate from Update, which only calls ThreadedProcessCommands on the queue. Does nothing until
// start-up has created the queue.
void QorScriptThread::RunCommands() {
    if (commandQueue_ && lua() != nullptr) commandQueue_->RunCommands(lua());
}

void QorScriptThread::Join() {
    if (joined_) return;
    // Set before the teardown, so that a second call, such as the destructor's after an explicit
    // Join, returns at once.
    joined_ = true;
    ThreadedDestroy();
    // Comes after ThreadedDestroy because the Lua manager was built on this loader.
    if (loaderInitialized_) loader_.Dispose();
}

void QorScriptThread::ThreadedDestroy() {
    Initialized = false;
    // Null when start-up failed before the manager was made, or never ran; there is then nothing
    // to release.
    if (!manager_) return;
    lua_State* L = manager_->lua;
    // A hook a script installed (debug.sethook) would run in every call below
    // and could fail each unregistration; stop may install one again.
    L_::qor_set_hook_callback(L, nullptr, nullptr);
    {
        QorLuaStackCheck check(L);
        // After a failed start-up `qor` may be missing or no table, and `stop` is then not looked
        // up.
        const bool hasQor = L_::lua_getglobal(L, "qor") == L_::LUA_TTABLE;
        check.Restore();
        if (hasQor) {
            std::optional<QorLuaTable> qor = manager_->GetGlobalTable("qor");
            // Called while the converters, tables and command queue are still in place, so the
            // scripts' last code can use them.
            if (qor) qor->GetFunctionField("stop").Call();
        }
    }
    L_::qor_set_hook_callback(L, nullptr, nullptr);
    // These handles refer to values inside the Lua state, so they are released before
    // manager_->Dispose() ends it.
    hybridCompsTable_.reset();
    gameDispatchEventFunction_.reset();
    gameUpdateFunction_.reset();
    gameTable_.reset();
    guiControlsTable_.reset();
    if (eventsRegistered_) QorScriptEventConverterLibrary::ThreadedUnregisterEvents(L);
    eventsRegistered_ = false;
    if (compsRegistered_) QorLuaCompConverterLibrary::ThreadedUnregister(L);
    compsRegistered_ = false;
    // The queue was created with this Lua state, so it goes before the manager.
    if (commandQueue_) commandQueue_->Dispose();
    manager_->Dispose();
}

// False when there is no live manager as well as when the script itself fails.
bool QorScriptThread::RunTestScript(const std::string& luaPath) {
    return manager_ && !manager_->disposed() && manager_->DoFile(luaPath);
}

void QorScriptThread::RequireFileCompleted() { loader_.RequireFileCompleted(); }

void QorScriptThread::ThreadedLoadProto() {
    if (manager_) QorService<IQorProtoLoader>::use().LoadAllProtos(*manager_);
}

void QorScriptThread::ThreadedCompleteGuiCreation() {
    if (lua() != nullptr) QorService<IQorGuiScriptPhase>::use().CompleteCreation(lua());
}

// Leaves the running state alone and only stores the choice. Case does not matter: "PROFILE"
// matches the second name and saves 1.
void QorScriptThread::SetLuaDebugMode(const std::string& mode) {
    std::string lower = mode;
    // The parameter is an unsigned char because tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // The position of a name is the number saved, and the constructor casts that number to
    // QorLuaDebugMode, so this order must match the enum.
    static constexpr const char* kNames[] = {"Debug", "Profile", "None"};
    for (int value = 0; value < 3; ++value) {
        std::string name = kNames[value];
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (lower != name) continue;
        if (engine::Preferences* prefs = Preferences()) prefs->SetInt(kDebugModeKey, value);
        QorLogger::Info({"QOR", "Lua"}, "Lua debug mode set to {0}, please restart the game to take effect.",
                        kNames[value]);
        return;
    }
    QorLogger::Error({"QOR", "Lua"}, "Unrecognized debug mode: " + mode + ", should be Debug, Profile or None");
}

}  // namespace qor
