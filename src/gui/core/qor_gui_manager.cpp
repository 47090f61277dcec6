/*
 * Runs the GUI of a game: it creates the root canvases, finds the cameras, keeps controls and
 * prefabs by id and moves data between the controls and the Lua scripts. ThreadedPopGuiDataFromLua
 * collects what the scripts changed, Update applies it and gathers the records of dirty controls,
 * and ThreadedPushGuiDataToLua writes those back. The calls need that order, because each step
 * fills a cache that the next one reads and empties. Events take their own way through PushEvents,
 * and Lua references of destroyed controls wait in a list until ThreadedCompleteControlDestroy
 * releases them.
 */
#include "gui/core/qor_gui_manager.h"

#include <algorithm>

#include "foundation/asset_interfaces/asset_loader.h"
#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"
#include "gui/core/qor_gui_pane_factory.h"
#include "platform/engine/assets/instantiate.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/core/scene.h"
#include "runtime/script/qor_script_thread.h"
#include "script/qor_lua_lib.h"
#include "script/qor_lua_manager.h"

namespace qor {

using Lua = QorLuaLib;

namespace {

const QorLogTags Tags() { return {"Qor", "Gui"}; }

// Every control of the object tree, inactive objects included, the root's first.
void ControlsOf(engine::Transform& t, std::vector<QorGuiControl*>& controls) {
    for (const auto& control : t.gameObject().GetComponents<QorGuiControl>()) controls.push_back(control.get());
    for (engine::Transform* child : t.children()) ControlsOf(*child, controls);
}

// Takes the Lua references out of a whole object tree. Each control is set to -1 at once, so the
// same reference is not queued twice.
void ReleaseOf(engine::Transform& t, std::vector<int>& refs) {
    for (const auto& control : t.gameObject().GetComponents<QorGuiControl>()) {
        refs.push_back(control->luaRef());
        control->SetLuaRef(-1);
    }
    for (engine::Transform* child : t.children()) ReleaseOf(*child, refs);
}

// The first control in the object's hierarchy of the kind, inactive objects included.
template <class T>
engine::Handle<T> FindInHierarchy(engine::Transform& t) {
    if (auto found = t.gameObject().GetComponent<T>()) return found;
    for (engine::Transform* child : t.children())
        if (auto found = FindInHierarchy<T>(*child)) return found;
    return nullptr;
}

// Creation order of the canvases, with their resource suffixes.
constexpr const char* kCanvasSuffixes[] = {"_MainCanvas", "_WorldSpaceCanvas", "_WorldCanvas",
                                           "_TipCanvas",  "_InputCanvas",      "_BlockCanvas"};

}  // namespace

// The map keeps insertion order: order_ holds the entries in slots and at_ leads from an id to its
// live slot. The pointer stays valid until an insertion makes order_ grow or the map is cleared.
template <class V>
V* QorGuiManager::OrderedMap<V>::Find(int id) {
    auto it = at_.find(id);
    return it == at_.end() ? nullptr : &order_[it->second].second;
}

// The slot number is taken from the size before the entry is appended, so both containers agree:
// with two slots in use a new id gets slot 2. "made" tells the caller whether the id was new.
template <class V>
V& QorGuiManager::OrderedMap<V>::Get(int id, bool* made) {
    auto [it, added] = at_.try_emplace(id, order_.size());
    if (made) *made = added;
    if (added) order_.emplace_back(id, V{});
    return order_[it->second].second;
}

// The slot is emptied but not erased, so the slot numbers of other entries and a walk in progress
// stay valid. Dead slots remain until Clear.
template <class V>
void QorGuiManager::OrderedMap<V>::Remove(int id) {
    auto it = at_.find(id);
    if (it == at_.end()) return;
    order_[it->second].second = V{};
    at_.erase(it);
}

// Gives null for a dead slot. If id 7 had slot 0, was removed and then added again in slot 3, at_
// says 3: slot 0 is skipped and the id is visited once.
template <class V>
std::pair<int, V>* QorGuiManager::OrderedMap<V>::At(std::size_t slot) {
    auto& entry = order_[slot];
    auto it = at_.find(entry.first);
    return it != at_.end() && it->second == slot ? &entry : nullptr;
}

template <class V>
void QorGuiManager::OrderedMap<V>::Clear() {
    order_.clear();
    at_.clear();
}

// The canvases must exist before FindCameras, which assigns the cameras to them.
QorGuiManager::QorGuiManager(std::string gameName) : gameName_(std::move(gameName)) {
    CreateCanvases();
    FindCameras();
    SubscribeAssetUnload();
}

// Canvases and controls are left to Dispose. The listener has to go here at the latest because it
// calls back into this object; after an earlier unsubscribe the call has no effect.
QorGuiManager::~QorGuiManager() { UnsubscribeAssetUnload(); }

void QorGuiManager::SubscribeAssetUnload() {
    IQorAssetLoaderSource* source = QorService<IQorAssetLoaderSource>::get();
    QorAssetLoader* loader = source != nullptr ? source->currentLoader() : nullptr;
    if (loader == nullptr) return;
    // The listener owns the link and the manager keeps a weak reference. Once the loader's event
    // has dropped the listener, the weak reference expires and UnsubscribeAssetUnload does not
    // touch the loader.
    auto link = std::make_shared<UnloadLink>(UnloadLink{this, loader, 0});
    unloadLink_ = link;
    link->token = loader->unloadEvent.Add([link](const engine::Handle<engine::Object>& object) {
        if (link->manager != nullptr) link->manager->OnAssetUnload(object);
    });
}

void QorGuiManager::UnsubscribeAssetUnload() {
    if (auto link = unloadLink_.lock()) {
        // A call already under way works on a copy of the entry.
        link->manager = nullptr;
        link->loader->unloadEvent.Remove(link->token);
    }
    unloadLink_.reset();
}

// The resource name is the game name plus a suffix, so "Demo" loads "Demo_MainCanvas" first. A
// canvas that can't be loaded leaves its slot empty and the others are still created.
void QorGuiManager::CreateCanvases() {
    // The assertion compares only the number of entries; the order of the suffixes has to match
    // the slot constants by hand.
    static_assert(std::size(kCanvasSuffixes) == kCanvasSlots);
    engine::Resources* resources = engine::Resources::current();
    for (int slot = 0; slot < kCanvasSlots; ++slot) {
        const std::string name = gameName_ + kCanvasSuffixes[slot];
        auto source = resources ? resources->Load<engine::GameObject>(name) : nullptr;
        if (!source) {
            QorLogger::Error(Tags(), "Can not find canvas resource '" + name + "'");
            continue;
        }
        auto object = engine::Instantiate(*source, nullptr);
        canvases_[slot] = object->GetComponent<engine::Canvas>();
        if (!canvases_[slot]) {
            QorLogger::Error(Tags(), "Canvas resource(" + name + ") has no canvas component");
            engine::Destroy(object);
        }
    }
    if (!canvases_[kMain]) return;
    if (auto found = FindInHierarchy<QorGuiImageMotionControlBase>(canvases_[kMain]->transform()))
        SetImageMotionControl(found.get());
    else
        QorLogger::Error(Tags(), "Can not find QorGuiImageMotionControl in main canvas(" +
                                     canvases_[kMain]->gameObject().name() + ")");
}

// Without a usable UI camera the method stops and no canvas gets a camera. A missing world camera
// is logged, and the kWorld canvas is then given an empty one.
void QorGuiManager::FindCameras() {
    engine::Scene* scene = engine::Scene::active();
    auto ui = scene ? scene->FindWithTag(UICameraTag) : nullptr;
    if (!ui) {
        QorLogger::Error(Tags(), "Can not find gameobject with tag 'UICamera'");
        return;
    }
    camera_ = ui->GetComponent<engine::Camera>();
    if (!camera_) {
        QorLogger::Error(Tags(), "UI camera gameobject(" + ui->name() + ") has no camera component");
        return;
    }
    if (auto world = scene->FindWithTag(WorldUICameraTag)) {
        worldCamera_ = world->GetComponent<engine::Camera>();
        if (!worldCamera_)
            QorLogger::Error(Tags(), "World UI camera gameobject(" + world->name() + ") has no camera component");
    } else {
        QorLogger::Error(Tags(), "Can not find gameobject with tag 'WorldUICamera'");
    }
    // Only the kWorld canvas uses the world camera; kWorldSpace gets the UI camera like the rest.
    for (int slot = 0; slot < kCanvasSlots; ++slot)
        if (canvases_[slot]) canvases_[slot]->worldCamera = slot == kWorld ? worldCamera_ : camera_;
}

void QorGuiManager::SetImageMotionControl(QorGuiImageMotionControlBase* control) {
    imageMotionControl_ = control ? engine::Handle<QorGuiImageMotionControlBase>::Of(*control) : nullptr;
    if (control) control->guiManager = this;
}

// Main and values without a case of their own end at the main canvas, while None gives null. A
// canvas that failed to load also gives null.
engine::Canvas* QorGuiManager::GetRootCanvas(RootCanvasType type) const {
    switch (type) {
        case RootCanvasType::Tip: return canvases_[kTip].get();
        case RootCanvasType::WorldSpace: return canvases_[kWorldSpace].get();
        case RootCanvasType::World: return canvases_[kWorld].get();
        case RootCanvasType::Input: return canvases_[kInput].get();
        case RootCanvasType::None: return nullptr;
        case RootCanvasType::Main: break;
    }
    return canvases_[kMain].get();
}

// False without a script thread or once its Lua manager is disposed, as well as when DoFile
// reports failure.
bool QorGuiManager::ThreadedDoGuiLuaFile(const std::string& path) {
    QorLuaManager* lua = scriptThread_ ? scriptThread_->luaManager() : nullptr;
    return lua != nullptr && !lua->disposed() && lua->DoFile(path);
}

QorGuiControl* QorGuiManager::GetControl(int index) const {
    return index >= 0 && index < controlCount() ? controls_[static_cast<std::size_t>(index)].get() : nullptr;
}

void QorGuiManager::RemoveControl(QorGuiControl& control) {
    auto it =
        std::find_if(controls_.begin(), controls_.end(), [&](const auto& c) { return c.shared().get() == &control; });
    if (it != controls_.end()) controls_.erase(it);
}

// Walks the direct children from the last sibling to the first, as later siblings are drawn on
// top. Children without a control and inactive controls are passed over.
QorGuiControl* QorGuiManager::GetTopControl() const {
    engine::Canvas* main = mainCanvas();
    if (!main) return nullptr;
    const auto& children = main->transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto control = (*it)->gameObject().GetComponent<QorGuiControl>();
        if (control && control->IsActive()) return control.get();
    }
    return nullptr;
}

