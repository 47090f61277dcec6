/*
 * Turns Lua command tables into pooled command objects and later runs them on entities, their
 * animation players, skeletons and render objects. A creator reads the fields from the table on
 * top of the Lua stack and stores plain ids, texts and handles; running works from those stored
 * values and looks the entity up at that moment. A callback reference belongs to the command until
 * it is handed to the player or released. Texture loads outlive their command: they sit in one
 * shared registry that the texture command, the load callbacks and two systems work on.
 */
#include "commands/qor_animation_commands.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "animation/model/qor_skeleton_util.h"
#include "animation/qor_graph_systems.h"
#include "animation/qor_skeleton_comps.h"
#include "animation/qor_skeleton_render_util.h"
#include "animation/qor_unity_mesh_util.h"
#include "commands/qor_command_fields.h"
#include "data/objects/qor_animation_player_object.h"
#include "data/objects/qor_unity_render_object.h"
#include "ecs/base_components.h"
#include "ecs/world.h"
#include "foundation/asset_interfaces/asset_loader.h"
#include "foundation/log/qor_logger.h"
#include "platform/qlua/lua_stack_check.h"
#include "presentation/systems/qor_animation_player_util.h"
#include "presentation/systems/qor_animation_systems.h"
#include "script/qor_lua_entity_db.h"
#include "script/qor_lua_lib.h"
#include "script/qor_scripted_unity_object_manager.h"

