/*
 * Manages a control that owns named child controls and named prototypes, and carries loading,
 * script registration, initialisation and termination down to them. Registration has two steps:
 * GetRegisterData gathers a tree of data, then ThreadedRegister writes that tree into Lua tables,
 * pairing data with references by index. The reference lists must therefore keep their order
 * between the two steps. Groups and safe-area panels add to the control list, and have to do so
 * before Initialize for their controls to be included. Most walks first check the lists for
 * repeated names and null controls.
 */
#include "gui/core/qor_gui_composite_control.h"

#include <algorithm>

#include "foundation/log/qor_logger.h"
#include "platform/engine/base/engine_log.h"
#include "script/qor_lua_lib.h"

namespace qor {

using Lua = QorLuaLib;

namespace {

const QorLogTags kTags{"QOR", "Gui"};

// A null control gives an empty name, so a message can still be built for it.
std::string ControlName(const engine::Handle<QorGuiControl>& control) {
    return control ? control->gameObject().name() : std::string();
}

}  // namespace

QorGuiCompositeControl::QorGuiCompositeControl(const QorGuiCompositeControl& other)
    : QorGuiControl(other),
      controlReferences(other.controlReferences),
      prefabReferences(other.prefabReferences),
      groupControlReferences(other.groupControlReferences) {}

void QorGuiCompositeControl::RemapReferences(const engine::ObjectRemap& remap) {
    QorGuiControl::RemapReferences(remap);
    // Prototypes are templates of their own and stay pointed at the originals.
    for (auto& reference : controlReferences) remap(reference.control);
    for (auto& reference : groupControlReferences) remap(reference.control);
}

// Logs all repeated names in one message but only the first null control; either makes the result
// false, and an empty list passes. For the names a, b, a, a, the first a finds a later match and
// is recorded, b finds none, and the other two are skipped as already recorded, so the message
// lists a once.
bool QorGuiCompositeControl::CheckReferences(const std::vector<QorGuiControlReference>& references,
                                             const char* label) const {
    const std::string name = gameObject().name();
    // Each repeated name once, in the order of its first appearance.
    std::vector<std::string> duplicated;
    for (std::size_t i = 0; i < references.size(); ++i) {
        const std::string& n = references[i].name;
        if (std::find(duplicated.begin(), duplicated.end(), n) != duplicated.end()) continue;
        const auto later = std::find_if(references.begin() + static_cast<std::ptrdiff_t>(i) + 1, references.end(),
                                        [&](const QorGuiControlReference& r) { return r.name == n; });
        if (later != references.end()) duplicated.push_back(n);
    }
    bool valid = true;
    if (!duplicated.empty()) {
        std::string names;
        for (const auto& n : duplicated) names += (names.empty() ? "" : ",") + n;
        QorLogger::Error(kTags, "UI[" + name + "] contain duplicate names in " + label + " references: " + names);
        valid = false;
    }
    for (const auto& reference : references) {
        if (reference.control) continue;
        QorLogger::Error(kTags, "UI[" + name + "] " + label + " reference(" + reference.name + ") is null.");
        valid = false;
        break;
    }
    return valid;
}

bool QorGuiCompositeControl::CheckControlReferencesValid() const {
    return CheckReferences(controlReferences, kControlLabel);
}

bool QorGuiCompositeControl::CheckPrefabReferencesValid() const {
    return CheckReferences(prefabReferences, kPrefabLabel);
}

// True means the name is taken, even by a reference whose control is null, so callers must test
// `existing` before using it.
bool QorGuiCompositeControl::HasControlInReferences(const std::string& name, QorGuiControl*& existing) const {
    for (const auto& reference : controlReferences) {
        if (reference.name != name) continue;
        existing = reference.control.get();
        return true;
    }
    existing = nullptr;
    return false;
}

void QorGuiCompositeControl::RegisterGroup(QorGuiGroupBase& group) {
    for (const auto& reference : group.references()) {
        QorGuiControl* existing = nullptr;
        if (HasControlInReferences(reference.name, existing)) {
            engine::LogError("Register group found same name control on " + gameObject().name() + ". Group name is " +
                                 group.gameObject().name() + ", conflict name is '" + reference.name +
                                 "', conflict control is " + ControlName(reference.control) + " and " +
                                 (existing ? existing->gameObject().name() : std::string()),
                             this);
            continue;
        }
        // An accepted reference counts in the next lookup, so a name repeated within the group is
        // refused too and its first holder keeps it.
        controlReferences.push_back(reference);
    }
}

void QorGuiCompositeControl::RegisterSafeArea(QorGuiSafeAreaPanelBase& panel) {
    const std::string panelName = panel.gameObject().name();
    QorGuiControl* existing = nullptr;
    if (HasControlInReferences(panelName, existing)) {
        engine::LogError("Register group found same name control on " + gameObject().name() + ". conflict name is '" +
                             panelName + "', conflict control is " + panelName + " and " +
                             (existing ? existing->gameObject().name() : std::string()),
                         this);
        return;
    }
    controlReferences.push_back({"cscSafeArea", engine::Handle<QorGuiControl>::Of(panel)});
}

void QorGuiCompositeControl::AdoptManager(QorGuiControl& child) const {
    // A child that already has a manager keeps it.
    if (child.manager() == nullptr) child.SetManager(manager());
}

// Works depth first: nested composites handle their prototypes before this one handles its own. A
// bad control list skips only the nested walk and a bad prototype list only this level's calls, so
// neither blocks the other.
void QorGuiCompositeControl::WalkPrefabs(bool load) {
    if (CheckControlReferencesValid())
        for (const auto& reference : controlReferences)
            if (auto* composite = dynamic_cast<QorGuiCompositeControl*>(reference.control.get())) {
                // The manager is handed over before recursing, so that deeper levels can inherit
                // it from this child.
                AdoptManager(*composite);
                composite->WalkPrefabs(load);
            }
    if (!CheckPrefabReferencesValid()) return;
    for (const auto& reference : prefabReferences) {
        AdoptManager(*reference.control);
        if (load)
            reference.control->OnLoaded(this);
        else
            reference.control->OnUnload(this);
    }
}

void QorGuiCompositeControl::OnLoaded(QorGuiControl* parent) {
    QorGuiControl::OnLoaded(parent);
    RegisterPrefabs();
}

void QorGuiCompositeControl::OnUnload(QorGuiControl* parent) {
    QorGuiControl::OnUnload(parent);
    UnregisterPrefabs();
}

void QorGuiCompositeControl::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                              const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    QorGuiControl::ThreadedRegister(L, objectId, prototypeId, data);
    // The base call leaves this control's table on top of the stack, where both helpers expect it
    // and leave it.
    ThreadedRegisterControls(L, data.controlDatas);
    ThreadedRegisterPrefabs(L, data.prefabDatas);
}

