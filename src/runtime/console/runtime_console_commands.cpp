#include "runtime/console/runtime_console_commands.h"

#include "runtime/input/qor_input_manager.h"
#include "runtime/loop/qor_unity_manager.h"
#include "runtime/script/qor_script_thread.h"
#include "script/qor_lua_lib.h"

namespace qor {

namespace {

std::string ShowInputManagerStatus(const std::string&) { return QorInputManager::ShowInputManagerStatus(); }

std::string SwitchGestureBackend(const std::string& mode) {
    QorInputManager::SwitchGestureBackend(mode);
    return {};
}

std::string SetLuaDebugMode(const std::string& mode) {
    QorScriptThread::SetLuaDebugMode(mode);
    return {};
}

const QorConsoleCommand kCommands[] = {
    {"GCCommand", "", &QorUnityManager::GCCommand},
    {"ShowInputManagerStatus", "Show Input Manager Status", nullptr, &ShowInputManagerStatus},
    {"SwitchGestureBackend", "Switch gesture backend between Touch and InputSystem.", nullptr, &SwitchGestureBackend},
    {"SetLuaDebugMode", "", nullptr, &SetLuaDebugMode},
    {"ShowHostLuaRefs", "", &QorLuaLib::ShowHostLuaRefs},
};

}  // namespace

std::span<const QorConsoleCommand> RuntimeConsoleCommands() { return kCommands; }

}  // namespace qor
