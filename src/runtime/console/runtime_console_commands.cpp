/*
 * Binds the runtime layer's console commands to their functions in one constant table, with each
 * function given as a template argument beside its command name and help text.
 */
#include "runtime/console/runtime_console_commands.h"

#include "runtime/input/qor_input_manager.h"
#include "runtime/loop/qor_unity_manager.h"
#include "runtime/script/qor_script_thread.h"
#include "script/qor_lua_lib.h"

namespace qor {

namespace {

void SwitchGestureBackend(const std::string& mode) { QorInputManager::SwitchGestureBackend(mode); }

const QorConsoleCommand kCommands[] = {
    QorConsoleCommand::Of<&QorUnityManager::GCCommand>("GCCommand", ""),
    QorConsoleCommand::Of<&QorInputManager::ShowInputManagerStatus>("ShowInputManagerStatus",
                                                                    "Show Input Manager Status"),
    QorConsoleCommand::Of<&SwitchGestureBackend>("SwitchGestureBackend",
                                                 "Switch gesture backend between Touch and InputSystem.", "mode"),
    QorConsoleCommand::Of<&QorScriptThread::SetLuaDebugMode>("SetLuaDebugMode", "", "mode"),
    QorConsoleCommand::Of<&QorLuaLib::ShowHostLuaRefs>("ShowHostLuaRefs", ""),
};

}  // namespace

// The span owns nothing: it points into the static table, so it stays valid until the program
// ends, and its length follows the array when a row is added.
std::span<const QorConsoleCommand> RuntimeConsoleCommands() { return kCommands; }

}  // namespace qor
