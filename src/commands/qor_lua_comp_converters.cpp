/*
 * Moves component values between C++ and the Lua table on top of the stack, for the few types
 * whose schema alone is not enough, and builds the table that holds one converter per type. Each
 * read starts from a comp put through QorReset and then fills it from the script table, so what
 * the script leaves out keeps its default. The reads run under a restoring stack guard, which lets
 * them return early, while the push keeps its pushes and pops in balance by hand. Text read for a
 * text mesh goes through one helper that localises keyed entries.
 */
#include "commands/qor_lua_comp_converters.h"

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "foundation/localization/localization_manager.h"
#include "foundation/log/qor_logger.h"
#include "script/qor_lua_lib.h"
#include "script/qor_lua_value.h"

namespace qor {

namespace {

// A text read from a script value; any other type is logged and converted anyway.
std::string ToText(lua_State* L, int index) { return QorLuaValueHelper::ToString(L, index).value_or(std::string()); }

// The localised text of a key. The manager logs a missing key and gives the key
// itself; one that is not ready is logged here and gives the key, so a text comp
// never ends the pop.
std::string Localize(const std::string& key) {
    try {
        return QorLocalizationManager::LocalizeString(QorLocalizationKeyRef(key));
    } catch (const std::exception& e) {
        QorLogger::Error({"QOR", "Lua"}, "{0}", e.what());
        return key;
    }
}

// The value on top as a text: a table {key = k} is the localised text of k.
std::string ToLocalizedText(lua_State* L) {
    QorLuaStackCheck check(L);
    // Only a table asks for localisation. The plain string "start" stays "start" even when a key
    // of that name exists, while {key = "start"} is looked up.
    if (QorLuaLib::lua_type(L, -1) != QorLuaLib::LUA_TTABLE) return ToText(L, -1);
    QorLuaLib::lua_getfield(L, -1, "key");
    // Copied into a std::string before the pop, since Lua may free a string once nothing on its
    // side refers to it.
    std::string key = ToText(L, -1);
    QorLuaLib::lua_pop(L, 1);
    return Localize(key);
}

// Makes one converter of each listed class. The slot is the converter's own type index, not its
// place in the list, so reordering the list moves nothing, but two classes with the same index
// would leave only the later one in the table.
template <class... Cs>
void Fill(QorLuaCompConverterTable& table, QorTypeList<Cs...>*) {
    (
        [&] {
            auto converter = std::make_unique<Cs>();
            // Read before the move, which leaves `converter` null.
            const int index = converter->typeIndex();
            table.converters[static_cast<std::size_t>(index)] = std::move(converter);
        }(),
        ...);
}

}  // namespace

// Expects the comp's Lua table on top and leaves it there with a fresh "sockets" table. A socket
// "hand" becomes sockets.hand.position and sockets.hand.rotation.
void QorLuaCompConverter_QorSkeletonComp::PushFields(lua_State* L, const QorSkeletonComp& comp,
                                                     QorScriptedUnityObjectManager*, int) {
    QorLuaStackCheck check(L);
    // A comp with no socket map still writes an empty table, which replaces the sockets of an
    // earlier step.
    static const QorSkeletonComp::Sockets noSockets;
    // Both arms lvalues, so the map is not copied every step.
    const auto& sockets = comp.sockets ? *comp.sockets : noSockets;
    QorLuaLib::lua_createtable(L, 0, static_cast<int>(sockets.size()));
    for (const auto& [name, socket] : sockets) {
        QorLuaLib::lua_createtable(L, 0, 2);
        QorLuaLib::qor_lua_setvector3field(L, -1, "position", socket.position);
        QorLuaLib::qor_lua_setquaternionfield(L, -1, "rotation", socket.rotation);
        // The finished socket table is on top and `sockets` just below it, hence -2. The call pops
        // the value, so each turn of the loop ends at the level it began.
        QorLuaLib::lua_setfield(L, -2, name.c_str());
    }
    QorLuaLib::lua_setfield(L, -2, "sockets");
}

QorPlayerComp QorLuaCompConverter_QorPlayerComp::ReadCompFromLua(lua_State* L, QorScriptedUnityObjectManager* manager) {
    auto restore = QorLuaStackCheck::Restoring(L);
    QorPlayerComp comp{};
    QorReset(comp);
    ReadFields(L, comp, manager);
    // Must follow ReadFields: the comp has to pick up the script's value before false overwrites
    // it in the same table.
    QorLuaLib::lua_pushboolean(L, 0);
    QorLuaLib::lua_setfield(L, -2, "resetCurrentTime");
    return comp;
}

QorTextMeshComp QorLuaCompConverter_QorTextMeshComp::ReadCompFromLua(lua_State* L, QorScriptedUnityObjectManager*) {
    auto restore = QorLuaStackCheck::Restoring(L);
    QorTextMeshComp comp{};
    QorReset(comp);
    QorLuaLib::lua_getfield(L, -1, "isDirty");
    comp.isDirty = QorLuaLib::lua_toboolean(L, -1) != 0;
    QorLuaLib::lua_pop(L, 1);
    // A clean comp carries its defaults and no text, and its keys are not looked up. The guard
    // puts the stack back on this path too.
    if (!comp.isDirty) return comp;
    QorLuaLib::lua_getfield(L, -1, "text");
    comp.text = ToLocalizedText(L);
    QorLuaLib::lua_pop(L, 1);
    auto parameters = std::make_shared<std::vector<std::string>>();
    if (QorLuaLib::lua_getfield(L, -1, "parameters") == QorLuaLib::LUA_TTABLE) {
        QorLuaLib::lua_pushnil(L);
        // lua_next needs the previous key on top, so only the value is popped after each turn. At
        // the end it pops the key itself and pushes nothing.
        while (QorLuaLib::lua_next(L, -2) != 0) {
            parameters->push_back(ToLocalizedText(L));
            QorLuaLib::lua_pop(L, 1);
        }
    }
    // Pops what lua_getfield pushed, a table or not, so it belongs outside the branch.
    QorLuaLib::lua_pop(L, 1);
    // After a dirty read the list is set even when the script gave no parameters; it is then
    // empty, not null.
    comp.parameters = std::move(parameters);
    return comp;
}

QorBehaviourTreeDebugComp QorLuaCompConverter_QorBehaviourTreeDebugComp::ReadCompFromLua(
    lua_State* L, QorScriptedUnityObjectManager* manager) {
    auto restore = QorLuaStackCheck::Restoring(L);
    QorBehaviourTreeDebugComp comp{};
    QorReset(comp);
    ReadFields(L, comp, manager);
    auto statuses = std::make_shared<std::vector<QorBehaviourTreeDebugComp::Status>>();
    if (QorLuaLib::lua_getfield(L, -1, "nodes") == QorLuaLib::LUA_TTABLE) {
        const std::uint64_t n = QorLuaValueHelper::ToListLength(L, -1, "'nodes' list");
        for (std::uint64_t i = 1; i <= n; ++i) {
            // Lua lists start at 1. An entry that is not a table adds nothing, so {{status = 2},
            // false, {status = 1}} gives the two statuses 2 and 1.
            if (QorLuaLib::lua_rawgeti(L, -1, static_cast<int>(i)) == QorLuaLib::LUA_TTABLE) {
                QorLuaLib::lua_getfield(L, -1, "status");
                // lua_tointeger gives 0 for a missing or non-numeric status, and the number is
                // cast with no range check, so the list can hold values that the enum does not
                // name.
                statuses->push_back(static_cast<QorBehaviourTreeDebugComp::Status>(QorLuaLib::lua_tointeger(L, -1)));
                QorLuaLib::lua_pop(L, 1);
            }
            QorLuaLib::lua_pop(L, 1);
        }
    }
    QorLuaLib::lua_pop(L, 1);
    comp.nodeStatusList = std::move(statuses);
    return comp;
}

std::unique_ptr<QorLuaCompConverterTable> QorMakeLuaCompConverters() {
    auto table = std::make_unique<QorLuaCompConverterTable>();
    // The null pointer only carries the type list into template deduction and is never
    // dereferenced.
    Fill(*table, static_cast<QorLuaCompConverterCatalogue*>(nullptr));
    return table;
}

}  // namespace qor
