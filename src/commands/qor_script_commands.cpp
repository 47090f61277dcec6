/*
 * Binds the command names scripts use to the code that carries them out. Each command has two
 * halves: a creator reads the command table on top of the Lua stack and copies what it needs into
 * a pooled command, and DoRun applies that copy later. Nothing is looked up in the table at run
 * time, so a script may reuse or change the table after creation. The two component commands hand
 * their creation to the mirroring code, and the list at the end joins the commands defined here
 * with those of the other areas.
 */
#include "commands/qor_script_commands.h"

#include <cstdint>
#include <string>

#include "commands/qor_animation_commands.h"
#include "commands/qor_app_commands.h"
#include "commands/qor_audio_commands.h"
#include "commands/qor_gui_commands.h"
#include "commands/qor_lua_comp_mirroring.h"
#include "data/load/qor_map_manager.h"
#include "presentation/game/systems/main_camera_renderer_command.h"
#include "presentation/game/systems/qor_asset_instantiate_commands.h"
#include "presentation/game/systems/render_quality_command.h"
#include "script/qor_lua_entity_db.h"
#include "script/qor_lua_lib.h"

namespace qor {

namespace {

using L_ = QorLuaLib;

// The "id" of the command's "entity" table, as stored: it is resolved only when
// the command runs, so an entity made by an earlier command of the step counts.
std::int32_t ReadLuaEntityId(lua_State* lua) {
    // Expects the command table on top with a table in "entity", because the second lookup indexes
    // it. Both values are popped, so the caller finds the command table on top again.
    QorLuaStackCheck check(lua);
    L_::lua_getfield(lua, -1, "entity");
    L_::lua_getfield(lua, -1, "id");
    const auto id = static_cast<std::int32_t>(L_::lua_tointeger(lua, -1));
    L_::lua_pop(lua, 2);
    return id;
}

// None of these clears its fields after running: they stay in the pooled object
// until its next use overwrites them.
class QorScriptCommand_DestroyEntity final : public QorScriptCommand<QorScriptCommand_DestroyEntity> {
public:
    // Has to set every field, since the object may come from the pool with the values of its last
    // use. Returning `this` lets the creator hand the command on in one expression.
    QorScriptCommand_DestroyEntity* Initialize(std::int32_t luaEntityId) {
        luaEntityId_ = luaEntityId;
        return this;
    }

protected:
    void DoRun(lua_State* lua) override { QorLuaEntityDatabase::DestroyEntity(lua, luaEntityId_); }
    // The command keeps an id and no Lua reference, so there is nothing to release, whether it ran
    // or was dropped.
    void OnDelete() override {}

private:
    std::int32_t luaEntityId_ = 0;
};

class QorScriptCommandCreator_DestroyEntity final : public QorScriptCommandCreator {
public:
    QorScriptCommand<>* ThreadedCreateCommand(lua_State* lua, QorScriptedUnityObjectManager*) override {
        const std::int32_t id = ReadLuaEntityId(lua);
        return QorScriptCommandManager::CreateCommand<QorScriptCommand_DestroyEntity>()->Initialize(id);
    }
};

class QorScriptCommand_SetEntityStatic final : public QorScriptCommand<QorScriptCommand_SetEntityStatic> {
public:
    // Both fields are set on every use; a flag left out here would carry over from whichever
    // entity the pooled object served before.
    QorScriptCommand_SetEntityStatic* Initialize(std::int32_t luaEntityId, bool isStatic) {
        luaEntityId_ = luaEntityId;
        isStatic_ = isStatic;
        return this;
    }

protected:
    void DoRun(lua_State* lua) override { QorLuaEntityDatabase::SetEntityStatic(lua, luaEntityId_, isStatic_); }
    void OnDelete() override {}

private:
    std::int32_t luaEntityId_ = 0;
    bool isStatic_ = false;
};

class QorScriptCommandCreator_SetEntityStatic final : public QorScriptCommandCreator {
public:
    QorScriptCommand<>* ThreadedCreateCommand(lua_State* lua, QorScriptedUnityObjectManager*) override {
        QorLuaStackCheck check(lua);
        // Looks for "entity" in the table at -1, so it must not be called while "isStatic" is
        // still pushed.
        const std::int32_t id = ReadLuaEntityId(lua);
        L_::lua_getfield(lua, -1, "isStatic");
        // Follows Lua's idea of truth: a missing field or nil gives false, but 0 and "" both count
        // as true.
        const bool isStatic = L_::lua_toboolean(lua, -1) != 0;
        L_::lua_pop(lua, 1);
        return QorScriptCommandManager::CreateCommand<QorScriptCommand_SetEntityStatic>()->Initialize(id, isStatic);
    }
};

class QorScriptCommand_UnloadMap final : public QorScriptCommand<QorScriptCommand_UnloadMap> {
public:
    // Takes the name by value and moves it in, so the command owns its text and does not depend on
    // the Lua string.
    QorScriptCommand_UnloadMap* Initialize(std::string mapName) {
        mapName_ = std::move(mapName);
        return this;
    }

protected:
    // A name no map has still frees the navigation data and resets the cameras.
    void DoRun(lua_State*) override {
        // With no current map manager when the command runs, it does nothing and reports nothing.
        // The manager is looked up here and not at creation, so the one in place at run time is
        // used.
        if (QorMapManager* maps = QorMapManager::current()) maps->Unload(mapName_);
    }
    void OnDelete() override {}

private:
    std::string mapName_;
};

class QorScriptCommandCreator_UnloadMap final : public QorScriptCommandCreator {
public:
    QorScriptCommand<>* ThreadedCreateCommand(lua_State* lua, QorScriptedUnityObjectManager*) override {
        QorLuaStackCheck check(lua);
        L_::lua_getfield(lua, -1, "mapName");
        // The text is copied out before the pop, after which Lua may free the string. A value that
        // gives no text falls back to the default, so the command is still created.
        std::string mapName = L_::lua_tostring(lua, -1).value_or("");
        L_::lua_pop(lua, 1);
        return QorScriptCommandManager::CreateCommand<QorScriptCommand_UnloadMap>()->Initialize(std::move(mapName));
    }
};

// Has no stack guard of its own, as the function it calls restores the stack itself. An
// ArgumentError from a malformed table passes through here to the caller.
class QorScriptCommandCreator_AddComp final : public QorScriptCommandCreator {
public:
    QorScriptCommand<>* ThreadedCreateCommand(lua_State* lua, QorScriptedUnityObjectManager* manager) override {
        return QorThreadedCreateAddCompCommand(lua, manager);
    }
};

// Works like the "addComp" creator, but the command it returns keeps only the entity id and no
// reference to the entity table.
class QorScriptCommandCreator_RemoveComp final : public QorScriptCommandCreator {
public:
    QorScriptCommand<>* ThreadedCreateCommand(lua_State* lua, QorScriptedUnityObjectManager* manager) override {
        return QorThreadedCreateRemoveCompCommand(lua, manager);
    }
};

}  // namespace

// The names are what scripts write in their commands, so renaming one breaks the scripts that use
// it. Each entry holds a function that makes the creator, so building the list makes no creators
// yet.
std::unique_ptr<QorScriptCommandList> QorMakeScriptCommands() {
    auto list = std::make_unique<QorScriptCommandList>(std::vector<QorScriptCommandCreatorEntry>{
        {"destroyEntity", [] { return std::make_unique<QorScriptCommandCreator_DestroyEntity>(); }},
        {"setEntityStatic", [] { return std::make_unique<QorScriptCommandCreator_SetEntityStatic>(); }},
        {"addComp", [] { return std::make_unique<QorScriptCommandCreator_AddComp>(); }},
        {"removeComp", [] { return std::make_unique<QorScriptCommandCreator_RemoveComp>(); }},
        {"unloadMap", [] { return std::make_unique<QorScriptCommandCreator_UnloadMap>(); }},
    });
    // The entries of the other areas are moved in, one area after another, behind those listed
    // above. A command added to one of those areas needs no change here.
    for (QorScriptCommandCreatorEntry& entry : QorAssetInstantiateCommands()) list->Add(std::move(entry));
    for (QorScriptCommandCreatorEntry& entry : QorGuiControlCommands()) list->Add(std::move(entry));
    list->Add({"mainCameraRenderer", [] { return std::make_unique<ScriptCommandCreator_MainCameraRenderer>(); }});
    list->Add(
        {"setRenderQualityPreset", [] { return std::make_unique<ScriptCommandCreator_SetRenderQualityPreset>(); }});
    for (QorScriptCommandCreatorEntry& entry : QorAudioCommands()) list->Add(std::move(entry));
    for (QorScriptCommandCreatorEntry& entry : QorAnimationCommands()) list->Add(std::move(entry));
    for (QorScriptCommandCreatorEntry& entry : QorAppCommands()) list->Add(std::move(entry));
    return list;
}

}  // namespace qor
