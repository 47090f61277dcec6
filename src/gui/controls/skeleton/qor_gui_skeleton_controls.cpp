/*
 * Moves skeleton settings between Lua tables and the graphics that show them. Registering writes
 * the current values into a new table, ThreadedPopFromLua reads the table into luaData_, and
 * SetLuaData applies that data to the graphic. The controls that load by GUID leave the loading to
 * QorGuiSkeletonLoad, whose shared state tracks the request shown, the one in progress and those
 * given up. onLoaded must be set before Begin, which raises it within the call when the request is
 * already done. The single skeleton promotes its finished request to active, while the graph
 * skeleton keeps both of its requests in the loading slot and rebuilds once both are done.
 */
#include "gui/controls/skeleton/qor_gui_skeleton_controls.h"

#include <algorithm>

#include "foundation/log/qor_logger.h"
#include "foundation/util/qor_service.h"
#include "gui/controls/qor_gui_lua_fields.h"
#include "gui/controls/qor_gui_object_registry.h"
#include "script/qor_lua_lib.h"

namespace qor {

namespace {

using Lua = QorLuaLib;

const std::vector<std::string> kTags{"QOR", "Gui"};

// Looked up at each call and not cached, so the end of a run shows up as a null or different
// loader.
QorAssetLoader* CurrentLoader() {
    IQorAssetLoaderSource* source = QorService<IQorAssetLoaderSource>::get();
    return source != nullptr ? source->currentLoader() : nullptr;
}

// A loader of an earlier run is gone with it: nothing of it may be touched.
void Unload(const QorGuiSkeletonLoad::State& s, const std::shared_ptr<QorAssetRequest>& request) {
    // A request without a result has nothing to give back and is skipped.
    if (request && request->result() && s.loader != nullptr && s.loader == CurrentLoader())
        s.loader->Unload(request->result());
}

// {guid = text} for a GUID, nothing (nil) for none.
void PushGuidField(lua_State* L, const char* key, const std::string& guid) {
    QorLuaStackCheck check(L);
    if (guid.empty()) return;
    Lua::lua_createtable(L, 0, 1);
    Lua::lua_pushstring(L, guid);
    Lua::lua_setfield(L, -2, "guid");
    // The guid table is on top here, so the control's table, which the caller must leave on top,
    // sits at -2.
    Lua::lua_setfield(L, -2, key);
}

// The "guid" of the table field, or nothing when the field is no table.
bool PopGuidField(lua_State* L, const char* key, std::string& guid) {
    QorLuaStackCheck check(L);
    // lua_getfield pushes a value even for a missing field, so the last pop runs whatever the type
    // was. When the field is no table, guid keeps what the caller put there; a table without a
    // guid sets it to empty.
    const bool table = Lua::lua_getfield(L, -1, key) == Lua::LUA_TTABLE;
    if (table) {
        Lua::lua_getfield(L, -1, "guid");
        guid = Lua::lua_tostring(L, -1).value_or("");
        Lua::lua_pop(L, 1);
    }
    Lua::lua_pop(L, 1);
    return table;
}

// A one-shot flag: read, then false again in the table.
bool TakeFlag(lua_State* L, const char* key, const std::string& owner) {
    QorLuaStackCheck check(L);
    bool value = false;
    QorReadLuaField(L, key, Lua::LUA_TBOOLEAN, owner, [&] { value = Lua::lua_toboolean(L, -1) != 0; });
    // Written back so that one true from a script causes one reset; the next pop reads false
    // unless the script sets the flag again.
    Lua::lua_pushboolean(L, false);
    Lua::lua_setfield(L, -2, key);
    return value;
}

// Expects the control's table on top of the stack. resetCurrentTime starts as false because it is
// a request from the script, not a state of the graphic.
void PushPlayFields(lua_State* L, const std::string& animationName, bool loop) {
    QorLuaStackCheck check(L);
    Lua::lua_pushstring(L, animationName);
    Lua::lua_setfield(L, -2, "animationName");
    Lua::lua_pushboolean(L, loop);
    Lua::lua_setfield(L, -2, "loop");
    Lua::lua_pushboolean(L, false);
    Lua::lua_setfield(L, -2, "resetCurrentTime");
}

void PopPlayFields(lua_State* L, const std::string& owner, std::string& animationName, bool& loop) {
    QorLuaStackCheck check(L);
    QorReadLuaField(L, "animationName", Lua::LUA_TSTRING, owner,
                    [&] { animationName = Lua::lua_tostring(L, -1).value_or(""); });
    QorReadLuaField(L, "loop", Lua::LUA_TBOOLEAN, owner, [&] { loop = Lua::lua_toboolean(L, -1) != 0; });
}

// Uses the handle when one is set, otherwise looks for the component on the control's own object
// and stores it in the handle for later calls. A destroyed control is not searched, so callers
// must expect null.
template <class G>
G* FindGraphic(QorGuiControl& control, engine::Handle<G>& graphic) {
    if (!graphic.shared() && !control.destroyed()) graphic = control.gameObject().GetComponent<G>();
    return graphic.get();
}

}  // namespace

// Loads by GUID.

bool QorGuiSkeletonLoad::Begin(const std::string& guid, QorUnityAssetType type, const std::string& owner) {
    // Comes before the loader check, so a Begin that fails has still given up the previous load.
    // The active asset is left alone.
    Abandon();
    State& s = *state;
    QorAssetLoader* loader = CurrentLoader();
    if (loader == nullptr) {
        QorLogger::Error(kTags, "Skeleton '" + owner + "' cannot load " + guid + ": no asset loader");
        return false;
    }
    // Remembered so that Unload can tell whether the run that loaded the asset is still the
    // current one.
    s.loader = loader;
    std::shared_ptr<QorAssetRequest> request = loader->LoadAsync({guid, 0, type});
    if (!request) return false;
    // A request given up earlier and asked for again is wanted once more.
    auto again =
        std::find_if(s.abandoned.begin(), s.abandoned.end(), [&](const auto& held) { return held.first == request; });
    // The handler from the first attempt is still attached, so its token moves back with the
    // request and no second handler is added. Example: A, then B, then A again while both still
    // load. If the loader returns the same request for A, the abandoned list goes from A and B to
    // B alone.
    if (again != s.abandoned.end()) {
        s.loadingToken = again->second;
        s.abandoned.erase(again);
        s.loading = request;
        return true;
    }
    s.loading = request;
    // A finished request needs no handler. loading is set before the callback runs, because the
    // callback reads its result from there.
    if (request->isDone()) {
        if (s.onLoaded) s.onLoaded();
        return true;
    }
    // The handler holds the state, so a load ending after its control is gone is
    // still unloaded; completing removes the handler and so the hold.
    s.loadingToken = request->AddComplete([self = state](QorAssetRequest& r, const engine::Handle<engine::Object>&) {
        if (self->loading.get() == &r) {
            // Whatever is needed after RemoveComplete is copied to locals first, since removing
            // the handler can destroy this lambda and its captured self. The token is zeroed
            // before the callback, which may start another load.
            const int token = self->loadingToken;
            self->loadingToken = 0;
            const std::function<void()> onLoaded = self->onLoaded;
            r.RemoveComplete(token);
            if (onLoaded) onLoaded();
            return;
        }
        // The request is no longer the wanted one, so its asset is unloaded without raising
        // onLoaded.
        for (auto it = self->abandoned.begin(); it != self->abandoned.end(); ++it) {
            if (it->first.get() != &r) continue;
            // held keeps the request alive once its entry is erased, and keep does the same for
            // the state once the handler is gone.
            const std::shared_ptr<QorAssetRequest> held = it->first;
            const std::shared_ptr<State> keep = self;
            const int token = it->second;
            keep->abandoned.erase(it);
            r.RemoveComplete(token);
            Unload(*keep, held);
            return;
        }
    });
    return true;
}

// Empties the loading slot. A finished request is unloaded at once; a running one moves to
// abandoned with its token, where its handler finds it at the end. Does nothing when the slot is
// empty.
void QorGuiSkeletonLoad::Abandon() {
    State& s = *state;
    if (!s.loading) return;
    std::shared_ptr<QorAssetRequest> request = std::move(s.loading);
    s.loading = nullptr;
    if (request == s.active) return;  // the asset shown, not a second reference
    if (request->isDone()) {
        Unload(s, request);
    } else {
        s.abandoned.emplace_back(request, s.loadingToken);
    }
    s.loadingToken = 0;
}

void QorGuiSkeletonLoad::ReleaseActive() {
    State& s = *state;
    std::shared_ptr<QorAssetRequest> active = std::move(s.active);
    s.active = nullptr;
    // A request that also sits in the loading slot is still wanted, so it only leaves active here
    // and its asset stays loaded.
    if (active && active != s.loading) Unload(s, active);
}

// Overwrites active without unloading it, so ReleaseActive has to come first.
void QorGuiSkeletonLoad::Promote() {
    State& s = *state;
    s.active = std::move(s.loading);
    s.loading = nullptr;
}

// The skeleton the scripts hold.

void QorGuiDynamicSkeleton::RemapReferences(const engine::ObjectRemap& remap) {
    QorGuiControl::RemapReferences(remap);
    remap(skeleton);
}

QorGuiSkeleton* QorGuiDynamicSkeleton::Graphic() { return FindGraphic(*this, skeleton); }

std::shared_ptr<QorGuiControlRegisterData> QorGuiDynamicSkeleton::GetRegisterData() {
    auto data = std::make_shared<RegisterData>();
    data->CopyFrom(*QorGuiControl::GetRegisterData());
    data->values.skeletonDataInstanceId = skeletonDataInstanceId_;
    // Without a graphic the scripts get the Data defaults: an empty animation name, loop true and
    // scale 1.
    if (QorGuiSkeleton* g = Graphic()) {
        data->values.animationName = g->animationName;
        data->values.loop = g->loop;
        data->values.scale = fix(g->scale);
    }
    return data;
}

void QorGuiDynamicSkeleton::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                             const QorGuiControlRegisterData& data) {
    // One value more stays on the stack: the control's table, which the fields below are added to.
    QorLuaStackCheck check(L, 1);
    QorGuiControl::ThreadedRegister(L, objectId, prototypeId, data);
    const auto* own = dynamic_cast<const RegisterData*>(&data);
    // Register data of another type falls back to the defaults.
    const Data values = own != nullptr ? own->values : Data{};
    Lua::qor_lua_pushunityobject(L, values.skeletonDataInstanceId.id, QorUnityObjectId::INVALID_ID);
    Lua::lua_setfield(L, -2, "skeletonData");
    PushPlayFields(L, values.animationName, values.loop);
    Lua::lua_pushnumber(L, values.scale);
    Lua::lua_setfield(L, -2, "scale");
}

