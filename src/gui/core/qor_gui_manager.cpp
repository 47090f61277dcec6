#include "gui/core/qor_gui_manager.h"

#include <algorithm>

#include "foundation/log/qor_logger.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/scene.h"
#include "script/qor_lua_lib.h"

namespace qor {

using Lua = QorLuaLib;

namespace {

const QorLogTags Tags() { return {"Qor", "Gui"}; }

void ReleaseOf(engine::Transform& t, std::vector<int>& refs) {
    for (const auto& control : t.gameObject().GetComponents<QorGuiControl>()) {
        refs.push_back(control->luaRef());
        control->SetLuaRef(-1);
    }
    for (engine::Transform* child : t.children()) ReleaseOf(*child, refs);
}

template <class List>
auto FindId(List& list, int id) {
    return std::find_if(list.begin(), list.end(), [id](const auto& e) { return e.first == id; });
}

}  // namespace

bool QorGuiManager::OrderedIds::Add(int id) {
    if (!set_.insert(id).second) return false;
    order_.push_back(id);
    return true;
}

void QorGuiManager::OrderedIds::Remove(int id) {
    if (set_.erase(id) == 0) return;
    order_.erase(std::find(order_.begin(), order_.end(), id));
}

void QorGuiManager::OrderedIds::Clear() {
    order_.clear();
    set_.clear();
}

QorGuiManager::QorGuiManager(std::string gameName) : gameName_(std::move(gameName)) {}

int QorGuiManager::RegisterPrefab(QorGuiControl& prefab) {
    if (auto it = prefabToIds_.find(&prefab); it != prefabToIds_.end()) {
        ++idToPrefabs_[it->second].refCount;
        return it->second;
    }
    const int id = currentPrefabId_++;
    idToPrefabs_[id] = RegisteredPrefab{1, &prefab};
    prefabToIds_[&prefab] = id;
    return id;
}

int QorGuiManager::GetPrefabId(const QorGuiControl& prefab) const {
    if (auto it = prefabToIds_.find(&prefab); it != prefabToIds_.end()) return it->second;
    QorLogger::Error(Tags(), "Get prefab id failed");
    return -1;
}

void QorGuiManager::UnregisterPrefab(QorGuiControl& prefab) {
    auto it = prefabToIds_.find(&prefab);
    if (it == prefabToIds_.end()) {
        QorLogger::Warning(
            Tags(), "Unregister control prefab(" + prefab.gameObject().name() + ") but not exist in cached prefabs.");
        return;
    }
    if (--idToPrefabs_[it->second].refCount <= 0) {
        idToPrefabs_.erase(it->second);
        prefabToIds_.erase(it);
    }
}

void QorGuiManager::UnloadControl(int prototypeId) {
    if (auto it = idToPrefabs_.find(prototypeId); it != idToPrefabs_.end()) it->second.prefab->OnUnload(nullptr);
}

bool QorGuiManager::RegisterControl(int controlId, QorGuiControl& control) {
    if (!controlInstances_.emplace(controlId, &control).second) {
        QorLogger::Error(Tags(), "RegisterControl failed: Find same control id({0})", controlId);
        return false;
    }
    return true;
}

void QorGuiManager::UnregisterControl(int controlId) {
    if (controlInstances_.erase(controlId) == 0)
        QorLogger::Warning(Tags(), "Unregister control but controlId({0}) not exist in cached controls.", controlId);
    Drop(cachedGuiEvents_, controlId);
    Drop(cachedSendEvents_, controlId);
    delayPopLuaDataControlIds_.Remove(controlId);
    dirtyControlIds_.Remove(controlId);
}

QorGuiControl* QorGuiManager::GetControlById(int controlId) const {
    auto it = controlInstances_.find(controlId);
    return it == controlInstances_.end() ? nullptr : it->second;
}

QorGuiControl* QorGuiManager::CreateControl(int prototypeId, int controlId, int luaRef, engine::Transform* parent) {
    auto prefab = idToPrefabs_.find(prototypeId);
    if (prototypeId == -1 || prefab == idToPrefabs_.end()) {
        if (prototypeId == -1)
            QorLogger::Error(Tags(), "Create control failed: Invalid prototypeId");
        else
            QorLogger::Error(Tags(), "Create control failed: PrototypeId({0}) not exist", prototypeId);
        // Nothing will hold the script's table: let it go with the next releases.
        needReleaseLuaRefs_.push_back(luaRef);
        return nullptr;
    }
    auto object = engine::Instantiate(prefab->second.prefab->gameObject());
    if (parent) object->transform().SetParent(parent, false);
    auto control = object->GetComponent<QorGuiControl>();
    if (!control) {
        QorLogger::Error(Tags(), "Create control failed: PrototypeId({0}) has no control", prototypeId);
        needReleaseLuaRefs_.push_back(luaRef);
        engine::Destroy(object);
        return nullptr;
    }
    control->SetManager(this);
    control->SetLuaRef(luaRef);
    control->Initialize(controlId);
    createControlCompleteRequests_.push_back(control.get());
    return control.get();
}

void QorGuiManager::DestroyControl(int controlId) {
    QorGuiControl* control = GetControlById(controlId);
    if (!control) {
        UnregisterControl(controlId);
        return;
    }
    if (QorGuiControl* parent = control->parent()) parent->RemoveControl(*control);
    control->Uninitialize();
    std::erase(createControlCompleteRequests_, control);
    ReleaseOf(control->transform(), needReleaseLuaRefs_);
    engine::Destroy(control->gameObject().handle());
}

int QorGuiManager::ThreadedRegisterControl(lua_State* L, QorGuiControl& prefab, const QorGuiControlRegisterData& data,
                                           QorUnityObjectId objectId) {
    prefab.ThreadedRegister(L, objectId, GetPrefabId(prefab), data);
    return Lua::CreateRef(L);
}

void QorGuiManager::Dispose() {
    // The references are not released: the Lua state is closed before the manager.
    needReleaseLuaRefs_.clear();
    createControlCompleteRequests_.clear();
    cachedLuaDatas_.clear();
    cachedCSharpDatas_.clear();
    dirtyControlIds_.Clear();
    cachedGuiEvents_.clear();
    cachedSendEvents_.clear();
    controlInstances_.clear();
    prefabToIds_.clear();
    idToPrefabs_.clear();
    delayPopLuaDataControlIds_.Clear();
    currentPrefabId_ = 0;
}

std::string QorGuiManager::DebugStatus() const {
    std::string text = "QorGuiManager status\n";
    text += "\t## Basic\n";
    text += Format("\t\tControl count: {0}\n", controlInstances_.size());
    text += Format("\t\tPrefab to id count: {0}\n", prefabToIds_.size());
    text += Format("\t\tId to prefab count: {0}\n", idToPrefabs_.size());
    text += "\t## Detail\n\t\tRegistered prefabs:\n";
    for (const auto& [id, entry] : idToPrefabs_) text += "\t\t\t" + entry.prefab->gameObject().name() + "\n";
    return text;
}

void QorGuiManager::ThreadedCompleteControlDestroy(lua_State* L) {
    for (int ref : needReleaseLuaRefs_)
        if (ref != -1) Lua::ReleaseRef(L, ref);
    needReleaseLuaRefs_.clear();
}

void QorGuiManager::ThreadedPushGuiDataToLua(lua_State* L) {
    for (auto& [id, record] : cachedCSharpDatas_) {
        if (QorGuiControl* control = GetControlById(id))
            control->ThreadedPushToLua(L, *record);
        else
            QorLogger::Error(Tags(), "ThreadedPushGuiDataToLua error: Invalid id({0})", id);
    }
    cachedCSharpDatas_.clear();
}

void QorGuiManager::PushEvents(lua_State* L, const char* field, EventLists& lists, bool deliver) {
    const int top = Lua::lua_gettop(L);
    Lua::lua_getglobal(L, "qor");
    const bool ok = Lua::lua_type(L, -1) == Lua::LUA_TTABLE && Lua::lua_getfield(L, -1, field) == Lua::LUA_TTABLE;
    if (!ok && deliver && std::any_of(lists.begin(), lists.end(), [](const auto& e) { return !e.second.empty(); }))
        QorLogger::Error(Tags(), "qor.{0} is no table: events dropped", field);
    const int events = Lua::lua_gettop(L);
    for (auto& [id, list] : lists) {
        if (list.empty()) continue;
        if (ok && deliver) {
            Lua::lua_pushinteger(L, id);
            if (Lua::lua_rawget(L, events) != Lua::LUA_TTABLE) {
                Lua::lua_pop(L, 1);
                Lua::lua_newtable(L);
            }
            const int array = Lua::lua_gettop(L);
            int n = static_cast<int>(Lua::lua_rawlen(L, array));
            for (const auto& event : list) {
                event->ThreadedPushToLua(L);
                Lua::lua_settop(L, array + 1);  // one value per event, whatever it pushed
                Lua::lua_rawseti(L, array, ++n);
            }
            Lua::lua_pushinteger(L, id);
            Lua::lua_pushvalue(L, array);
            Lua::lua_rawset(L, events);
            Lua::lua_settop(L, events);
        }
        list.clear();
    }
    Lua::lua_settop(L, top);
}

void QorGuiManager::ThreadedPushGuiEventsToLua(lua_State* L) {
    PushEvents(L, "guiControlEvents", cachedGuiEvents_, !inInterfaceMode_ || inInterfaceMode_());
}

void QorGuiManager::ThreadedPushSendEventsToLua(lua_State* L) {
    PushEvents(L, "sendControlEvents", cachedSendEvents_, true);
}

void QorGuiManager::ThreadedPopGuiDataFromLua(lua_State* L) {
    const int top = Lua::lua_gettop(L);
    Lua::lua_getglobal(L, "qor");
    if (Lua::lua_type(L, -1) == Lua::LUA_TTABLE && Lua::lua_getfield(L, -1, "dirtyGuiControlIds") == Lua::LUA_TTABLE) {
        const int dirty = Lua::lua_gettop(L);
        Lua::lua_pushnil(L);
        while (Lua::lua_next(L, dirty) != 0) {
            Lua::lua_pop(L, 1);
            int isnum = 0;
            const std::int64_t key = Lua::lua_tointegerx(L, -1, &isnum);
            if (!isnum || Lua::lua_type(L, -1) != Lua::LUA_TNUMBER || key < INT32_MIN || key > INT32_MAX) {
                QorLogger::Error(Tags(), "qor.dirtyGuiControlIds has a key that is no control id");
            } else if (QorGuiControl* control = GetControlById(static_cast<int>(key))) {
                ThreadedPopControlDataFromLua(L, *control);
            } else {
                delayPopLuaDataControlIds_.Add(static_cast<int>(key));
            }
            Lua::lua_settop(L, dirty + 1);
            Lua::lua_pushvalue(L, -1);
            Lua::lua_pushnil(L);
            Lua::lua_rawset(L, dirty);
        }
    }
    Lua::lua_settop(L, top);
}

void QorGuiManager::ThreadedPopControlDataFromLua(lua_State* L, QorGuiControl& control) {
    const int top = Lua::lua_gettop(L);
    if (!control.PushTable(L)) return;
    QorGuiControlData& record = control.ThreadedPopFromLua(L);
    Lua::lua_settop(L, top);
    record.controlId = control.controlId();
    if (FindId(cachedLuaDatas_, record.controlId) != cachedLuaDatas_.end()) {
        QorLogger::Error(Tags(),
                         "ThreadedPopControlDataFromLua error: Control with id({0}) has been already processed this "
                         "frame",
                         record.controlId);
        return;
    }
    cachedLuaDatas_.emplace_back(record.controlId, &record);
}

void QorGuiManager::Update(lua_State* L) {
    // Requests added while this runs are run too.
    for (std::size_t i = 0; i < createControlCompleteRequests_.size(); ++i)
        createControlCompleteRequests_[i]->ThreadedInitialize(L);
    createControlCompleteRequests_.clear();

    for (int id : delayPopLuaDataControlIds_.ids()) {
        if (QorGuiControl* control = GetControlById(id))
            ThreadedPopControlDataFromLua(L, *control);
        else
            QorLogger::Error(Tags(), "ThreadedDelayPopGuiDataFromLua error: Control id(${0}) not exist", id);
    }
    delayPopLuaDataControlIds_.Clear();

    for (auto& [id, record] : cachedLuaDatas_) {
        if (QorGuiControl* control = GetControlById(id))
            control->SetLuaData(*record);
        else
            QorLogger::Error(Tags(), "UpdateControlsFromLuaData error: Invalid control id({0})", id);
    }
    cachedLuaDatas_.clear();

    // An id marked while collecting is collected in the same walk.
    for (std::size_t i = 0; i < dirtyControlIds_.ids().size(); ++i) {
        const int id = dirtyControlIds_.ids()[i];
        QorGuiControl* control = GetControlById(id);
        if (!control) {
            QorLogger::Error(Tags(), "GetCSharpDatas error: Invalid id({0})", id);
            continue;
        }
        QorGuiControlData& record = control->GetCsharpData();
        if (FindId(cachedCSharpDatas_, id) != cachedCSharpDatas_.end()) {
            QorLogger::Error(Tags(), "GetCSharpDatas error: Control({0}) with id({1}) has been already processed",
                             control->gameObject().name(), id);
            continue;
        }
        cachedCSharpDatas_.emplace_back(id, &record);
    }
    dirtyControlIds_.Clear();
}

void QorGuiManager::ClearAllCachedEventsInControls() {
    for (int id : dirtyControlIds_.ids())
        if (QorGuiControl* control = GetControlById(id)) control->ClearCachedEvents();
}

void QorGuiManager::AddDirtyControlId(int controlId) { dirtyControlIds_.Add(controlId); }

void QorGuiManager::Append(EventLists& lists, int controlId, QorGuiControlEvents events) {
    auto it = FindId(lists, controlId);
    if (it == lists.end()) it = lists.insert(lists.end(), {controlId, {}});
    for (auto& e : events) it->second.push_back(std::move(e));
}

void QorGuiManager::Drop(EventLists& lists, int controlId) {
    if (auto it = FindId(lists, controlId); it != lists.end()) lists.erase(it);
}

void QorGuiManager::AddGuiEvents(int controlId, QorGuiControlEvents events) {
    Append(cachedGuiEvents_, controlId, std::move(events));
}

void QorGuiManager::AddSendEvents(int controlId, QorGuiControlEvents events) {
    Append(cachedSendEvents_, controlId, std::move(events));
}

}  // namespace qor
