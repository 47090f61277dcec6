/*
 * Ties a program object to its Lua table through two keys: the control id, by which the manager
 * finds the object, and a registry reference to the table. ThreadedRegister builds a template's
 * table, Initialize claims the id, and ThreadedInitialize then walks the script's "controls" and
 * binds each child by the id its table carries. From then on events gather in two queues, a dirty
 * mark reports the id to the manager, and GetCsharpData hands the queues over. The logical parent
 * and child links are separate from the engine's object tree.
 */
#include "gui/core/qor_gui_control.h"

#include <algorithm>

#include "foundation/log/qor_logger.h"
#include "foundation/util/format.h"
#include "gui/core/qor_gui_control_events.h"
#include "gui/core/qor_gui_template_parts.h"
#include "platform/engine/base/engine_log.h"
#include "script/qor_lua_lib.h"

namespace qor {

using Lua = QorLuaLib;

namespace {

std::string NameOf(const QorGuiControl* control) { return control ? control->gameObject().name() : std::string(); }

// The table at `index` read as a control id; nullopt (logged, naming the control
// `owner()` names) when it is no integer. The name is only made for the message:
// ids are read for every control pushed or popped in every step.
template <class Owner>
std::optional<std::int64_t> ReadControlId(lua_State* L, int index, Owner&& owner) {
    QorLuaStackCheck check(L);
    // The index is used before anything is pushed, so a relative one such as -1 works too.
    Lua::lua_getfield(L, index, "controlId");
    int isnum = 0;
    const std::int64_t id = Lua::lua_tointegerx(L, -1, &isnum);
    const int type = Lua::lua_type(L, -1);
    Lua::lua_pop(L, 1);
    // lua_tointegerx also converts strings, so the type is tested as well: 7 passes, while "7" and
    // 1.5 are refused.
    if (!isnum || type != Lua::LUA_TNUMBER) {
        QorLogger::Error({"QOR", "Gui"}, "Control '{0}' has a \"controlId\" of type {1}", owner(),
                         Lua::lua_typename(L, type));
        return std::nullopt;
    }
    return id;
}

std::string ReadName(lua_State* L, int index) {
    QorLuaStackCheck check(L);
    Lua::lua_getfield(L, index, "name");
    // A missing or non-string name reads as empty, which lets the callers' messages go ahead.
    std::string name = Lua::lua_type(L, -1) == Lua::LUA_TSTRING ? Lua::lua_tostring(L, -1).value_or("") : "";
    Lua::lua_pop(L, 1);
    return name;
}

}  // namespace

void QorGuiControl::RemapReferences(const engine::ObjectRemap& remap) {
    remap(hint.existingObject);
    remap(hint.templateObject);
}

// controlId_ and luaRef_ stay at -1 because both belong to the source, and sharing them would let
// two objects answer for one table. The manager is carried over, and InitializeAsCopy does nothing
// without it.
QorGuiControl::QorGuiControl(const QorGuiControl& other)
    : UIBehaviour(other),
      searchId(other.searchId),
      indexNumber(other.indexNumber),
      active(other.active),
      onShowSoundEvents(other.onShowSoundEvents),
      onHideSoundEvents(other.onHideSoundEvents),
      customSoundEvents(other.customSoundEvents),
      onShowAnimation(other.onShowAnimation),
      onHideAnimation(other.onHideAnimation),
      onEnterAnimation(other.onEnterAnimation),
      onExitAnimation(other.onExitAnimation),
      commonAnimations(other.commonAnimations),
      hint(other.hint),
      manager_(other.manager_),
      showHint_(other.showHint_) {}

std::string QorGuiControl::ObjectName() const { return gameObject().name(); }

bool QorGuiControl::PushTable(lua_State* L) const {
    QorLuaStackCheck check(L, 1);
    // After a true result the caller has to pop the table.
    if (luaRef_ != -1 && Lua::lua_rawgeti(L, Lua::LUA_REGISTRYINDEX, luaRef_) == Lua::LUA_TTABLE) return true;
    if (luaRef_ != -1) Lua::lua_pop(L, 1);
    QorLogger::Error({"QOR", "Gui"}, "Control({0}) has no control table", controlId_);
    check.Restore();
    return false;
}

void QorGuiControl::AddControl(QorGuiControl& control) {
    // The list holds plain pointers and takes no ownership.
    controls_.push_back(&control);
    control.parent_ = this;
}

void QorGuiControl::RemoveControl(QorGuiControl& control) {
    auto it = std::find(controls_.begin(), controls_.end(), &control);
    if (it != controls_.end()) controls_.erase(it);
    control.parent_ = nullptr;
}

QorGuiControl* QorGuiControl::GetControl(int index) const {
    // The bound comes from the virtual controlCount(), the element from controls_. A class that
    // reports a larger count has to override this method as well.
    if (index < 0 || index >= controlCount()) {
        engine::LogError(Format("Get control failed: invalid index({0})", index), this);
        return nullptr;
    }
    return controls_[static_cast<std::size_t>(index)];
}

void QorGuiControl::Queue(QorGuiControlEvents& queue, std::shared_ptr<IQorGuiControlEvent> event) {
    if (!event) return;
    // Events match by type() alone: queueing A, B and then a newer A leaves the newer A, then B.
    auto same = std::find_if(queue.begin(), queue.end(), [&](const auto& e) { return e->type() == event->type(); });
    if (same != queue.end())
        *same = std::move(event);
    else
        queue.push_back(std::move(event));
}

void QorGuiControl::AddGuiEvent(std::shared_ptr<IQorGuiControlEvent> event) {
    Queue(cachedEvents_, std::move(event));
    // The event waits in the queue until GetCsharpData collects it; the dirty mark only reports
    // the id. On a control that SetDataDirty passes over, the event is queued all the same.
    SetDataDirty();
}

void QorGuiControl::AddSendEvent(std::shared_ptr<IQorGuiControlEvent> event) {
    Queue(cacheSendevents_, std::move(event));
    SetDataDirty();
}

std::vector<QorGuiControl*> QorGuiControl::GetDetachedChildControls() const {
    std::vector<QorGuiControl*> detached;
    // Depth first, children in order, as the recursive walk would list them.
    std::vector<std::pair<const QorGuiControl*, std::size_t>> stack{{this, 0}};
    while (!stack.empty()) {
        auto& [parent, next] = stack.back();
        if (next == parent->controls_.size()) {
            stack.pop_back();
            continue;
        }
        // The index advances before emplace_back below, which may reallocate the stack and leave
        // parent and next dangling.
        QorGuiControl* child = parent->controls_[next++];
        // Each child is compared with its direct logical parent, not with the starting control. A
        // detached child is listed but not entered, so its own children don't appear.
        if (child->transform().IsChildOf(parent->transform()))
            stack.emplace_back(child, 0);
        else
            detached.push_back(child);
    }
    return detached;
}

void QorGuiControl::OnClickSpace() { AddGuiEvent(std::make_shared<QorGuiControlClickSpaceEvent>()); }

void QorGuiControl::SendGuiLinkEvent(const std::string& link) {
    auto event = std::make_shared<QorGuiControlLinkClickEvent>();
    event->rawLink = link;
    AddGuiEvent(std::move(event));
}

void QorGuiControl::AddNameEvent(const std::string& name) {
    AddSendEvent(std::make_shared<QorGuiControlNameEvent>(name));
}

namespace {

// Components of the kind on active objects of the tree, parents before children.
template <class T>
void CollectActive(engine::Transform& t, std::vector<T*>& out) {
    // An inactive object ends the walk for its whole branch, since nothing below it can be active
    // in the hierarchy.
    if (!t.gameObject().activeInHierarchy()) return;
    for (const auto& c : t.gameObject().GetComponents<T>()) out.push_back(c.get());
    for (engine::Transform* child : t.children()) CollectActive(*child, out);
}

}  // namespace

void QorGuiControl::OnLoaded(QorGuiControl*) {
    std::vector<QorGuiGroupBase*> groups;
    CollectActive(transform(), groups);
    for (QorGuiGroupBase* group : groups) group->Register();
    std::vector<QorGuiSafeAreaPanelBase*> panels;
    CollectActive(transform(), panels);
    if (!panels.empty()) panels.front()->Register();
    // The prototype registers last, when the groups and the panel have already made their
    // additions to it.
    if (manager_) manager_->RegisterPrototype(*this);
}

void QorGuiControl::OnUnload(QorGuiControl*) {
    if (manager_) manager_->UnregisterPrototype(*this);
}

// Builds the table from the outside in and leaves it on top, so an override can call this first
// and then add fields of its own. The name is taken from data, not from the engine object.
// "status" and "searchId" are not set here; ThreadedInitialize writes them.
void QorGuiControl::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                     const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    // The 16 only reserves room for named fields; the table can grow past it.
    Lua::lua_createtable(L, 0, 16);
    Lua::lua_pushstring(L, data.name);
    Lua::lua_setfield(L, -2, "name");
    Lua::lua_pushboolean(L, 1);
    Lua::lua_setfield(L, -2, "active");
    Lua::lua_newtable(L);
    Lua::lua_setfield(L, -2, "customData");
    Lua::lua_pushboolean(L, 0);
    Lua::lua_setfield(L, -2, "hintActive");
    // With an invalid id the field is left out, so scripts read nil.
    if (objectId.valid()) {
        Lua::qor_lua_pushunityobject(L, objectId.id, QorUnityObjectId::INVALID_ID);
        Lua::lua_setfield(L, -2, "objectId");
    }
    Lua::lua_pushinteger(L, prototypeId);
    Lua::lua_setfield(L, -2, "prototypeId");
    Lua::lua_newtable(L);
    Lua::lua_setfield(L, -2, "eventListeners");
    Lua::lua_newtable(L);
    Lua::lua_setfield(L, -2, "controls");