namespace qor {

namespace {

using L_ = QorLuaLib;
using Text = std::optional<std::string>;

const std::vector<std::string> kTags{"QOR", "Lua"};

// A "callback" function as a registry reference; -1 (no reference) otherwise.
std::int32_t ReadCallback(lua_State* L) {
    QorLuaStackCheck check(L);
    // Only the branch without a function pops the field here; with a function, taking the value
    // off the stack is left to CreateRef.
    if (L_::lua_getfield(L, -1, "callback") == L_::LUA_TFUNCTION) return L_::CreateRef(L);
    L_::lua_pop(L, 1);
    return -1;
}

// The "id" of the nested table `key`.
std::int32_t ReadNestedId(lua_State* L, const char* key) {
    QorLuaStackCheck check(L);
    // Zero is the answer when the field is missing or no table. For entityTarget = {id = 7} the
    // inner value 7 is read and popped, then the table itself is popped below, which leaves the
    // stack as it was.
    std::int32_t id = 0;
    if (L_::lua_getfield(L, -1, key) == L_::LUA_TTABLE) {
        L_::lua_getfield(L, -1, "id");
        id = static_cast<std::int32_t>(L_::lua_tointeger(L, -1));
        L_::lua_pop(L, 1);
    }
    L_::lua_pop(L, 1);
    return id;
}

// The engine object of field `key` as a T; an unknown id gives none, another
// type logs the mismatch and gives none.
template <class T>
engine::Handle<T> ReadObject(lua_State* L, QorScriptedUnityObjectManager* objects, const char* key,
                             const char* typeName) {
    QorLuaStackCheck check(L);
    L_::lua_getfield(L, -1, key);
    // The value is converted while it is still on top of the stack, so the pop has to come after
    // this line. Without an object manager the field counts as no object.
    engine::Handle<engine::Object> object = objects != nullptr ? objects->ToObject(L, -1) : nullptr;
    L_::lua_pop(L, 1);
    if (!object) return nullptr;
    engine::Handle<T> typed = object.As<T>();
    // The log line gives the object's own name and the expected type; the caller gets an empty
    // handle, just as for an unknown id, and can't tell the two apart.
    if (!typed) QorLogger::Error(kTags, "Type mismatch: '{0}' -> '{1}'", object->name(), std::string(typeName));
    return typed;
}

// The comp alone is not enough, because its player object can be unset. The comp is tested first
// since the second half reads it.
bool HasPlayer(QorEntity entity) {
    return entity.HasComp<QorAnimationPlayerRuntimeComp>() &&
           entity.GetComp<QorAnimationPlayerRuntimeComp>().animationPlayerObject;
}

// A play request the entity cannot take would never hand its callback back.
bool PlayerOrRelease(lua_State* L, QorEntity entity, std::int32_t callbackRef) {
    // True leaves the reference with the caller, who must pass it on to the player. False means it
    // was released here and must not be used again; -1 stands for no callback and is never
    // released.
    QorLuaStackCheck check(L);
    if (HasPlayer(entity)) return true;
    if (callbackRef >= 0) L_::ReleaseRef(L, callbackRef);
    return false;
}

// Commands that clear nothing after running: the fields stay until the pooled
// object's next use overwrites them.
template <class Self>
class QorPlainCommand : public QorScriptCommand<Self> {
protected:
    // The cast picks Act at compile time, so Self must be the deriving class itself and Act must
    // be public in it.
    void DoRun(lua_State* L) override { static_cast<Self*>(this)->Act(L); }
    void OnDelete() override {}
};

class QorScriptCommand_Animation_Play final : public QorPlainCommand<QorScriptCommand_Animation_Play> {
public:
    std::int32_t luaEntityId = 0;
    Text name;
    std::int32_t callbackRef = -1;
    float speed = 0.0f;
    // Every field is assigned, absent ones included. Since nothing is reset between uses, a member
    // left out here would carry over the value of the pooled object's previous use.
    void Read(lua_State* L) {
        const QorCommandFields f(L);
        luaEntityId = f.EntityId();
        name = f.Text("name");
        speed = static_cast<float>(f.Number("speed"));
        callbackRef = ReadCallback(L);
    }
    void Act(lua_State* L) {
        const QorEntity e = QorLuaEntityDatabase::GetEntity(luaEntityId);
        // A missing name is played as the empty text. From this call on the callback reference is
        // the player's concern, not the command's.
        if (PlayerOrRelease(L, e, callbackRef)) QorAnimationPlayerUtil::Play(e, name.value_or(""), callbackRef, speed);
    }
};

class QorScriptCommand_Animation_PlayBackwards final
    : public QorPlainCommand<QorScriptCommand_Animation_PlayBackwards> {
public:
    std::int32_t luaEntityId = 0;
    Text name;
    std::int32_t callbackRef = -1;
    void Read(lua_State* L) {
        const QorCommandFields f(L);
        luaEntityId = f.EntityId();
        name = f.Text("name");
        callbackRef = ReadCallback(L);
    }
    void Act(lua_State* L) {
        const QorEntity e = QorLuaEntityDatabase::GetEntity(luaEntityId);
        // The check runs before the play call so that a callback for an entity without a player is
        // released instead of being kept in the Lua registry for good.
        if (PlayerOrRelease(L, e, callbackRef))
            QorAnimationPlayerUtil::PlayBackwards(e, name.value_or(""), callbackRef);
    }
};

class QorScriptCommand_Animation_PlayToFrame final : public QorPlainCommand<QorScriptCommand_Animation_PlayToFrame> {
public:
    std::int32_t luaEntityId = 0;
    Text name;
    std::int32_t callbackRef = -1;
    fix ratio;
    bool skip = true;
    void Read(lua_State* L) {
        const QorCommandFields f(L);
        luaEntityId = f.EntityId();
        name = f.Text("name");
        ratio = f.Number("ratio");
        // Inverted as the scripts expect: "skip" = true plays the whole clip.
        skip = !f.Truthy("skip");
        callbackRef = ReadCallback(L);
    }
    void Act(lua_State* L) {
        const QorEntity e = QorLuaEntityDatabase::GetEntity(luaEntityId);
        if (PlayerOrRelease(L, e, callbackRef))
            QorAnimationPlayerUtil::PlayToRatio(e, name.value_or(""), ratio, skip, callbackRef);
    }
};

// Stop, pause, resume, show and hide: the entity alone.
template <auto kAct>
class QorScriptCommand_Animation_EntityOnly final
    : public QorPlainCommand<QorScriptCommand_Animation_EntityOnly<kAct>> {
public:
    std::int32_t luaEntityId = 0;
    void Read(lua_State* L) { luaEntityId = QorCommandFields(L).EntityId(); }
    // The action is a template argument, so Stop, Pause and the others each become a command type
    // of their own while sharing this one body.
    void Act(lua_State*) { kAct(QorLuaEntityDatabase::GetEntity(luaEntityId)); }
};

// Stop, Pause and Resume go straight to the player util with the entity; showing and hiding call
// the player object directly, so these two helpers have to test for it first.
void ShowPlayer(QorEntity e) {
    if (HasPlayer(e)) e.GetComp<QorAnimationPlayerRuntimeComp>().animationPlayerObject->Show();
}
void HidePlayer(QorEntity e) {
    if (HasPlayer(e)) e.GetComp<QorAnimationPlayerRuntimeComp>().animationPlayerObject->Hide();
}

using QorScriptCommand_Animation_Stop = QorScriptCommand_Animation_EntityOnly<&QorAnimationPlayerUtil::Stop>;
using QorScriptCommand_Animation_Pause = QorScriptCommand_Animation_EntityOnly<&QorAnimationPlayerUtil::Pause>;
using QorScriptCommand_Animation_Resume = QorScriptCommand_Animation_EntityOnly<&QorAnimationPlayerUtil::Resume>;
using QorScriptCommand_Animation_Show = QorScriptCommand_Animation_EntityOnly<&ShowPlayer>;
using QorScriptCommand_Animation_Hide = QorScriptCommand_Animation_EntityOnly<&HidePlayer>;

class QorScriptCommand_Animation_AsyncPlay final : public QorPlainCommand<QorScriptCommand_Animation_AsyncPlay> {
public:
    std::int32_t luaEntityId = 0;
    std::int32_t luaEntityTargetId = 0;
    std::int32_t callbackRef = -1;
    void Read(lua_State* L) {
        luaEntityId = QorCommandFields(L).EntityId();
        // The target comes as a nested entity table, so its id is read by hand; a missing table
        // gives id 0, which is looked up like any other id when the command runs.
        luaEntityTargetId = ReadNestedId(L, "entityTarget");
        callbackRef = ReadCallback(L);
    }
    void Act(lua_State* L) {
        QorLuaStackCheck check(L);
        const QorEntity e = QorLuaEntityDatabase::GetEntity(luaEntityId);
        const QorEntity target = QorLuaEntityDatabase::GetEntity(luaEntityTargetId);
        // The target is tested first. If it has no player, PlayerOrRelease is not called and the
        // branch below releases the callback. If only the entity lacks one, PlayerOrRelease has
        // released it already, and the repeated target test keeps the branch below from releasing
        // it a second time.
        if (HasPlayer(target) && PlayerOrRelease(L, e, callbackRef)) {
            QorAnimationPlayerUtil::AsyncPlay(e, target, callbackRef);
        } else if (!HasPlayer(target) && callbackRef >= 0) {
            L_::ReleaseRef(L, callbackRef);
        }
    }
};

template <class Command>
QorScriptCommand<>* Make(lua_State* L) {
    // The command's Read takes its fields from the stack, so the script's table must still be on
    // top when this is called.
    Command* command = QorScriptCommandManager::CreateCommand<Command>();
    command->Read(L);
    return command;
}

class QorScriptCommandCreator_Animation final : public QorScriptCommandCreator {
public:
    QorScriptCommand<>* ThreadedCreateCommand(lua_State* L, QorScriptedUnityObjectManager*) override {
        const QorLuaStackCheck check(L);
        // An unlisted mode gives no command. The callback is read only inside the chosen command's
        // Read, so in that case no registry reference has been created that someone would need to
        // release.
        switch (static_cast<QorAnimationPlayMode>(QorCommandFields(L).Int("playMode"))) {
            case QorAnimationPlayMode::Normal: return Make<QorScriptCommand_Animation_Play>(L);
            case QorAnimationPlayMode::Backwards: return Make<QorScriptCommand_Animation_PlayBackwards>(L);
            case QorAnimationPlayMode::ToRatio: return Make<QorScriptCommand_Animation_PlayToFrame>(L);
            case QorAnimationPlayMode::Stop: return Make<QorScriptCommand_Animation_Stop>(L);
            case QorAnimationPlayMode::Pause: return Make<QorScriptCommand_Animation_Pause>(L);
            case QorAnimationPlayMode::Resume: return Make<QorScriptCommand_Animation_Resume>(L);
            case QorAnimationPlayMode::Show: return Make<QorScriptCommand_Animation_Show>(L);
            case QorAnimationPlayMode::Hide: return Make<QorScriptCommand_Animation_Hide>(L);
            case QorAnimationPlayMode::AsyncPlay: return Make<QorScriptCommand_Animation_AsyncPlay>(L);
            default: return nullptr;
        }
    }
};

// The engine animator's parameters; the entity is the field "id" itself.
enum class QorUnityAnimatorParameterType : std::int32_t { Trigger = 0, Float = 1, Int = 2, Bool = 3 };

// Shared part of the animator commands. The id goes to the animator util as a number, without the
// entity lookup that the other commands here make when they run.
template <class Self>
class QorEngineAnimatorCommand : public QorPlainCommand<Self> {
public:
    std::int32_t luaEntityId = 0;
    std::string parameter;
    // Each derived Read must call this before reading its own value; otherwise the pooled object
    // would keep the entity and parameter of its previous use. A missing parameter becomes the
    // empty text.
    void ReadTarget(const QorCommandFields& f) {
        luaEntityId = f.Int("id");
        parameter = f.Text("parameter").value_or("");
    }
};

class QorScriptCommand_EngineAnimator_Trigger final
    : public QorEngineAnimatorCommand<QorScriptCommand_EngineAnimator_Trigger> {
public:
    void Read(const QorCommandFields& f) { ReadTarget(f); }
    void Act(lua_State*) { QorUnityAnimatorUtil::SetTrigger(luaEntityId, parameter); }
};

class QorScriptCommand_EngineAnimator_Float final
    : public QorEngineAnimatorCommand<QorScriptCommand_EngineAnimator_Float> {
public:
    fix value;
    void Read(const QorCommandFields& f) {
        ReadTarget(f);
        value = f.Number("value");
    }
    void Act(lua_State*) { QorUnityAnimatorUtil::SetFloat(luaEntityId, parameter, value); }
};

class QorScriptCommand_EngineAnimator_Integer final
    : public QorEngineAnimatorCommand<QorScriptCommand_EngineAnimator_Integer> {
public:
    std::int32_t value = 0;
    void Read(const QorCommandFields& f) {
        ReadTarget(f);
        value = f.Int("value");
    }
    void Act(lua_State*) { QorUnityAnimatorUtil::SetInteger(luaEntityId, parameter, value); }
};

class QorScriptCommand_EngineAnimator_Bool final
    : public QorEngineAnimatorCommand<QorScriptCommand_EngineAnimator_Bool> {
public:
    bool value = false;
    void Read(const QorCommandFields& f) {
        ReadTarget(f);
        value = f.IsTrue("value");
    }
    void Act(lua_State*) { QorUnityAnimatorUtil::SetBool(luaEntityId, parameter, value); }
};

template <class Command>
QorScriptCommand<>* MakeAnimator(const QorCommandFields& f) {
    // Takes the field reader instead of the Lua state, because the creator has already built one
    // to find the parameter type.
    Command* command = QorScriptCommandManager::CreateCommand<Command>();
    command->Read(f);
    return command;
}

class QorScriptCommandCreator_EngineAnimator final : public QorScriptCommandCreator {
public:
    QorScriptCommand<>* ThreadedCreateCommand(lua_State* L, QorScriptedUnityObjectManager*) override {
        const QorLuaStackCheck check(L);
        const QorCommandFields f(L);
        // The number in the table selects the command: parameterType = 2 gives the integer one, 3
        // the bool one, and a value outside 0 to 3 gives none.
        switch (static_cast<QorUnityAnimatorParameterType>(f.Int("parameterType"))) {
            case QorUnityAnimatorParameterType::Trigger:
                return MakeAnimator<QorScriptCommand_EngineAnimator_Trigger>(f);
            case QorUnityAnimatorParameterType::Float: return MakeAnimator<QorScriptCommand_EngineAnimator_Float>(f);
            case QorUnityAnimatorParameterType::Int: return MakeAnimator<QorScriptCommand_EngineAnimator_Integer>(f);
            case QorUnityAnimatorParameterType::Bool: return MakeAnimator<QorScriptCommand_EngineAnimator_Bool>(f);
            default: return nullptr;
        }
    }
};

// Graph, skeleton and persona commands; an engine object they hold goes when
// the command returns to its pool.
class QorScriptCommand_ChangeGraph final : public QorScriptCommand<QorScriptCommand_ChangeGraph> {
public:
    std::int32_t luaEntityId = 0;
    engine::Handle<QorGraph> graph;

protected:
    void DoRun(lua_State*) override {
        // When the table named no usable graph the handle is empty, and that empty graph is passed
        // on as it is; the entity is looked up only now, not at creation.
        QorGraphCommands::ChangeGraph(QorLuaEntityDatabase::GetEntity(luaEntityId), graph.shared());
    }
    void OnDelete() override { graph = nullptr; }
};

class QorScriptCommand_ExecuteGraphCommand final : public QorPlainCommand<QorScriptCommand_ExecuteGraphCommand> {
public:
    std::int32_t luaEntityId = 0;
    std::string graphCommand;
    void Act(lua_State*) {
        QorGraphCommands::ExecuteGraphCommand(QorLuaEntityDatabase::GetEntity(luaEntityId), graphCommand);
    }
};

class QorScriptCommand_ChangeSkeletonData final : public QorScriptCommand<QorScriptCommand_ChangeSkeletonData> {
public:
    std::int32_t luaEntityId = 0;
    engine::Handle<QorSkeletonData> skeletonData;

protected:
    void DoRun(lua_State*) override {
        const QorEntity e = QorLuaEntityDatabase::GetEntity(luaEntityId);
        // All four comps are fetched before anything is compared, so the entity needs every one of
        // them even when the skeleton data turns out to be unchanged.
        QorSkeletonComp& comp = e.GetComp<QorSkeletonComp>();
        QorSkeleton& pose = e.GetComp<QorSkeletonRuntimeComp>().skeleton;
        QorSkeletonRenderComp& render = e.GetComp<QorSkeletonRenderComp>();
        QorRenderObjectComp& renderObject = e.GetComp<QorRenderObjectComp>();
        // The same data again leaves the entity alone, so a repeated command does not throw away
        // the current pose.
        if (engine::Handle<QorSkeletonData>(comp.skeletonData) == skeletonData) return;
        comp.skeletonData = skeletonData.shared();
        // The order matters: pose and render comp are both rebuilt for the new data first, then
        // the pose is drawn into the render data, and only then is that render data applied to the
        // mesh.
        QorSkeletonUtil::Reset(pose, comp.skeletonData);
        QorSkeletonRenderUtil::Reset(render, comp.skeletonData.get());
        QorSkeletonRenderUtil::Draw(pose, render.renderData, 1.0f);
        QorUnityRenderObject* object = renderObject.renderObject.get();
        // An entity with no render object, mesh or mesh renderer skips just this upload; its comps
        // have already changed to the new skeleton by then.
        if (object != nullptr && render.mesh && object->meshRenderer)
            QorUnityMeshUtil::ApplyMesh(render.renderData, *render.mesh, *object->meshRenderer);
    }
    void OnDelete() override { skeletonData = nullptr; }
};

class QorScriptCommand_ChangePersonaData final : public QorScriptCommand<QorScriptCommand_ChangePersonaData> {
public:
    std::int32_t luaEntityId = 0;
    engine::Handle<QorPersonaData> personaData;

protected:
    void DoRun(lua_State*) override {
        const QorEntity e = QorLuaEntityDatabase::GetEntity(luaEntityId);
        e.GetComp<QorSkeletonComp>().personaData = personaData.shared();
        // The runtime comp is removed even when the same persona is set again, so its state starts
        // afresh each time. With empty persona data it is not added back, which leaves the entity
        // without one.
        if (e.HasComp<QorPersonaRuntimeComp>()) e.RemoveComp<QorPersonaRuntimeComp>();
        if (personaData) e.AddComp<QorPersonaRuntimeComp>();
    }
    void OnDelete() override { personaData = nullptr; }
};

// The texture loads of "changeTexture", by entity and property name.
class TextureLoads {
public:
    using Key = std::tuple<std::int32_t, std::int32_t, std::string>;
    // One load of one pair. A token of 0 means that no completion callback of this registry is
    // waiting on the request, either because it was done at once or because the callback has been
    // taken off.
    struct Held {
        // Not owned. It is compared with the current loader before use, since the loader may have
        // gone while the entry was held.
        QorAssetLoader* loader = nullptr;
        std::shared_ptr<QorAssetRequest> request;
        int token = 0;
    };