// Registrations are counted: registering the same prefab twice returns one id with a count of 2,
// and it takes two calls of UnregisterPrefab to drop it. A dropped id is not given out again
// before Dispose restarts the numbering.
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
    // Both maps lose the prefab together, so an id and its prefab can be found from either side or
    // from neither.
    if (--idToPrefabs_[it->second].refCount <= 0) {
        idToPrefabs_.erase(it->second);
        prefabToIds_.erase(it);
    }
}

void QorGuiManager::UnloadControl(int prototypeId) {
    if (auto it = idToPrefabs_.find(prototypeId); it != idToPrefabs_.end()) it->second.prefab->OnUnload(nullptr);
}

// On a duplicate id the control registered first keeps its place and the new one is refused.
bool QorGuiManager::RegisterControl(int controlId, QorGuiControl& control) {
    if (!controlInstances_.emplace(controlId, &control).second) {
        QorLogger::Error(Tags(), "RegisterControl failed: Find same control id({0})", controlId);
        return false;
    }
    return true;
}

// Clears the id from the four queues keyed by it, so nothing queued for this control reaches a
// later one with the same id. The two record caches are left alone; their readers compare the
// control itself.
void QorGuiManager::UnregisterControl(int controlId) {
    if (controlInstances_.erase(controlId) == 0)
        QorLogger::Warning(Tags(), "Unregister control but controlId({0}) not exist in cached controls.", controlId);
    cachedGuiEvents_.Remove(controlId);
    cachedSendEvents_.Remove(controlId);
    delayPopLuaDataControlIds_.Remove(controlId);
    dirtyControlIds_.Remove(controlId);
}