QorGuiControlData& QorGuiDynamicSkeleton::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    const std::string owner = ObjectName();
    QorReadLuaField(L, "skeletonData", kQorLuaAnyValue, owner,
                    [&] { luaData_.skeletonDataInstanceId = Lua::qor_lua_tounityobject(L, -1).objectId; });
    PopPlayFields(L, owner, luaData_.animationName, luaData_.loop);
    luaData_.resetCurrentTime = TakeFlag(L, "resetCurrentTime", owner);
    QorReadLuaField(L, "scale", Lua::LUA_TNUMBER, owner, [&] { luaData_.scale = Lua::lua_tonumber(L, -1); });
    return QorGuiControl::ThreadedPopFromLua(L);
}

void QorGuiDynamicSkeleton::SetLuaData(QorGuiControlData& data) {
    QorGuiControl::SetLuaData(data);
    // The cast is unchecked, so data must be this class's own Data.
    const auto& d = static_cast<const Data&>(data);
    QorGuiSkeleton* g = Graphic();
    if (g == nullptr) return;
    // Comparing ids spares a rebuild when the skeleton is unchanged. The new id is recorded only
    // with a graphic at hand, so a control whose graphic turns up later still applies it.
    if (d.skeletonDataInstanceId != skeletonDataInstanceId_) {
        g->skeletonData = QorGuiLookUpObject<QorSkeletonData>(d.skeletonDataInstanceId);
        // Set ahead of the rebuild, so that the new skeleton does not meet the animation name of
        // the old one.
        g->animationName = d.animationName;
        g->RebuildSkeleton();
        skeletonDataInstanceId_ = d.skeletonDataInstanceId;
    }
    g->animationName = d.animationName;
    g->loop = d.loop;
    g->scale = static_cast<float>(d.scale);
    // Comes last, so the reset acts on the new skeleton and animation.
    if (d.resetCurrentTime) g->ResetCurrentTime();
}