void QorGuiCompositeControl::ThreadedRegisterControls(
    lua_State* L, const std::vector<std::shared_ptr<QorGuiControlRegisterData>>& datas) {
    QorLuaStackCheck check(L);
    if (!CheckControlReferencesValid()) return;
    Lua::lua_getfield(L, -1, "controls");
    if (Lua::lua_type(L, -1) != Lua::LUA_TTABLE) {
        Lua::lua_pop(L, 1);
        return;
    }
    // The shorter list ends the loop. Lua arrays start at 1, so reference 0 lands in controls[1];
    // a null data entry leaves its slot alone instead of shifting the later ones.
    for (std::size_t i = 0; i < controlReferences.size() && i < datas.size(); ++i) {
        if (!datas[i]) continue;
        controlReferences[i].control->ThreadedRegister(L, QorUnityObjectId{}, -1, *datas[i]);
        Lua::lua_rawseti(L, -2, static_cast<int>(i) + 1);
    }
    Lua::lua_pop(L, 1);
}

void QorGuiCompositeControl::ThreadedRegisterPrefabs(
    lua_State* L, const std::vector<std::shared_ptr<QorGuiControlRegisterData>>& datas) {
    QorLuaStackCheck check(L);
    if (!CheckPrefabReferencesValid()) return;
    Lua::lua_newtable(L);
    for (std::size_t i = 0; i < prefabReferences.size() && i < datas.size(); ++i) {
        if (!datas[i]) continue;
        QorGuiControl& prefab = *prefabReferences[i].control;
        // Without a manager there is no id to look up, so the prototype gets -1, the value child
        // controls are also registered with.
        const int prototypeId = manager() ? manager()->GetPrototypeId(prefab) : -1;
        prefab.ThreadedRegister(L, QorUnityObjectId{}, prototypeId, *datas[i]);
        // Prototypes are keyed by name, unlike the numbered controls; the check above ensures that
        // none overwrites another.
        Lua::lua_setfield(L, -2, prefabReferences[i].name.c_str());
    }
    // With the new table on top, -2 is the control's own table; the call pops the new one and
    // restores the stack height.
    Lua::lua_setfield(L, -2, "prefabs");
}

std::shared_ptr<QorGuiControlRegisterData> QorGuiCompositeControl::GetRegisterData() {
    // Both lists are checked (and logged) before either result counts.
    const bool controlsValid = CheckControlReferencesValid();
    const bool prefabsValid = CheckPrefabReferencesValid();
    // An invalid list yields bare data without children or prototypes, not a partial set.
    if (!controlsValid || !prefabsValid) return std::make_shared<QorGuiControlRegisterData>();
    auto data = QorGuiControl::GetRegisterData();
    for (const auto& reference : controlReferences) {
        auto child = reference.control->GetRegisterData();
        child->name = reference.name;
        data->controlDatas.push_back(std::move(child));
    }
    for (const auto& reference : prefabReferences) {
        auto prefab = reference.control->GetRegisterData();
        prefab->name = reference.name;
        data->prefabDatas.push_back(std::move(prefab));
    }
    return data;
}

void QorGuiCompositeControl::Initialize(int& controlId) {
    if (initialized()) {
        QorGuiControl::Initialize(controlId);  // logs the second call
        return;
    }
    // The result is not used: the check only logs here, null references are skipped below and the
    // remaining controls are still initialised.
    CheckControlReferencesValid();
    QorGuiControl::Initialize(controlId);
    for (const auto& reference : controlReferences)
        if (reference.control) AddControl(*reference.control);
    for (QorGuiControl* child : controls()) {
        // Parent and manager are set before the child's Initialize, so a nested composite can pass
        // the manager on to its own children. The id counter is passed by reference through the
        // whole tree, so an advance made in one child carries over to the next.
        child->SetParent(this);
        AdoptManager(*child);
        child->Initialize(controlId);
    }
}

void QorGuiCompositeControl::OnDestroyed() {
    QorGuiControl::OnDestroyed();
    // Controls of both lists are told after the base has finished; prototypes get no call here.
    for (const auto& reference : controlReferences)
        if (reference.control) reference.control->OnTerminated();
    for (const auto& reference : groupControlReferences)
        if (reference.control) reference.control->OnTerminated();
}

}  // namespace qor