engine::Transform* QorGuiManager::mainCanvasTransform() const {
    return mainCanvas() ? &mainCanvas()->transform() : nullptr;
}

QorGuiControl* QorGuiManager::GetControlById(int controlId) const {
    auto it = controlInstances_.find(controlId);
    return it == controlInstances_.end() ? nullptr : it->second;
}

// Takes charge of luaRef on each path: the new control holds it, or a failure queues it for
// release.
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
    auto object = engine::Instantiate(prefab->second.prefab->gameObject(), parent);
    auto control = object->GetComponent<QorGuiControl>();
    if (!control) {
        QorLogger::Error(Tags(), "Create control failed: PrototypeId({0}) has no control", prototypeId);
        needReleaseLuaRefs_.push_back(luaRef);
        engine::Destroy(object);
        return nullptr;
    }
    // The manager and the Lua reference are set before Initialize so that both are available to
    // it. The rest of the setup needs a Lua state and is queued for Update.
    control->SetManager(this);
    control->SetLuaRef(luaRef);
    control->Initialize(controlId);
    createControlCompleteRequests_.push_back(control.get());
    return control.get();
}

// If the canvas is missing the control is still created, but without a parent.
QorGuiControl* QorGuiManager::CreateRootControl(int prototypeId, int controlId, int luaRef, RootCanvasType type) {
    engine::Canvas* canvas = GetRootCanvas(type);
    return CreateControl(prototypeId, controlId, luaRef, canvas ? &canvas->transform() : nullptr);
}