// The skeleton loaded by GUID.

void QorGuiDynamicAsyncSkeleton::RemapReferences(const engine::ObjectRemap& remap) {
    QorGuiControl::RemapReferences(remap);
    remap(skeleton);
}

QorGuiSkeleton* QorGuiDynamicAsyncSkeleton::Graphic() { return FindGraphic(*this, skeleton); }

void QorGuiDynamicAsyncSkeleton::SetSkeletonData(const std::string& guid, const std::string& animationName, bool loop,
                                                 fix timeScale, const FColor& color) {
    // Recorded before the load has ended, so the next SetLuaData with the same GUID does not start
    // it again. The play values wait in pending_ until the asset arrives.
    skeletonDataGUID = guid;
    pending_.animationName = animationName;
    pending_.loop = loop;
    pending_.timeScale = timeScale;
    pending_.color = color;
    if (guid.empty()) {
        load_.Abandon();
        ReleaseActiveAsset();
        return;
    }
    // The callback holds a bare this, while the load's state can outlive the control; OnTerminated
    // therefore clears it.
    load_.state->onLoaded = [this] { OnLoadComplete(); };
    load_.Begin(guid, QorUnityAssetType::SkeletonData, ObjectName());
}

// The order matters. The old asset goes while loading still holds the new request, so one request
// in both slots is not unloaded, and the result is read before Promote empties the loading slot.
void QorGuiDynamicAsyncSkeleton::OnLoadComplete() {
    ReleaseActiveAsset();
    const engine::Handle<engine::Object> result = load_.loadingResult();
    load_.Promote();
    QorGuiSkeleton* g = Graphic();
    // The request stays active even without a graphic, so a later release still unloads it.
    if (g == nullptr) return;
    g->skeletonData = result.As<QorSkeletonData>();
    g->animationName = pending_.animationName;
    g->loop = pending_.loop;
    g->timeScale = pending_.timeScale;
    g->color = pending_.color;
    g->RebuildSkeleton();
}

