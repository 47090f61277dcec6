#pragma once
// A Lua state made the way a game run makes it, through the facades, with the
// library's callbacks recorded. Tear-down checks that the stack is as it began.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/engine/base/engine_log.h"
#include "platform/engine/base/process_state.h"
#include "script/qor_lib.h"
#include "script/qor_lua_lib.h"

namespace qor::testing {

struct LuaCallbacks {
    static inline std::vector<std::string> logs;
    static inline std::vector<std::string> errors;
    static inline int crashes = 0;
    static inline std::map<std::string, std::string> chunks;  // module name -> text
    static inline std::vector<std::string> requested;
    static inline std::string heldName;

    static void Reset() {
        logs.clear();
        errors.clear();
        crashes = 0;
        chunks.clear();
        requested.clear();
    }
    static void Log(lua_State*, const char* m) { logs.emplace_back(m ? m : ""); }
    static void Error(lua_State*, const char* m) { errors.emplace_back(m ? m : ""); }
    static void Crash() { ++crashes; }
    // Serves the byte form, as the host does.
    static qor_lua_file_content Load(const char* name) {
        requested.emplace_back(name);
        auto it = chunks.find(name);
        if (it == chunks.end()) return {};
        heldName = it->first + ".lua";
        qor_lua_file_content c;
        c.filename = heldName.c_str();
        c.binary = 1;
        c.length = static_cast<std::int32_t>(it->second.size());
        c.bytes = it->second.data();
        return c;
    }

private:
    // Emptied around every test, with the rest of the process state.
    static inline const int kProcessState = engine::ProcessState::Register(&Reset);
};

class LuaTest : public ::testing::Test {
protected:
    void SetUp() override {
        QorLib::qor_initialize();
        QorLib::frandom_set_seed(seed);
        L = QorLuaLib::luaL_newstate();
        QorLuaLib::luaL_openlibs(L);
        QorLib::qor_set_log_callback(LuaCallbacks::Log);
        QorLib::qor_set_error_callback(LuaCallbacks::Error);
        QorLib::qor_set_lua_loader_callback(LuaCallbacks::Load);
        QorLib::qor_set_proto_loader_callback(nullptr);
        QorLib::qor_set_crash_callback(LuaCallbacks::Crash);
        QorLib::qor_register_lua_types(L);
        top = QorLuaLib::lua_gettop(L);
    }
    void TearDown() override {
        EXPECT_EQ(QorLuaLib::lua_gettop(L), top) << "the stack must be left as it was found";
        QorLib::qor_destroy(L);
        QorLuaLib::lua_close(L);
    }

    // Runs code; fails the test with the message when it does not succeed.
    void Run(const std::string& code) {
        const int status = QorLuaLib::luaL_dostring(L, code.c_str());
        if (status != QorLuaLib::LUA_OK) {
            ADD_FAILURE() << QorLuaLib::lua_tostring(L, -1).value_or("?");
            QorLuaLib::lua_pop(L, 1);
        }
    }
    // Runs `return <expr>` and leaves the one result on the stack.
    void Push(const std::string& expr) {
        ASSERT_EQ(QorLuaLib::luaL_loadstring(L, ("return " + expr).c_str()), QorLuaLib::LUA_OK);
        ASSERT_EQ(QorLuaLib::qor_lua_pcall(L, 0, 1), QorLuaLib::LUA_OK) << QorLuaLib::lua_tostring(L, -1).value_or("");
    }
    // The first line of the error that running code fails with; "" when it runs.
    std::string Failure(const std::string& code) {
        const int before = QorLuaLib::lua_gettop(L);
        if (QorLuaLib::luaL_dostring(L, code.c_str()) == QorLuaLib::LUA_OK) {
            QorLuaLib::lua_settop(L, before);
            return "";
        }
        std::string message = QorLuaLib::lua_tostring(L, -1).value_or("<no message>");
        QorLuaLib::lua_settop(L, before);
        return message.substr(0, message.find('\n'));
    }
    // The position a one-line chunk's errors begin with.
    static std::string At(const std::string& code) { return "[string \"" + code + "\"]:1: "; }
    std::string Eval(const std::string& expr) {
        Push("tostring(" + expr + ")");
        std::string s = QorLuaLib::lua_tostring(L, -1).value_or("<none>");
        QorLuaLib::lua_pop(L, 1);
        return s;
    }

    // Runs `<global> = qlua.loadConf(name)` and completes that load with the packed
    // definition, as the load manager does.
    void LoadConf(const std::string& global, const std::string& name, const std::vector<std::uint8_t>& bytes) {
        Run(global + " = qlua.loadConf('" + name + "')");
        const int ref =
            QorLib::qor_get_conf_load_item(static_cast<int>(QorLib::qor_get_conf_load_item_count()) - 1)->futureRef;
        QorLib::qor_generate_conf_ref(L, name.c_str());
        QorLib::qor_generate_conf_table(L, name.c_str(), bytes);
        QorLib::qor_complete_conf_load(L, name.c_str(), ref, ConfLoadType::Default);
        QorLib::qor_release_conf_ref(L, name.c_str());
    }

    std::uint32_t seed = 1;
    lua_State* L = nullptr;
    int top = 0;
};

}  // namespace qor::testing
