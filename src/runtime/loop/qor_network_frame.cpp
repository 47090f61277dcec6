#include "runtime/loop/qor_network_frame.h"

#include <set>

#include "foundation/errors/errors.h"
#include "foundation/stream/bounded_count.h"
#include "script/qor_lua_lib.h"
#include "script/qor_lua_manager.h"

namespace qor {

void QorNetworkFrame::Write(BinaryWriter& writer) const {
    writer.WriteInt32(static_cast<std::int32_t>(clients.size()));
    for (const auto& client : clients) {
        writer.WriteInt32(client.clientId);
        writer.WriteInt32(static_cast<std::int32_t>(client.events.size()));
        for (const auto& e : client.events) {
            writer.WriteByte(e.type);
            if (e.type == QorNetworkEvent::kMessageType) {
                writer.WriteUInt32(e.messageId);
                writer.WriteInt32(static_cast<std::int32_t>(e.payload.size()));
                writer.WriteBytes(e.payload);
            }
        }
    }
}

void QorNetworkFrame::Read(BinaryReader& reader) {
    clients.clear();
    const std::int32_t clientCount = detail::ReadBoundedCount(reader, 8, "network clients");
    clients.reserve(static_cast<std::size_t>(clientCount));
    std::set<std::int32_t> seen;
    for (std::int32_t c = 0; c < clientCount; ++c) {
        QorNetworkClientFrame client;
        client.clientId = reader.ReadInt32();
        // Clients are keyed by id: a repeated id is a damaged frame.
        if (!seen.insert(client.clientId).second) {
            throw ArgumentError("An item with the same key has already been added. Key: " +
                                std::to_string(client.clientId));
        }
        const std::int32_t eventCount = detail::ReadBoundedCount(reader, 1, "network events");
        client.events.reserve(static_cast<std::size_t>(eventCount));
        for (std::int32_t i = 0; i < eventCount; ++i) {
            QorNetworkEvent e;
            e.type = reader.ReadByte();
            if (e.type == QorNetworkEvent::kMessageType) {
                e.messageId = reader.ReadUInt32();
                const std::int32_t length = detail::ReadBoundedCount(reader, 1, "network message bytes");
                auto bytes = reader.ReadBytes(static_cast<std::size_t>(length));
                e.payload.assign(bytes.begin(), bytes.end());
            }
            client.events.push_back(std::move(e));
        }
        clients.push_back(std::move(client));
    }
}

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