void QorGuiDynamicAsyncSkeleton::ReleaseActiveAsset() {
    // The graphic lets go of the skeleton before its data is unloaded.
    if (QorGuiSkeleton* g = Graphic()) g->ClearSkeleton();
    load_.ReleaseActive();
}

void QorGuiDynamicAsyncSkeleton::OnTerminated() {
    terminated_ = true;
    load_.state->onLoaded = nullptr;
    // When one request is both active and loading, ReleaseActive empties active without unloading,
    // and Abandon then finds it in loading alone and unloads it, so it goes once.
    ReleaseActiveAsset();
    load_.Abandon();
}

void QorGuiDynamicAsyncSkeleton::OnDestroyed() {
    // Destroyed without its composite's termination: the loads still go.
    if (!terminated_) OnTerminated();
    QorGuiControl::OnDestroyed();
}

std::shared_ptr<QorGuiControlRegisterData> QorGuiDynamicAsyncSkeleton::GetRegisterData() {
    auto data = std::make_shared<RegisterData>();
    data->CopyFrom(*QorGuiControl::GetRegisterData());
    data->values.skeletonDataGUID = skeletonDataGUID;
    if (QorGuiSkeleton* g = Graphic()) {
        data->values.animationName = g->animationName;
        data->values.loop = g->loop;
        data->values.timeScale = g->timeScale;
        data->values.color = g->color;
    }
    return data;
}

void QorGuiDynamicAsyncSkeleton::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                                  const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    QorGuiControl::ThreadedRegister(L, objectId, prototypeId, data);
    const auto* own = dynamic_cast<const RegisterData*>(&data);
    const Data values = own != nullptr ? own->values : Data{};
    PushGuidField(L, "skeletonData", values.skeletonDataGUID);
    PushPlayFields(L, values.animationName, values.loop);
    Lua::lua_pushnumber(L, values.timeScale);
    Lua::lua_setfield(L, -2, "timeScale");
    Lua::qor_lua_setcolorfield(L, -1, "color", values.color);
}

