/*
 * Builds the Lua values that event tables are made of and keeps one converter per event id. The
 * string, object and sound helpers leave one value on top of the stack, ready to be stored in a
 * field or array slot. Initialize fills the converter slots; until then Slot raises and the
 * register and unregister walks do nothing. An event table's __type comes from the registry, so
 * its type has to be registered with the Lua state first.
 */
#include "runtime/script/qor_script_event_converter.h"

#include "foundation/errors/errors.h"
#include "foundation/util/qor_exception.h"
#include "script/qor_lua_entity_db.h"
#include "script/qor_lua_lib.h"
#include "script/qor_scripted_unity_object_manager.h"

namespace qor {

using L_ = QorLuaLib;

namespace detail {

void PushEventString(lua_State* lua, const QorEventString& value) {
    QorLuaStackCheck check(lua, 1);
    if (value) {
        // The size is passed along, so zero bytes inside the text survive.
        L_::lua_pushlstring(lua, value->data(), value->size());
    } else {
        L_::lua_pushnil(lua);
    }
}

void PushEventEntity(lua_State* lua, QorEntity entity, bool canBeNull) {
    QorLuaEntityDatabase::PushEntityToStack(lua, entity, canBeNull);
}

void PushEventEntity(lua_State* lua, std::int32_t hostEntityId, bool canBeNull) {
    QorLuaEntityDatabase::PushEntityToStack(lua, hostEntityId, canBeNull);
}

void PushEventObject(lua_State* lua, QorScriptedUnityObjectManager* manager, const QorEngineObject& object,
                     const QorEngineObject& parent) {
    QorLuaStackCheck check(lua, 1);
    // Tested before the manager, so an empty object can be pushed without one.
    if (!object) {
        L_::qor_lua_pushunityobject(lua, 0, 0);
        return;
    }
    if (manager == nullptr) throw InvalidOperationError("No registry of engine objects for the scripts");
    manager->PushObject(lua, object, parent);
}

void PushEventSound(lua_State* lua, const QorSoundEventRef& sound) {
    QorLuaStackCheck check(lua, 1);
    L_::lua_createtable(lua, 0, 2);
    // An absent name pushes nil, and assigning nil leaves the table without a name key.
    PushEventString(lua, sound.name);
    L_::lua_setfield(lua, -2, "name");
    // The reference's id crosses as a signed 32-bit value.
    L_::lua_pushinteger(lua, static_cast<std::int32_t>(sound.id));
    L_::lua_setfield(lua, -2, "id");
}

void PushEventSounds(lua_State* lua, const std::vector<QorSoundEventRef>& sounds) {
    QorLuaStackCheck check(lua, 1);
    L_::lua_createtable(lua, static_cast<int>(sounds.size()), 0);
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        PushEventSound(lua, sounds[i]);
        // Lua arrays start at 1: two sounds land at 1 and 2, and an empty vector gives an empty
        // table, not nil.
        L_::lua_rawseti(lua, -2, static_cast<int>(i + 1));
    }
}

void QorBeginEventTable(lua_State* lua, int typeRef, int fieldCount) {
    const QorLuaStackCheck check(lua, 1);
    // Reserves one slot more for __type: three event fields make four.
    L_::lua_createtable(lua, 0, fieldCount + 1);
    L_::lua_rawgeti(lua, L_::LUA_REGISTRYINDEX, typeRef);
    L_::lua_setfield(lua, -2, "__type");
}

int QorRegisterEventType(lua_State* lua, const char* luaName) {
    QorLuaStackCheck check(lua);
    L_::lua_newtable(lua);
    // Duplicated because setting the global and taking the reference each pop one. Both lead to
    // the same table, so a script can compare an event's __type with the global by identity.
    L_::lua_pushvalue(lua, -1);
    L_::lua_setglobal(lua, luaName);
    return L_::CreateRef(lua);
}

void QorUnregisterEventType(lua_State* lua, int typeRef) {
    QorLuaStackCheck check(lua);
    // Negative values such as LUA_NOREF hold no table and are skipped. The global set at
    // registration stays.
    if (typeRef >= 0) L_::ReleaseRef(lua, typeRef);
}

}  // namespace detail

std::array<std::unique_ptr<IQorScriptEventConverter<>>, kQorHybridEventCount>&
QorScriptEventConverterLibrary::converters_() {
    static std::array<std::unique_ptr<IQorScriptEventConverter<>>, kQorHybridEventCount> converters;
    return converters;
}

std::unique_ptr<IQorScriptEventConverter<>>& QorScriptEventConverterLibrary::Slot(int id) {
    // The id indexes the array directly and must lie from 0 to kQorHybridEventCount - 1.
    auto& slot = converters_()[static_cast<std::size_t>(id)];
    if (!slot) throw InvalidOperationError("The script event converters are not initialised");
    return slot;
}

void QorScriptEventConverterLibrary::Initialize() {
    QorForEachHybridEventType(
        []<class T>() { converters_()[QorHybridEventId<T>] = std::make_unique<QorScriptEventConverter<T>>(); });
}

void QorScriptEventConverterLibrary::ThreadedRegisterEvents(lua_State* lua) {
    for (auto& converter : converters_()) {
        if (converter) converter->ThreadedRegister(lua);
    }
}

void QorScriptEventConverterLibrary::ThreadedUnregisterEvents(lua_State* lua) {
    for (auto& converter : converters_()) {
        if (converter) converter->ThreadedUnregister(lua);
    }
}

}  // namespace qor
