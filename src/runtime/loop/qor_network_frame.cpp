/*
 * Turns a step's client events into a Lua table, and fixes the smallest encoded sizes at build
 * time.
 */
#include "runtime/loop/qor_network_frame.h"

#include "script/qor_lua_lib.h"
#include "script/qor_lua_manager.h"
#include "script/qor_lua_record.h"

namespace qor {

// 4 is the client count alone; 8 is one client's id plus its event count.
static_assert(QorNetworkFrame::MinBytes() == 4);
static_assert(QorByteForm<QorNetworkClientFrame>::minBytes == 8);

QorLuaTable QorNetworkFrame::Convert(QorLuaManager& manager) const {
    QorLuaStackCheck check(manager.lua);
    QorPushRecordValue(manager.lua, clients);
    return QorLuaTable(manager);
}

}  // namespace qor
