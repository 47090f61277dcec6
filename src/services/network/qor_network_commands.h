#pragma once
// The scripts' network commands: "networkInitializeClient", "networkConnect",
// "networkSend", "networkDisconnect", "networkDestroyClient", "networkSetConfig".
// Each reads its fields without a type check (an absent field reads 0 or no text)
// and, when it runs outside a replay, calls the network manager. An id that names
// no client fails the command with an error naming it; the queue goes on.
#include <vector>

#include "runtime/script/qor_command.h"

namespace qor {

std::vector<QorScriptCommandCreatorEntry> QorNetworkCommands();

}  // namespace qor
