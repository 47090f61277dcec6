#include "runtime/script/qor_script_event_converter.h"

#include "foundation/errors/errors.h"
#include "foundation/util/qor_exception.h"
#include "script/qor_lua_entity_db.h"
#include "script/qor_lua_lib.h"
#include "script/qor_scripted_unity_object_manager.h"

namespace qor {

using L_ = QorLuaLib;

namespace detail {

void QorScriptEventFieldPusher::PushInteger(const char* key, std::int64_t value) {
    L_::lua_pushinteger(L_, value);
    L_::lua_setfield(L_, -2, key);
}

void QorScriptEventFieldPusher::Number(const char* key, fix value) {
    L_::lua_pushnumber(L_, value);
    L_::lua_setfield(L_, -2, key);
}

void QorScriptEventFieldPusher::Boolean(const char* key, bool value) {
    L_::lua_pushboolean(L_, value ? 1 : 0);
    L_::lua_setfield(L_, -2, key);
}

void QorScriptEventFieldPusher::String(const char* key, const QorEventString& value) {
    if (value) {
        L_::lua_pushlstring(L_, value->data(), value->size());
    } else {
        L_::lua_pushnil(L_);
    }
    L_::lua_setfield(L_, -2, key);
}

void QorScriptEventFieldPusher::Vector3(const char* key, const FVector3& value) {
    L_::qor_lua_pushvector3(L_, value);
    L_::lua_setfield(L_, -2, key);
}

void QorScriptEventFieldPusher::Entity(const char* key, QorEntity entity, bool canBeNull) {
    QorLuaEntityDatabase::PushEntityToStack(L_, entity, canBeNull);
    L_::lua_setfield(L_, -2, key);
}

void QorScriptEventFieldPusher::Entity(const char* key, std::int32_t hostEntityId, bool canBeNull) {
    QorLuaEntityDatabase::PushEntityToStack(L_, hostEntityId, canBeNull);
    L_::lua_setfield(L_, -2, key);
}

void QorScriptEventFieldPusher::Object(const char* key, const QorEngineObject& object, const QorEngineObject& parent) {
    if (!object) {
        L_::qor_lua_pushunityobject(L_, 0, 0);
    } else {
        if (manager_ == nullptr) throw InvalidOperationError("No registry of engine objects for the scripts");
        manager_->PushObject(L_, object, parent);
    }
    L_::lua_setfield(L_, -2, key);
}

void QorScriptEventFieldPusher::PushSound(const QorSoundEventRef& sound) {
    L_::lua_createtable(L_, 0, 2);
    String("name", sound.name);
    // The reference's id crosses as a signed 32-bit value.
    PushInteger("id", static_cast<std::int32_t>(sound.id));
}

void QorScriptEventFieldPusher::Sound(const char* key, const QorSoundEventRef& sound) {
    PushSound(sound);
    L_::lua_setfield(L_, -2, key);
}

void QorScriptEventFieldPusher::SoundList(const char* key, const std::vector<QorSoundEventRef>& sounds) {
    L_::lua_createtable(L_, static_cast<int>(sounds.size()), 0);
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        PushSound(sounds[i]);
        L_::lua_rawseti(L_, -2, static_cast<int>(i + 1));
    }
    L_::lua_setfield(L_, -2, key);
}

void QorScriptEventFieldPusher::RegistryValue(const char* key, std::int32_t reference) {
    L_::lua_rawgeti(L_, L_::LUA_REGISTRYINDEX, reference);
    L_::lua_setfield(L_, -2, key);
}

void QorBeginEventTable(lua_State* lua, int typeRef, int fieldCount) {
    const QorLuaStackCheck check(lua, 1);
    L_::lua_createtable(lua, 0, fieldCount + 1);
    L_::lua_rawgeti(lua, L_::LUA_REGISTRYINDEX, typeRef);
    L_::lua_setfield(lua, -2, "__type");
}

int QorRegisterEventType(lua_State* lua, const char* luaName) {
    L_::lua_newtable(lua);
    L_::lua_pushvalue(lua, -1);
    L_::lua_setglobal(lua, luaName);
    return L_::CreateRef(lua);
}

void QorUnregisterEventType(lua_State* lua, int typeRef) {
    if (typeRef >= 0) L_::ReleaseRef(lua, typeRef);
}

}  // namespace detail

std::array<std::unique_ptr<IQorScriptEventConverter<>>, kQorHybridEventCount>&
QorScriptEventConverterLibrary::converters_() {
    static std::array<std::unique_ptr<IQorScriptEventConverter<>>, kQorHybridEventCount> converters;
    return converters;
}

std::unique_ptr<IQorScriptEventConverter<>>& QorScriptEventConverterLibrary::Slot(int id) {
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
