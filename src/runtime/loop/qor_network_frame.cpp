#include "runtime/loop/qor_network_frame.h"

#include "script/qor_lua_lib.h"
#include "script/qor_lua_manager.h"

namespace qor {

static_assert(QorNetworkFrame::MinBytes() == 4);
static_assert(QorByteForm<QorNetworkClientFrame>::minBytes == 8);

QorLuaTable QorNetworkFrame::Convert(QorLuaManager& manager) const {
    lua_State* L = manager.lua;
    QorLuaStackCheck check(L);
    using Lua = QorLuaLib;
    Lua::lua_createtable(L, 0, static_cast<int>(clients.size()));
    for (const auto& client : clients) {
        Lua::lua_createtable(L, 0, 1);
        Lua::lua_createtable(L, static_cast<int>(client.events.size()), 0);
        int i = 1;
        for (const auto& e : client.events) {
            Lua::lua_createtable(L, 0, e.type == QorNetworkEvent::kMessageType ? 3 : 1);
            Lua::lua_pushinteger(L, e.type);
            Lua::lua_setfield(L, -2, "type");
            if (e.type == QorNetworkEvent::kMessageType) {
                Lua::lua_pushinteger(L, e.messageId);
                Lua::lua_setfield(L, -2, "messageId");
                Lua::lua_pushlstring(L, reinterpret_cast<const char*>(e.payload.data()), e.payload.size());
                Lua::lua_setfield(L, -2, "data");
            }
            Lua::lua_rawseti(L, -2, i++);
        }
        Lua::lua_setfield(L, -2, "events");
        Lua::lua_rawseti(L, -2, client.clientId);
    }
    return QorLuaTable(manager);
}

}  // namespace qor
