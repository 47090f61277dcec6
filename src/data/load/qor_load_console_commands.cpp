/*
 * Offers two console commands to the host, one that sets the loading capacity and one that
 * replaces an update server URL, as a fixed table.
 */
#include "data/load/qor_load_console_commands.h"

#include <stdexcept>
#include <string>

#include "data/load/qor_addressables.h"

namespace qor {

namespace {

// Below 1 changes nothing and says so.
void SetLoadingCapacity(int capacity) {
    if (!QorAddressables::SetLoadingCapacity(capacity)) {
        throw std::invalid_argument("SetLoadingCapacity needs 1 or more, not " + std::to_string(capacity));
    }
}

const QorConsoleCommand kCommands[] = {
    QorConsoleCommand::Of<&SetLoadingCapacity>("SetLoadingCapacity", "", "capacity"),
    QorConsoleCommand::Of<&QorAddressables::ReplaceUpdateServerUrl>("ReplaceUpdateServerUrl", "", "from", "to"),
};

}  // namespace

// The span views a table with static storage, so it stays valid until the program ends.
std::span<const QorConsoleCommand> LoadConsoleCommands() { return kCommands; }

}  // namespace qor