QorGuiControlData& QorGuiDynamicAsyncSkeleton::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    const std::string owner = ObjectName();
    // Cleared first, so a script that sets skeletonData to nil removes the skeleton: the empty
    // GUID differs from the applied one and SetSkeletonData releases everything.
    luaData_.skeletonDataGUID.clear();
    PopGuidField(L, "skeletonData", luaData_.skeletonDataGUID);
    PopPlayFields(L, owner, luaData_.animationName, luaData_.loop);
    luaData_.resetCurrentTime = TakeFlag(L, "resetCurrentTime", owner);
    QorReadLuaField(L, "timeScale", Lua::LUA_TNUMBER, owner, [&] { luaData_.timeScale = Lua::lua_tonumber(L, -1); });
    QorReadLuaField(L, "color", kQorLuaAnyValue, owner, [&] { luaData_.color = Lua::qor_lua_tocolor(L, -1); });
    return QorGuiControl::ThreadedPopFromLua(L);
}

void QorGuiDynamicAsyncSkeleton::SetLuaData(QorGuiControlData& data) {
    QorGuiControl::SetLuaData(data);
    const auto& d = static_cast<const Data&>(data);
    if (d.skeletonDataGUID != skeletonDataGUID)
        SetSkeletonData(d.skeletonDataGUID, d.animationName, d.loop, d.timeScale, d.color);
    QorGuiSkeleton* g = Graphic();
    if (g == nullptr) return;
    if (d.resetCurrentTime) g->ResetCurrentTime();
    // Written at each apply, also with an unchanged GUID, so scripts can switch animation, speed
    // or color without a load.
    g->animationName = d.animationName;
    g->loop = d.loop;
    g->timeScale = d.timeScale;
    g->color = d.color;
}

// The graph skeleton loaded by GUID.

void QorGuiDynamicAsyncGraphSkeleton::RemapReferences(const engine::ObjectRemap& remap) {
    QorGuiControl::RemapReferences(remap);
    remap(skeleton);
}

QorGuiGraphSkeleton* QorGuiDynamicAsyncGraphSkeleton::Graphic() { return FindGraphic(*this, skeleton); }

// Gives up both loads, finished or not, since a finished one stays in the loading slot here. The
// graphic is cleared before its skeleton data can be unloaded.
void QorGuiDynamicAsyncGraphSkeleton::ReleaseAll() {
    if (skeletonLoad_.loading()) {
        if (QorGuiGraphSkeleton* g = Graphic()) g->ClearSkeleton();
        skeletonLoad_.Abandon();
    }
    graphLoad_.Abandon();
}

void QorGuiDynamicAsyncGraphSkeleton::SetSkeletonData(const std::string& skeletonGuid, const std::string& graphGuid) {
    skeletonDataGUID = skeletonGuid;
    graphDataGUID = graphGuid;
    // Both assets are requested anew even if one GUID changed: going from S1 and G1 to S1 and G2
    // gives up both loads and starts S1 and G2.
    ReleaseAll();
    if (skeletonGuid.empty()) return;
    if (graphGuid.empty()) {
        // A graph skeleton is never rebuilt without its graph.
        QorLogger::Warning(kTags, "Graph skeleton '" + ObjectName() + "' has skeleton " + skeletonGuid +
                                      " but no graph GUID; it shows nothing");
        return;
    }
    skeletonLoad_.state->onLoaded = [this] {
        if (QorGuiGraphSkeleton* g = Graphic()) g->skeletonData = skeletonLoad_.loadingResult().As<QorSkeletonData>();
        TryRebuild();
    };
    graphLoad_.state->onLoaded = [this] {
        if (QorGuiGraphSkeleton* g = Graphic()) g->graph = graphLoad_.loadingResult().As<QorGraph>();
        TryRebuild();
    };
    // Either load may end first, even inside Begin. If the skeleton is done at once, its
    // TryRebuild finds no finished graph and returns; the graph's callback then does the rebuild.
    skeletonLoad_.Begin(skeletonGuid, QorUnityAssetType::SkeletonData, ObjectName());
    graphLoad_.Begin(graphGuid, QorUnityAssetType::Graph, ObjectName());
}