    PublishAnimations(L);
    Lua::lua_newtable(L);
    // The outer key is the designer's name, while the inner "name" holds the event: {name "open",
    // event "Play_X", eventId 5} becomes customSoundEvents.open = {name = "Play_X", id = 5}. Of
    // two entries with the same name, the later one wins.
    for (const auto& sound : customSoundEvents) {
        Lua::lua_createtable(L, 0, 2);
        Lua::lua_pushstring(L, sound.event);
        Lua::lua_setfield(L, -2, "name");
        Lua::lua_pushinteger(L, sound.eventId);
        Lua::lua_setfield(L, -2, "id");
        Lua::lua_setfield(L, -2, sound.name.c_str());
    }
    Lua::lua_setfield(L, -2, "customSoundEvents");

    const std::string meta = luaMetaTableName();
    // lua_getglobal pushes a value even when it finds nil. One branch pops it and the other hands
    // it to lua_setmetatable, so the new table is on top either way. A missing metatable is logged
    // and the control goes on without one.
    if (Lua::lua_getglobal(L, meta.c_str()) == Lua::LUA_TNIL) {
        QorLogger::Error({"QOR", "Gui"},
                         "Control metatable '" + meta + "' for control '" + data.name + "' cannot be found");
        Lua::lua_pop(L, 1);
    } else {
        Lua::lua_setmetatable(L, -2);
    }
}