    static TextureLoads& instance() {
        static TextureLoads loads;
        return loads;
    }
    // The generation is part of the key, so an entity that reuses an id does not inherit loads: id
    // 5 of generation 1 and id 5 of generation 2 are two entries.
    static Key KeyOf(QorEntity e, const std::string& name) { return {e.id, e.generation, name}; }

    void Release(const Key& key) {
        auto it = held_.find(key);
        if (it == held_.end()) return;
        // The entry is moved out and erased before it is dropped, so the registry no longer lists
        // it while the request is being handled. The key is not read after the erase, which
        // matters because ReleaseAll passes the key stored inside the very entry that goes.
        Held h = std::move(it->second);
        held_.erase(it);
        Drop(h);
    }
    void ReleaseGone() {
        for (auto it = held_.begin(); it != held_.end();) {
            const QorEntity e{std::get<0>(it->first), std::get<1>(it->first)};
            // The entity is rebuilt from the key's id and generation. Whether it is destroyed is
            // asked first, so that the comp test is made on living entities only.
            if (e.destroyed() || !e.HasComp<QorRenderObjectComp>()) {
                Held h = std::move(it->second);
                // Erasing returns the next position, which is why only the other branch advances
                // the iterator itself.
                it = held_.erase(it);
                Drop(h);
            } else {
                ++it;
            }
        }
    }
    void ReleaseAll() {
        while (!held_.empty()) Release(held_.begin()->first);
    }
    void Load(QorEntity e, const std::string& name, const std::string& guid) {
        const Key key = KeyOf(e, name);
        // The earlier load of this pair goes first, so a pair never has two entries, and a texture
        // requested earlier can't arrive later and replace the newer one.
        Release(key);
        QorAssetLoader* loader = CurrentLoader();
        if (loader == nullptr) {
            QorLogger::Error(kTags, "changeTexture cannot load {0}: no asset loader", guid);
            return;
        }
        std::shared_ptr<QorAssetRequest> request = loader->LoadAsync({guid, 0, QorUnityAssetType::Texture2D});
        // Neither a missing loader nor a refused request leaves an entry behind, so the load count
        // covers only requests that really exist.
        if (!request) return;
        // The entry must be in the map before the next step, because Apply finds the load by its
        // key and does nothing if it isn't there.
        Held& h = held_[key];
        h.loader = loader;
        h.request = request;
        // A request that is already done is applied right here and no callback is registered; its
        // token stays 0.
        if (request->isDone()) return Apply(key);
        h.token = request->AddComplete(
            [key](QorAssetRequest&, const engine::Handle<engine::Object>&) { TextureLoads::instance().Apply(key); });
    }
    // Finished loads count too: an entry stays after its texture has been set and leaves only when
    // it is released.
    std::size_t count() const { return held_.size(); }

private:
    // Asked anew on each use instead of being stored, so the answer follows the current run; null
    // when there is no source or the source has no loader.
    static QorAssetLoader* CurrentLoader() {
        IQorAssetLoaderSource* source = QorService<IQorAssetLoaderSource>::get();
        return source != nullptr ? source->currentLoader() : nullptr;
    }
    // A loader of an earlier run is gone with it: nothing of it may be touched.
    static void Unload(QorAssetLoader* loader, const engine::Handle<engine::Object>& result) {
        if (result && loader != nullptr && loader == CurrentLoader()) loader->Unload(result);
    }
    static void Drop(Held& h) {
        if (!h.request) return;
        // The registry's own callback comes off first, so a dropped load can no longer reach
        // Apply. After that a finished request is unloaded at once, while one still loading gets a
        // new callback that unloads its result.
        if (h.token != 0) h.request->RemoveComplete(h.token);
        h.token = 0;
        if (h.request->isDone()) return Unload(h.loader, h.request->result());
        // Still loading: what arrives goes straight back.
        auto token = std::make_shared<int>(0);
        *token = h.request->AddComplete(
            [loader = h.loader, token](QorAssetRequest& r, const engine::Handle<engine::Object>& result) {
                // The token is known only once AddComplete has returned, after this lambda was
                // built, so the lambda reads it through a shared int that is filled in afterwards.
                r.RemoveComplete(*token);
                Unload(loader, result);
            });
    }
    // Reached from Load when the request was done at once, or else from its completion callback. A
    // key without an entry means the load was released meanwhile, and nothing is set.
    void Apply(const Key& key) {
        auto it = held_.find(key);
        if (it == held_.end()) return;
        Held& h = it->second;
        if (h.token != 0) h.request->RemoveComplete(h.token);
        h.token = 0;
        const QorEntity e{std::get<0>(key), std::get<1>(key)};
        QorUnityRenderObject* object = nullptr;
        // The entity may have been destroyed or lost its render object while the texture was
        // loading, so everything is looked up again at this point.
        if (!e.destroyed() && e.HasComp<QorRenderObjectComp>())
            object = e.GetComp<QorRenderObjectComp>().renderObject.get();
        if (object == nullptr || !object->propertyBlock) {
            QorLogger::Error(kTags, "changeTexture: the texture of '{0}' arrived after its render object went",
                             std::get<2>(key));
            Release(key);
            return;
        }
        object->propertyBlock->SetTexture(std::get<2>(key), h.request->result().As<engine::Texture2D>());
        // The entry is kept after this, because the texture is now in use by the property block;
        // releasing it here would unload it from under the render object.
        object->UpdatePropertyBlock();
    }