// The loaded asset is cached by its GUID. An empty result is cached too, so a missing prefab is
// not requested again until UnLoadGuiPrefab removes the entry. Failures queue luaRef for release.
void QorGuiManager::LoadGuiPrefab(const std::string& guid, int controlId, int luaRef) {
    auto stored = loadGuiPrefabs_.find(guid);
    if (stored == loadGuiPrefabs_.end()) {
        engine::Handle<engine::Object> loaded;
        try {
            loaded = QorAssetLoader::current().Load({guid, 0, QorUnityAssetType::GameObject});
        } catch (const InvalidOperationError& e) {
            // No loader is no answer about the GUID: nothing is cached.
            QorLogger::Error(Tags(), "Load gui prefab failed: " + std::string(e.what()));
            needReleaseLuaRefs_.push_back(luaRef);
            return;
        }
        stored = loadGuiPrefabs_.emplace(guid, std::move(loaded)).first;
    }
    auto source = stored->second.As<engine::GameObject>();
    if (!source) {
        QorLogger::Error(Tags(), "Load gui prefab failed: Prefab with guid(" + guid + ") not exist");
        needReleaseLuaRefs_.push_back(luaRef);
        return;
    }
    auto object = engine::Instantiate(*source, nullptr);
    // Unlike in CreateControl, the control is not looked up on the instance but obtained from the
    // pane factory.
    QorGuiControl* pane = QorService<IQorGuiPaneFactory>::use().AddPane(*object);
    if (!pane) {
        QorLogger::Error(Tags(), "Load gui prefab failed: No pane control for guid(" + guid + ")");
        needReleaseLuaRefs_.push_back(luaRef);
        engine::Destroy(object);
        return;
    }
    pane->SetManager(this);
    pane->SetLuaRef(luaRef);
    pane->Initialize(controlId);
    createControlCompleteRequests_.push_back(pane);
}

// The handle is copied before the entry is erased, since Unload still needs it. An entry cached
// for a failed load just disappears, which allows a new attempt.
void QorGuiManager::UnLoadGuiPrefab(const std::string& guid) {
    auto stored = loadGuiPrefabs_.find(guid);
    if (stored == loadGuiPrefabs_.end()) return;
    const engine::Handle<engine::Object> object = stored->second;
    loadGuiPrefabs_.erase(stored);
    if (!object) return;
    try {
        QorAssetLoader::current().Unload(object);
    } catch (const InvalidOperationError& e) {
        QorLogger::Error(Tags(), "Unload gui prefab failed: " + std::string(e.what()));
    }
}

