/*
 * Offers the console a fixed table of commands, each tying a name and a help text to a manager
 * method, as a span.
 */
#include "gui/core/qor_gui_console_commands.h"

#include "gui/core/qor_gui_manager.h"

namespace qor {

namespace {

const QorConsoleCommand kCommands[] = {
    QorConsoleCommand::Of<&QorGuiManager::ShowQorGuiManagerDebugStatus>("ShowQorGuiManagerDebugStatus",
                                                                        "Show QorGuiManager Debug Status"),
};

}  // namespace

std::span<const QorConsoleCommand> GuiConsoleCommands() { return kCommands; }

}  // namespace qor