std::shared_ptr<QorGuiControlRegisterData> QorGuiControl::GetRegisterData() {
    auto data = std::make_shared<QorGuiControlRegisterData>();
    data->name = ObjectName();
    data->searchId = searchId;
    return data;
}

void QorGuiControl::Initialize(int& controlId) {
    if (initialized_) {
        engine::LogError("Initialize control(" + ObjectName() + ") multiple times. Parent is " + NameOf(parent_), this);
        return;
    }
    // The counter advances even if the id is refused. With the counter at 7 and 7 already taken,
    // this control stays at -1 and the next one tries 8.
    const int id = controlId++;
    // A taken id stays with its holder; this control then has none and unregisters nothing.
    if (manager_ && manager_->RegisterControl(id, *this)) controlId_ = id;
    active = true;
    status_ = Status::NewCreated;
    // Set even when no id was obtained, so a second call is still refused.
    initialized_ = true;
}

void QorGuiControl::Uninitialize() {
    if (!initialized_) {
        engine::LogError("Uninitialize control(" + ObjectName() + ") multiple times. Parent is " + NameOf(parent_),
                         this);
        return;
    }
    // A control that never got its id skips this, which keeps the real holder registered.
    if (controlId_ != InvalidControlId && manager_) manager_->UnregisterControl(controlId_, *this);
    controlId_ = InvalidControlId;
    initialized_ = false;
    copy_ = false;
    // Children pass through the same check: one that is not initialized logs an error, and its own
    // subtree is not visited.
    for (QorGuiControl* child : controls_) child->Uninitialize();
}