void QorGuiManager::OnAssetUnload(const engine::Handle<engine::Object>& object) {
    if (auto go = object.As<engine::GameObject>())
        if (auto control = go->GetComponent<QorGuiControl>()) control->OnUnload(nullptr);
}

// An id without a control may still have queued events or dirty marks, which UnregisterControl
// clears.
void QorGuiManager::DestroyControl(int controlId) {
    QorGuiControl* control = GetControlById(controlId);
    if (!control) {
        UnregisterControl(controlId);
        return;
    }
    if (QorGuiControl* parent = control->parent()) parent->RemoveControl(*control);
    control->Uninitialize();
    // The whole object tree goes, with controls placed in it that are no logical
    // children ("setControlParent"): none may stay registered, queued for its
    // creation or linked to a control outside, or they would be used once freed.
    // The links are cut without the containers' reparenting, which would take a
    // control out of the tree and keep it alive.
    std::vector<QorGuiControl*> tree;
    ControlsOf(control->transform(), tree);
    const auto inTree = [&tree](const QorGuiControl* c) {
        return std::find(tree.begin(), tree.end(), c) != tree.end();
    };
    for (QorGuiControl* c : tree) {
        // The qualified call picks the base version of RemoveControl and so bypasses an override.
        // Links between two controls of the doomed tree are left as they are.
        if (QorGuiControl* parent = c->parent(); parent != nullptr && !inTree(parent))
            parent->QorGuiControl::RemoveControl(*c);
        // A copy is walked because the loop removes children from the control that owns the list.
        const std::vector<QorGuiControl*> children = c->controls();
        for (QorGuiControl* child : children)
            if (!inTree(child)) c->QorGuiControl::RemoveControl(*child);
    }
    for (QorGuiControl* c : tree) {
        // The root of the tree was uninitialized above, so the test keeps it from going through
        // that a second time.
        if (c->initialized()) c->Uninitialize();
        std::erase(createControlCompleteRequests_, c);
    }
    // Must come before Destroy because it reads the references from the controls. They are only
    // queued here, as this method has no Lua state to release them with.
    ReleaseOf(control->transform(), needReleaseLuaRefs_);
    engine::Destroy(control->gameObject().handle());
}

// The prefab has to be registered first, or GetPrefabId logs an error and -1 is passed on. The
// value left by ThreadedRegister is taken off the stack by CreateRef, whose result refers to it.
int QorGuiManager::ThreadedRegisterControl(lua_State* L, QorGuiControl& prefab, const QorGuiControlRegisterData& data,
                                           QorUnityObjectId objectId) {
    QorLuaStackCheck check(L);
    prefab.ThreadedRegister(L, objectId, GetPrefabId(prefab), data);
    return Lua::CreateRef(L);
}

// The objects go at the end of the frame, after this manager: their controls
// may still run until then, and must not reach it. Controls another manager
// has taken over stay with it.
void QorGuiManager::DetachControls(engine::Transform& root) { QorGuiControl::SetTreeManager(root, nullptr, this); }

// Cuts the ties before it destroys the objects. Controls are reached through the id map, the root
// list, the canvases and the templates, since a control need not be in all of them.
void QorGuiManager::Dispose() {
    UnsubscribeAssetUnload();
    for (const auto& [id, control] : controlInstances_) DetachControls(control->transform());
    controlInstances_.clear();
    for (const auto& control : controls_)
        if (control) DetachControls(control->transform());
    for (const auto& canvas : canvases_)
        if (canvas) DetachControls(canvas->transform());
    // Window templates outlive the run: the next run's manager takes them over.
    for (const auto& [id, registered] : idToPrefabs_)
        if (registered.prefab != nullptr) DetachControls(registered.prefab->transform());
    // A root control destroyed earlier is skipped.
    for (const auto& control : controls_)
        if (control) engine::Destroy(control->gameObject().handle());
    controls_.clear();
    for (int slot : {kMain, kTip, kWorldSpace, kWorld, kBlock, kInput}) {
        if (canvases_[slot]) engine::Destroy(canvases_[slot]->gameObject().handle());
        canvases_[slot] = nullptr;
    }
    // The motion control sits in the main canvas, whose destruction is still pending, so its
    // pointer back to this manager has to be cleared.
    if (imageMotionControl_) imageMotionControl_->guiManager = nullptr;
    imageMotionControl_ = nullptr;
    camera_ = worldCamera_ = nullptr;
    // The references are not released: the Lua state is closed before the manager.
    needReleaseLuaRefs_.clear();
    createControlCompleteRequests_.clear();
    cachedLuaDatas_.Clear();
    cachedCSharpDatas_.Clear();
    dirtyControlIds_.Clear();
    cachedGuiEvents_.Clear();
    cachedSendEvents_.Clear();
    controlInstances_.clear();
    prefabToIds_.clear();
    idToPrefabs_.clear();
    delayPopLuaDataControlIds_.Clear();
    currentPrefabId_ = 0;
}

