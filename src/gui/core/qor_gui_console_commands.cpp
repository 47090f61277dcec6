#include "gui/core/qor_gui_console_commands.h"

#include "gui/core/qor_gui_manager.h"

namespace qor {

namespace {

std::string ShowQorGuiManagerDebugStatus(const std::string&) { return QorGuiManager::ShowQorGuiManagerDebugStatus(); }

const QorConsoleCommand kCommands[] = {
    {"ShowQorGuiManagerDebugStatus", "Show QorGuiManager Debug Status", nullptr, &ShowQorGuiManagerDebugStatus},
};

}  // namespace

std::span<const QorConsoleCommand> GuiConsoleCommands() { return kCommands; }

}  // namespace qor
