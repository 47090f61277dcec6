/*
 * Offers this layer's console commands as a span over a constant table that lives as long as the
 * program.
 */
#include "runtime/runtime_console_commands.h"

#include "runtime/qor_unity_manager.h"

namespace qor {

namespace {
const QorConsoleCommand kCommands[] = {
    {"GCCommand", "", &QorUnityManager::GCCommand},
};
}  // namespace

std::span<const QorConsoleCommand> RuntimeConsoleCommands() { return kCommands; }

}  // namespace qor