// Gives an empty string when no game is running or its GUI manager is of another class.
std::string QorGuiManager::ShowQorGuiManagerDebugStatus() {
    const auto* manager =
        QorGame::instance ? dynamic_cast<const QorGuiManager*>(QorGame::instance->guiManager()) : nullptr;
    return manager ? manager->DebugStatus() : std::string();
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

// Does the releases that control destruction and failed creation have queued. A reference of -1
// means that the control had none.
void QorGuiManager::ThreadedCompleteControlDestroy(lua_State* L) {
    QorLuaStackCheck check(L);
    for (int ref : needReleaseLuaRefs_)
        if (ref != -1) Lua::ReleaseRef(L, ref);
    needReleaseLuaRefs_.clear();
}

void QorGuiManager::ThreadedPushGuiDataToLua(lua_State* L) {
    for (std::size_t slot = 0; slot < cachedCSharpDatas_.slots(); ++slot) {
        auto* entry = cachedCSharpDatas_.At(slot);
        if (!entry) continue;
        QorGuiControl* control = GetControlById(entry->first);
        // Between collection and push the id may have passed to another control. The record
        // belongs to the one it was taken from, so both must match.
        if (control != nullptr && control == entry->second.control.get())
            control->ThreadedPushToLua(L, *entry->second.data);
        else
            QorLogger::Error(Tags(), "ThreadedPushGuiDataToLua error: Invalid id({0})", entry->first);
    }
    cachedCSharpDatas_.Clear();
}

// Appends queued events to qor[field][id]. The lists are cleared in any case, so events that can't
// or shouldn't be delivered are dropped and do not pile up for a later call.
void QorGuiManager::PushEvents(lua_State* L, const char* field, EventLists& lists, bool deliver) {
    auto restore = QorLuaStackCheck::Restoring(L);
    Lua::lua_getglobal(L, "qor");
    const bool ok = Lua::lua_type(L, -1) == Lua::LUA_TTABLE && Lua::lua_getfield(L, -1, field) == Lua::LUA_TTABLE;
    // Looks for a real event first, so that a missing table is reported only when something is
    // lost.
    bool any = false;
    for (std::size_t slot = 0; slot < lists.slots() && !any; ++slot)
        any = lists.At(slot) != nullptr && !lists.At(slot)->second.empty();
    if (!ok && deliver && any) QorLogger::Error(Tags(), "qor.{0} is no table: events dropped", field);
    // When ok is set this is the absolute index of the field's table. It also serves as the level
    // to which the stack is cut back after each id.
    const int events = Lua::lua_gettop(L);
    for (std::size_t slot = 0; slot < lists.slots(); ++slot) {
        auto* entry = lists.At(slot);
        if (!entry || entry->second.empty()) continue;
        const int id = entry->first;
        auto& list = entry->second;
        if (ok && deliver) {
            Lua::lua_pushinteger(L, id);
            // An array that the script has not consumed yet is extended; a new one is made if the
            // id has none.
            if (Lua::lua_rawget(L, events) != Lua::LUA_TTABLE) {
                Lua::lua_pop(L, 1);
                Lua::lua_newtable(L);
            }
            const int array = Lua::lua_gettop(L);
            // A sparse table's border may lie past the indices the host can store at.
            const std::uint64_t length = Lua::lua_rawlen(L, array);
            // Subtracting from the limit avoids an overflow in the sum. With two events a length
            // of 2147483645 still passes, and the last event is stored at 2147483647.
            if (length > static_cast<std::uint64_t>(INT32_MAX) - list.size()) {
                QorLogger::Error(Tags(), "qor.{0}[{1}] has the length {2}: events dropped", field, id, length);
                Lua::lua_settop(L, events);
                continue;
            }
            int n = static_cast<int>(length);
            for (const auto& event : list) {
                event->ThreadedPushToLua(L);
                Lua::lua_settop(L, array + 1);  // one value per event, whatever it pushed
                Lua::lua_rawseti(L, array, ++n);
            }
            // Needed for a newly made array, which nothing refers to yet; for an existing one it
            // stores the same table again.
            Lua::lua_pushinteger(L, id);
            Lua::lua_pushvalue(L, array);
            Lua::lua_rawset(L, events);
            Lua::lua_settop(L, events);
        }
    }
    lists.Clear();
}

// When a mode test is set and answers false, the events are discarded. Without a test they are
// delivered.
void QorGuiManager::ThreadedPushGuiEventsToLua(lua_State* L) {
    PushEvents(L, "guiControlEvents", cachedGuiEvents_, !inInterfaceMode_ || inInterfaceMode_());
}

void QorGuiManager::ThreadedPushSendEventsToLua(lua_State* L) {
    PushEvents(L, "sendControlEvents", cachedSendEvents_, true);
}

// The keys of the table are the ids and the values don't matter. Each key is removed once handled,
// so the script's table ends up empty and can collect the next changes.
void QorGuiManager::ThreadedPopGuiDataFromLua(lua_State* L) {
    auto restore = QorLuaStackCheck::Restoring(L);
    Lua::lua_getglobal(L, "qor");
    if (Lua::lua_type(L, -1) == Lua::LUA_TTABLE && Lua::lua_getfield(L, -1, "dirtyGuiControlIds") == Lua::LUA_TTABLE) {
        const int dirty = Lua::lua_gettop(L);
        Lua::lua_pushnil(L);
        while (Lua::lua_next(L, dirty) != 0) {
            Lua::lua_pop(L, 1);
            int isnum = 0;
            const std::int64_t key = Lua::lua_tointegerx(L, -1, &isnum);
            // lua_tointegerx also converts numeric strings, hence the separate type test: the key
            // "7" is rejected, and so are 1.5 and numbers outside the range of int.
            if (!isnum || Lua::lua_type(L, -1) != Lua::LUA_TNUMBER || key < INT32_MIN || key > INT32_MAX) {
                QorLogger::Error(Tags(), "qor.dirtyGuiControlIds has a key that is no control id");
            } else if (QorGuiControl* control = GetControlById(static_cast<int>(key))) {
                ThreadedPopControlDataFromLua(L, *control);
            } else {
                // The control may be created before Update runs, so the id is kept for a second
                // lookup there.
                delayPopLuaDataControlIds_.Get(static_cast<int>(key));
            }
            // Brings the stack back to the key, which lua_next needs for the following step. Its
            // copy is used to set the entry to nil; Lua permits clearing existing fields during a
            // traversal, but not adding new ones.
            Lua::lua_settop(L, dirty + 1);
            Lua::lua_pushvalue(L, -1);
            Lua::lua_pushnil(L);
            Lua::lua_rawset(L, dirty);
        }
    }
}

// Has the control read its Lua table into a record and notes a pointer to that record for Update.
// If the control has no table to push, nothing is cached.
void QorGuiManager::ThreadedPopControlDataFromLua(lua_State* L, QorGuiControl& control) {
    auto restore = QorLuaStackCheck::Restoring(L);
    if (!control.PushTable(L)) return;
    QorGuiControlData& record = control.ThreadedPopFromLua(L);
    record.controlId = control.controlId();
    bool made = false;
    Record& cached = cachedLuaDatas_.Get(record.controlId, &made);
    if (!made) {
        QorLogger::Error(Tags(),
                         "ThreadedPopControlDataFromLua error: Control with id({0}) has been already processed this "
                         "frame",
                         record.controlId);
        // The first entry stays, and the cache refers to the control's record, not to a copy of
        // it.
        return;
    }
    cached = {engine::Handle<QorGuiControl>::Of(control), &record};
}

// The order matters: new controls are initialized first, then ids that were unknown during the pop
// are read, then the script data is applied, and finally the dirty controls are collected. Changes
// marked while data is applied are thus part of the same collection.
void QorGuiManager::Update(lua_State* L) {
    // Requests added while this runs are run too.
    for (std::size_t i = 0; i < createControlCompleteRequests_.size(); ++i)
        createControlCompleteRequests_[i]->ThreadedInitialize(L);
    createControlCompleteRequests_.clear();

    for (std::size_t slot = 0; slot < delayPopLuaDataControlIds_.slots(); ++slot) {
        const auto* entry = delayPopLuaDataControlIds_.At(slot);
        if (!entry) continue;
        const int id = entry->first;
        if (QorGuiControl* control = GetControlById(id))
            ThreadedPopControlDataFromLua(L, *control);
        else
            QorLogger::Error(Tags(), "ThreadedDelayPopGuiDataFromLua error: Control id(${0}) not exist", id);
    }
    delayPopLuaDataControlIds_.Clear();

    for (std::size_t slot = 0; slot < cachedLuaDatas_.slots(); ++slot) {
        auto* entry = cachedLuaDatas_.At(slot);
        if (!entry) continue;
        QorGuiControl* control = GetControlById(entry->first);
        // The id must still lead to the control that the record was read from; otherwise the
        // record is reported and skipped.
        if (control != nullptr && control == entry->second.control.get())
            control->SetLuaData(*entry->second.data);
        else
            QorLogger::Error(Tags(), "UpdateControlsFromLuaData error: Invalid control id({0})", entry->first);
    }
    cachedLuaDatas_.Clear();

    // An id marked while collecting is collected in the same walk.
    for (std::size_t slot = 0; slot < dirtyControlIds_.slots(); ++slot) {
        const auto* entry = dirtyControlIds_.At(slot);
        if (!entry) continue;
        // The id is copied because marking further controls below may make the map grow and move
        // its entries.
        const int id = entry->first;
        QorGuiControl* control = GetControlById(id);
        if (!control) {
            QorLogger::Error(Tags(), "GetCSharpDatas error: Invalid id({0})", id);
            continue;
        }
        QorGuiControlData& record = control->GetCsharpData();
        bool made = false;
        Record& cached = cachedCSharpDatas_.Get(id, &made);
        if (!made) {
            QorLogger::Error(Tags(), "GetCSharpDatas error: Control({0}) with id({1}) has been already processed",
                             control->gameObject().name(), id);
            continue;
        }
        // The cache points into the control's own record, which therefore has to stay in place
        // until ThreadedPushGuiDataToLua has read it. The handle lets that step notice a control
        // that is gone.
        cached = {engine::Handle<QorGuiControl>::Of(*control), &record};
    }
    dirtyControlIds_.Clear();
}

// Visits the controls currently marked dirty and leaves their marks in place, so Update still
// collects their data.
void QorGuiManager::ClearAllCachedEventsInControls() {
    for (std::size_t slot = 0; slot < dirtyControlIds_.slots(); ++slot)
        if (const auto* entry = dirtyControlIds_.At(slot))
            if (QorGuiControl* control = GetControlById(entry->first)) control->ClearCachedEvents();
}

// Get is used for its insertion: marking an id again keeps its one slot and its place in the
// order.
void QorGuiManager::AddDirtyControlId(int controlId) { dirtyControlIds_.Get(controlId); }

// Adds to what is already queued for the id, so the events of several calls keep the order in
// which they were added.
void QorGuiManager::Append(EventLists& lists, int controlId, QorGuiControlEvents events) {
    QorGuiControlEvents& list = lists.Get(controlId);
    for (auto& e : events) list.push_back(std::move(e));
}

void QorGuiManager::AddGuiEvents(int controlId, QorGuiControlEvents events) {
    Append(cachedGuiEvents_, controlId, std::move(events));
}

void QorGuiManager::AddSendEvents(int controlId, QorGuiControlEvents events) {
    Append(cachedSendEvents_, controlId, std::move(events));
}

}  // namespace qor
