#pragma once
// The "addComp" and "removeComp" script commands, one closed class per mirrored
// component type, each with its own pool. Made while `qor.commands` drains (the
// component value is fixed then), run after the script phase, before the changed
// comps are copied back.
#include <optional>
#include <string>

#include "ecs/world.h"
#include "runtime/script/qor_command.h"
#include "script/qor_lua_entity_db.h"
#include "script/qor_lua_lib.h"

namespace qor {

template <class T>
class QorScriptCommand_AddComp final : public QorScriptCommand<QorScriptCommand_AddComp<T>> {
public:
    // Takes over entityRef (a reference to the entity table in lua).
    QorScriptCommand_AddComp* Initialize(lua_State* lua, int luaEntityId, int entityRef,
                                         std::optional<std::string> name, const T& comp) {
        _lua = lua;
        _luaEntityId = luaEntityId;
        _entityRef = entityRef;
        _name = std::move(name);
        _comp = comp;
        return this;
    }
    int luaEntityId() const { return _luaEntityId; }
    const T& comp() const { return _comp; }

protected:
    // An entity that already has a T gets the value in place: one entry per type,
    // no orphan left in the store, and no second initialisation.
    void DoRun(lua_State* lua) override {
        const QorEntity entity = QorLuaEntityDatabase::CreateOrGetEntity(lua, _luaEntityId, _entityRef, _name);
        _entityRef = -1;  // the database kept or released it
        entity.AssignComp<T>(_comp);
    }
    void OnDelete() override {
        // A command dropped before it ran still owns its reference.
        if (_entityRef != -1 && _lua != nullptr) QorLuaLib::ReleaseRef(_lua, _entityRef);
        _entityRef = -1;
        _comp = T{};
    }

private:
    lua_State* _lua = nullptr;
    int _luaEntityId = 0;
    int _entityRef = -1;
    std::optional<std::string> _name;
    T _comp{};
};

template <class T>
class QorScriptCommand_RemoveComp final : public QorScriptCommand<QorScriptCommand_RemoveComp<T>> {
public:
    QorScriptCommand_RemoveComp* Initialize(int luaEntityId) {
        _luaEntityId = luaEntityId;
        return this;
    }
    int luaEntityId() const { return _luaEntityId; }

protected:
    // The host entity stays, even without components.
    void DoRun(lua_State*) override { QorLuaEntityDatabase::GetEntity(_luaEntityId).RemoveComp<T>(); }
    void OnDelete() override {}

private:
    int _luaEntityId = 0;
};

}  // namespace qor
