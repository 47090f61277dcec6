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
        lua_ = lua;
        luaEntityId_ = luaEntityId;
        entityRef_ = entityRef;
        name_ = std::move(name);
        comp_ = comp;
        return this;
    }
    int luaEntityId() const { return luaEntityId_; }
    const T& comp() const { return comp_; }

protected:
    // An entity that already has a T gets the value in place: one entry per type,
    // no orphan left in the store, and no second initialisation.
    void DoRun(lua_State* lua) override {
        const QorEntity entity = QorLuaEntityDatabase::CreateOrGetEntity(lua, luaEntityId_, entityRef_, name_);
        entityRef_ = -1;  // the database kept or released it
        entity.AssignComp<T>(comp_);
    }
    void OnDelete() override {
        // A command dropped before it ran still owns its reference.
        if (entityRef_ != -1 && lua_ != nullptr) QorLuaLib::ReleaseRef(lua_, entityRef_);
        entityRef_ = -1;
        comp_ = T{};
    }

private:
    lua_State* lua_ = nullptr;
    int luaEntityId_ = 0;
    int entityRef_ = -1;
    std::optional<std::string> name_;
    T comp_{};
};

template <class T>
class QorScriptCommand_RemoveComp final : public QorScriptCommand<QorScriptCommand_RemoveComp<T>> {
public:
    QorScriptCommand_RemoveComp* Initialize(int luaEntityId) {
        luaEntityId_ = luaEntityId;
        return this;
    }
    int luaEntityId() const { return luaEntityId_; }

protected:
    // The host entity stays, even without components.
    void DoRun(lua_State*) override { QorLuaEntityDatabase::GetEntity(luaEntityId_).RemoveComp<T>(); }
    void OnDelete() override {}

private:
    int luaEntityId_ = 0;
};

}  // namespace qor
