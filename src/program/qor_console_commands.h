#pragma once
// The console's one command table: every layer's commands in the console's fixed order.
#include <span>
#include <string_view>
#include <vector>

#include "foundation/util/console_services.h"

namespace qor {

// The order of the table, by name; a command no layer offers is left out, and
// one not named here follows the named ones in the order of its layer's table.
std::span<const std::string_view> ConsoleCommandOrder();
// Built once on first use; valid for the whole program.
const std::vector<QorConsoleCommand>& ConsoleCommandTable();

}  // namespace qor