    std::map<Key, Held> held_;
};

class QorScriptCommand_ChangeTexture final : public QorPlainCommand<QorScriptCommand_ChangeTexture> {
public:
    std::int32_t luaEntityId = 0;
    std::string name;
    std::string textureGuid;
    void Act(lua_State*) {
        const QorEntity e = QorLuaEntityDatabase::GetEntity(luaEntityId);
        // The release comes before the test for an empty guid, so a command without a texture
        // serves to let go of the pair's earlier load. In the other case Load releases once more
        // and finds nothing.
        TextureLoads::instance().Release(TextureLoads::KeyOf(e, name));
        if (textureGuid.empty()) return;
        TextureLoads::instance().Load(e, name, textureGuid);
    }
};

// "entity" first, then the kind's own fields.
template <class Command, class Read>
class QorEntityCommandCreator final : public QorScriptCommandCreator {
public:
    explicit QorEntityCommandCreator(Read read) : read_(std::move(read)) {}
    QorScriptCommand<>* ThreadedCreateCommand(lua_State* L, QorScriptedUnityObjectManager* objects) override {
        const QorLuaStackCheck check(L);
        Command* command = QorScriptCommandManager::CreateCommand<Command>();
        command->luaEntityId = QorCommandFields(L).EntityId();
        // The entity id is set before the kind's reader runs, so the reader has to fill in only
        // the remaining fields, and all of them, since the command object is pooled.
        read_(L, objects, *command);
        return command;
    }

private:
    Read read_;
};

template <class Command, class Read>
QorScriptCommandCreatorEntry EntityCommand(const char* name, Read read) {
    // The reader is copied into the factory and from there into each creator, so it must be
    // copyable; the readers here capture nothing.
    return {name, [read] { return std::make_unique<QorEntityCommandCreator<Command, Read>>(read); }};
}

// The render object comp has one destroy system already: loads whose entity
// or render object went are released once per step instead.
class QorChangeTextureSweepSystem final : public QorLateUpdateSystem {
public:
    void LateUpdate(QorFrameInfo*) override { TextureLoads::instance().ReleaseGone(); }
};

class QorChangeTextureStopSystem final : public QorStopSystem {
public:
    // Takes what the sweep left: loads whose entities are still alive at the end of the run. Those
    // still loading are handed back on arrival, provided their loader is still the current one by
    // then.
    void Stop() override { TextureLoads::instance().ReleaseAll(); }
};

}  // namespace

std::vector<QorScriptCommandCreatorEntry> QorAnimationCommands() {
    using Objects = QorScriptedUnityObjectManager*;
    return {
        {"animation", [] { return std::make_unique<QorScriptCommandCreator_Animation>(); }},
        {"unityAnimator", [] { return std::make_unique<QorScriptCommandCreator_EngineAnimator>(); }},
        EntityCommand<QorScriptCommand_ChangeGraph>("changeGraph",
                                                    [](lua_State* L, Objects o, QorScriptCommand_ChangeGraph& c) {
                                                        // A graph of the wrong type or an unknown id still
                                                        // yields a command, one with an empty handle.
                                                        c.graph = ReadObject<QorGraph>(L, o, "graph", "QorGraph");
                                                    }),
        EntityCommand<QorScriptCommand_ExecuteGraphCommand>(
            "executeGraphCommand",
            [](lua_State* L, Objects, QorScriptCommand_ExecuteGraphCommand& c) {
                c.graphCommand = QorCommandFields(L).Text("graphCommand").value_or("");
            }),
        EntityCommand<QorScriptCommand_ChangeSkeletonData>(
            "changeSkeletonData",
            [](lua_State* L, Objects o, QorScriptCommand_ChangeSkeletonData& c) {
                c.skeletonData = ReadObject<QorSkeletonData>(L, o, "skeletonData", "QorSkeletonData");
            }),
        EntityCommand<QorScriptCommand_ChangePersonaData>(
            "changePersonaData",
            [](lua_State* L, Objects o, QorScriptCommand_ChangePersonaData& c) {
                c.personaData = ReadObject<QorPersonaData>(L, o, "personaData", "QorPersonaData");
            }),
        EntityCommand<QorScriptCommand_ChangeTexture>("changeTexture",
                                                      [](lua_State* L, Objects, QorScriptCommand_ChangeTexture& c) {
                                                          QorLuaStackCheck check(L);
                                                          c.name = QorCommandFields(L).Text("name").value_or("");
                                                          // Cleared before the lookup because the pooled
                                                          // command still holds its previous guid; without
                                                          // this, a table with no "texture" would load the old
                                                          // texture again instead of only releasing it.
                                                          c.textureGuid.clear();
                                                          if (L_::lua_getfield(L, -1, "texture") == L_::LUA_TTABLE) {
                                                              L_::lua_getfield(L, -1, "guid");
                                                              c.textureGuid = L_::lua_tostring(L, -1).value_or("");
                                                              // Two pops for two lookups: this one removes the
                                                              // guid, the next removes the texture field, which is
                                                              // pushed even when it is nil.
                                                              L_::lua_pop(L, 1);
                                                          }
                                                          L_::lua_pop(L, 1);
                                                      }),
    };
}

// Both are needed: the sweep releases loads of entities that go during the run, the stop system
// those that last until its end.
void AddCommandSystems(QorSystemTable& table) {
    table.Add<QorChangeTextureSweepSystem>();
    table.Add<QorChangeTextureStopSystem>();
}

std::size_t QorChangeTextureLoadCount() { return TextureLoads::instance().count(); }

}  // namespace qor
