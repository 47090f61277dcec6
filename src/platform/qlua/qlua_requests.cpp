// Script-side requests: each Lua call queues one record and returns a future that
// the host's completion resolves.
#include "platform/qlua/detail/qlua_internal.h"

namespace qlua::detail {

void RegisterRequestFunctions(lua_State*) {}

}  // namespace qlua::detail
