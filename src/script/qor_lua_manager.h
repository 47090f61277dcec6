#pragma once
// QorLuaManager: the owner of a game run's Lua state and of the callbacks the
// native library calls back into the host with.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "foundation/math/fix.h"
#include "script/qor_lib.h"
#include "script/qor_lua_file_loader.h"
#include "script/qor_lua_value.h"

namespace qor {

enum class QorLuaDebugMode : int { Debug = 0, Profile = 1, None = 2 };

// The framework settings the state needs (the run passes its own).
struct QorLuaManagerSettings {
    bool waitForLuaDebugger = false;
    bool confReadonlyCheck = false;
    // What the state's heap may hold; past it the scripts meet Lua's memory error.
    std::size_t luaHeapLimit = std::size_t{1} << 30;
};

class QorLuaManager {
public:
    QorLuaManager(QorLuaFileLoader& loader, QorLuaDebugMode debugMode, QorLuaManagerSettings settings = {});
    ~QorLuaManager();
    QorLuaManager(const QorLuaManager&) = delete;
    QorLuaManager& operator=(const QorLuaManager&) = delete;

    // The manager of the running game, or none. Valid until its Dispose.
    static QorLuaManager* instance() { return instance_; }

    lua_State* lua = nullptr;

    void AddPath(const std::string& path);
    void RequireFileCompleted();

    QorLuaBool CreateValue(bool value);
    QorLuaInt CreateValue(int value);
    QorLuaNumber CreateValue(fix value);
    QorLuaString CreateValue(const std::string& value);
    QorLuaString CreateValue(const char* value) { return CreateValue(std::string(value ? value : "")); }
    QorLuaTable CreateTable();
    std::optional<QorLuaTable> GetGlobalTable(const char* name);
    std::optional<QorLuaFunction> GetGlobalFunction(const char* name);
    void SetGlobalString(const char* name, const std::string& value);
    void SetGlobalFunction(const char* name, lua_CFunction function);
    void SetGlobalTable(const char* name, const QorLuaTable& table);

    // Load and run; false (with the message logged) on failure. A file's results
    // stay on the stack.
    bool DoFile(const std::string& path);
    // The same, naming the chunk `chunkName` (a path relative to the content root,
    // so that its messages and tracebacks do not depend on where the content lies).
    bool DoFile(const std::filesystem::path& file, const std::string& chunkName);
    bool DoString(const std::string& code);

    // Frees every string and chunk buffer handed to the library since the last call.
    void Update();
    // Tears the state down, first clearing what the entity database and the
    // component converters hold of it, and frees what was handed to the library;
    // a second call does nothing.
    void Dispose();
    bool disposed() const { return lua == nullptr; }

    QorLuaDebugMode debugMode() const { return debugMode_; }
    const std::shared_ptr<detail::QorLuaStateBox>& stateBox() const { return state_; }

    // Callbacks handed to the library.
    static void Log(lua_State* L, const char* message);
    static void LogError(lua_State* L, const char* message);
    static qor_lua_file_content LoadLuaFile(const char* name);
    static const char* LoadProtoFile(const char* name);
    static void OnCrash();
    static void OnLuaCall(const char* functionInfo);
    static void OnLuaReturn(const char* functionInfo);

    // Handed-out memory still waiting for the next Update (process-wide).
    static std::size_t pendingCStrings();
    static std::size_t pendingBuffers();
    static bool crashSaved() { return crashSaved_; }

private:
    static const char* KeepCString(const std::string& s);
    static void ReleaseHandedOut();
    static std::optional<std::string> TracebackText(lua_State* L, const char* message);

    QorLuaFileLoader& loader_;
    QorLuaDebugMode debugMode_;
    std::shared_ptr<detail::QorLuaStateBox> state_;

    static inline QorLuaManager* instance_ = nullptr;
    static inline bool crashSaved_ = false;
};

}  // namespace qor
