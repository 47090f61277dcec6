#pragma once
// The framework's presentation systems in their discovery order.
#include "ecs/system_table.h"

namespace qor {

void AddPresentationSystems(QorSystemTable& table);

}  // namespace qor