// Needs Initialize to have run and luaRef_ to be set, which for a child is done by its parent's
// walk below. Binding goes by the ids in the script's tables, not by controls_.
void QorGuiControl::ThreadedInitialize(lua_State* L) {
    // Some returns below leave tables on the stack, and this guard takes them off again.
    auto restore = QorLuaStackCheck::Restoring(L);
    if (!initialized_ || !PushTable(L)) return;
    const int table = Lua::lua_gettop(L);
    status_ = Status::Updating;
    Lua::lua_pushinteger(L, static_cast<int>(Status::Updating));
    Lua::lua_setfield(L, table, "status");
    Lua::lua_pushstring(L, searchId);
    Lua::lua_setfield(L, table, "searchId");

    Lua::lua_getfield(L, table, "controls");
    if (Lua::lua_type(L, -1) != Lua::LUA_TTABLE) {
        QorLogger::Error({"QOR", "Gui"}, "Control({0}) has \"controls\" of type {1}", controlId_,
                         Lua::lua_typename(L, Lua::lua_type(L, -1)));
        return;
    }
    const int children = Lua::lua_gettop(L);
    bindingChildren_ = true;
    // Clears the mark on every way out of the scope; a mark left behind would make a later walk
    // mistake this control for part of a cycle.
    struct Unmark {
        bool& flag;
        ~Unmark() { flag = false; }
    } unmark{bindingChildren_};
    // lua_next needs the previous key on top, so every path through the loop pops the value and
    // nothing else.
    Lua::lua_pushnil(L);
    while (Lua::lua_next(L, children) != 0) {
        if (Lua::lua_type(L, -1) != Lua::LUA_TTABLE) {
            QorLogger::Error({"QOR", "Gui"}, "Control({0}) has a child entry of type {1}", controlId_,
                             Lua::lua_typename(L, Lua::lua_type(L, -1)));
            Lua::lua_pop(L, 1);
            continue;
        }
        const int entry = Lua::lua_gettop(L);
        const std::string name = ReadName(L, entry);
        const auto id = ReadControlId(L, entry, [&] { return name; });
        if (!id) {
            Lua::lua_pop(L, 1);
            continue;
        }
        if (*id < 0) {
            engine::LogError(Format("Invalid controlId({0}) when control({1}) initiling.", *id, name), this);
            Lua::lua_pop(L, 1);
            continue;
        }
        // Ids beyond the int range are not looked up, because the cast could land on another
        // control: 4294967297 would become 1. An id that no control holds is passed over without a
        // message.
        QorGuiControl* child = manager_ && *id <= INT32_MAX ? manager_->FindControl(static_cast<int>(*id)) : nullptr;
        if (!child) {
            Lua::lua_pop(L, 1);
            continue;
        }
        // A table that lists itself, or an ancestor of the walk, would recurse without end.
        if (child->bindingChildren_) {
            // If A lists B and B lists A, A is still marked while B is walked. The entry for A is
            // refused there, and B stays bound.
            QorLogger::Error({"QOR", "Gui"},
                             "Control({0}) lists control({1}) in its \"controls\", which already holds it; the cycle "
                             "is refused",
                             controlId_, child->controlId_);
            Lua::lua_pop(L, 1);
            continue;
        }
        // CreateRef consumes this copy, leaving the entry itself for the pop below.
        Lua::lua_pushvalue(L, entry);
        const int ref = Lua::CreateRef(L);
        // A child bound earlier gives its old reference back; otherwise the registry would keep
        // the old table alive.
        if (child->luaRef_ != -1) Lua::ReleaseRef(L, child->luaRef_);
        child->luaRef_ = ref;
        Lua::lua_pop(L, 1);
        child->ThreadedInitialize(L);
    }
}

