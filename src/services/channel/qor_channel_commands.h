#pragma once
// The scripts' channel platform and payment commands: "channelSdk" (its
// commandType 0 to 6 picks login, logout, role data or an account screen), "pay"
// and "redeemCode". Their fields are read in the script phase; while a replay plays
// they do nothing, since the record holds what the services answered.
#include <vector>

#include "runtime/script/qor_command.h"

namespace qor {

std::vector<QorScriptCommandCreatorEntry> QorChannelCommands();

}  // namespace qor