void QorGuiDynamicAsyncGraphSkeleton::TryRebuild() {
    // loaded() looks at the loading slot, so promoting either request would keep this test from
    // passing.
    if (!skeletonLoad_.loaded() || !graphLoad_.loaded()) return;
    if (QorGuiGraphSkeleton* g = Graphic()) g->RebuildSkeleton();
}

void QorGuiDynamicAsyncGraphSkeleton::OnTerminated() {
    terminated_ = true;
    // Both callbacks hold this and must be gone before the control is.
    skeletonLoad_.state->onLoaded = nullptr;
    graphLoad_.state->onLoaded = nullptr;
    ReleaseAll();
}

void QorGuiDynamicAsyncGraphSkeleton::OnDestroyed() {
    // Termination may already have run; the flag keeps the release from running twice.
    if (!terminated_) OnTerminated();
    QorGuiControl::OnDestroyed();
}

std::shared_ptr<QorGuiControlRegisterData> QorGuiDynamicAsyncGraphSkeleton::GetRegisterData() {
    auto data = std::make_shared<RegisterData>();
    data->CopyFrom(*QorGuiControl::GetRegisterData());
    data->values.skeletonDataGUID = skeletonDataGUID;
    data->values.graphDataGUID = graphDataGUID;
    // The template's GUIDs count as applied, also before the scripts pop any.
    luaData_.skeletonDataGUID = skeletonDataGUID;
    luaData_.graphDataGUID = graphDataGUID;
    return data;
}

void QorGuiDynamicAsyncGraphSkeleton::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                                       const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    QorGuiControl::ThreadedRegister(L, objectId, prototypeId, data);
    const auto* own = dynamic_cast<const RegisterData*>(&data);
    const Data values = own != nullptr ? own->values : Data{};
    PushGuidField(L, "skeletonData", values.skeletonDataGUID);
    PushGuidField(L, "graphData", values.graphDataGUID);
    // Scripts put their commands into this table, and each pop empties it again.
    QorSetEmptyTableField(L, "graphCommands");
}

QorGuiControlData& QorGuiDynamicAsyncGraphSkeleton::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    // Anything but a table leaves the last popped GUID.
    PopGuidField(L, "skeletonData", luaData_.skeletonDataGUID);
    PopGuidField(L, "graphData", luaData_.graphDataGUID);
    graphCommands.clear();
    if (Lua::lua_getfield(L, -1, "graphCommands") == Lua::LUA_TTABLE) {
        const int list = Lua::lua_gettop(L);
        Lua::lua_pushnil(L);
        while (Lua::lua_next(L, list) != 0) {
            if (std::optional<std::string> command = Lua::lua_tostring(L, -1)) graphCommands.push_back(*command);
            // Drops the value and keeps the key, whose copy is then used to set the entry to nil.
            // Lua allows clearing existing fields during lua_next, and the key left on top
            // continues the walk. With two commands, the table is empty after two rounds.
            Lua::lua_settop(L, list + 1);
            Lua::lua_pushvalue(L, -1);
            Lua::lua_pushnil(L);
            Lua::lua_rawset(L, list);
        }
    }
    Lua::lua_pop(L, 1);
    return QorGuiControl::ThreadedPopFromLua(L);
}

void QorGuiDynamicAsyncGraphSkeleton::SetLuaData(QorGuiControlData& data) {
    QorGuiControl::SetLuaData(data);
    const auto& d = static_cast<const Data&>(data);
    if (d.skeletonDataGUID != skeletonDataGUID || d.graphDataGUID != graphDataGUID)
        SetSkeletonData(d.skeletonDataGUID, d.graphDataGUID);
    QorGuiGraphSkeleton* g = Graphic();
    for (const std::string& command : graphCommands)
        if (g != nullptr) g->ExecuteCommand(command);
    // Each popped command is passed on at most once; without a graphic it is dropped, not kept for
    // later.
    graphCommands.clear();
}

}  // namespace qor