void QorGuiControl::ThreadedPushToLua(lua_State* L, QorGuiControlData& data) {
    QorLuaStackCheck check(L);
    if (PushTable(L)) {
        const int table = Lua::lua_gettop(L);
        const auto id = ReadControlId(L, table, [&] { return ReadName(L, table); });
        // A mismatch is only reported: neither id is changed, and the per-frame data is cleared
        // below in any case, even without a table.
        if (id && *id != controlId_)
            engine::LogError(Format("ControlId mismatch when pushing data to lua. {0}: {1} => {2}", ReadName(L, table),
                                    controlId_, *id),
                             this);
        Lua::lua_pop(L, 1);
    }
    data.ClearPerFrameData();
}

QorGuiControlData& QorGuiControl::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    QorGuiControlData& data = luaData();
    const auto id = ReadControlId(L, -1, [&] { return ObjectName(); });
    // The range is tested before the cast, so an unreadable id and one too large for int both end
    // as -1.
    data.controlId = id && *id >= INT32_MIN && *id <= INT32_MAX ? static_cast<int>(*id) : InvalidControlId;
    // Scripts control the hint only where the designer turned it on. A missing field counts as
    // false and hides it, while the number 0 is true in Lua.
    if (hint.show) {
        Lua::lua_getfield(L, -1, "hintActive");
        const bool value = Lua::lua_toboolean(L, -1) != 0;
        Lua::lua_pop(L, 1);
        SetShowHint(value);
    }
    return data;
}

void QorGuiControl::SetLuaData(QorGuiControlData& data) { data.ClearPerFrameData(); }

QorGuiControlData& QorGuiControl::GetCsharpData() {
    if (manager_ && !cachedEvents_.empty()) manager_->AddGuiEvents(controlId_, std::move(cachedEvents_));
    // A moved-from queue has no guaranteed content, so it is emptied explicitly. With no manager
    // this also drops the events.
    cachedEvents_.clear();
    if (manager_ && !cacheSendevents_.empty()) manager_->AddSendEvents(controlId_, std::move(cacheSendevents_));
    cacheSendevents_.clear();
    return csharpData();
}

void QorGuiControl::InitializeAsCopy() {
    if (manager_ == nullptr || initialized_) return;
    // Initialize advances only this local variable; the next copy asks the manager for an id
    // again.
    int id = manager_->TakeCopyControlId();
    if (id == InvalidControlId) return;
    // Set before Initialize, so the control already counts as a copy when the manager registers
    // it.
    copy_ = true;
    Initialize(id);
}

void QorGuiControl::SetDataDirty() {
    // A copy has no table to push to.
    if (controlId_ != InvalidControlId && initialized_ && !copy_ && manager_) manager_->AddDirtyControlId(controlId_);
}

void QorGuiControl::SetTreeManager(engine::Transform& root, IQorGuiControlHost* manager,
                                   const IQorGuiControlHost* from) {
    // The filter judges each control by itself and never cuts the walk short: controls of another
    // manager are left alone, but the objects below them are still visited. The walk follows
    // engine objects, so logical children placed elsewhere are not reached.
    for (const auto& control : root.gameObject().GetComponents<QorGuiControl>()) {
        if (from == nullptr || control->manager() == from) control->SetManager(manager);
    }
    for (engine::Transform* child : root.children()) SetTreeManager(*child, manager, from);
}

}  // namespace qor
