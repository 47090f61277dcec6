#pragma once
// A control made of named child controls and prototypes, the base of windows.
// Registering its template gives the scripts one table tree: the composite's
// table with its named children in "controls" and its prototypes by name in
// "prefabs". An instance numbers its children right after itself, depth first.
#include <string>
#include <vector>

#include "gui/core/qor_gui_control.h"
#include "gui/core/qor_gui_template_parts.h"

namespace qor {

class QorGuiCompositeControl : public QorGuiControl, public IQorGuiSafeAreaHost {
public:
    static constexpr const char* kControlLabel = "control";
    static constexpr const char* kPrefabLabel = "prefab";

    // Designer fields; groups and the safe-area panel append to controlReferences
    // when the template loads.
    std::vector<QorGuiControlReference> controlReferences;
    std::vector<QorGuiControlReference> prefabReferences;
    // Further controls told when the composite is destroyed.
    std::vector<QorGuiControlReference> groupControlReferences;

    void RemapReferences(const engine::ObjectRemap& remap) override;
    std::string luaMetaTableName() const override { return "QorGuiCompositeControl"; }

    // Both checks (duplicate names, then missing controls) always run and log.
    bool CheckControlReferencesValid() const;
    bool CheckPrefabReferencesValid() const;
    // The control of the first reference with the name, or null.
    bool HasControlInReferences(const std::string& name, QorGuiControl*& existing) const;

    // The group's references join the named children, a clashing name excepted.
    void RegisterGroup(QorGuiGroupBase& group);
    // The panel joins as "cscSafeArea" unless a reference bears its object's name.
    void RegisterSafeArea(QorGuiSafeAreaPanelBase& panel) override;
    // Nested composites first, then the own prototypes load (unload) with this as parent.
    void RegisterPrefabs() { WalkPrefabs(true); }
    void UnregisterPrefabs() { WalkPrefabs(false); }

    void OnLoaded(QorGuiControl* parent) override;
    void OnUnload(QorGuiControl* parent) override;
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    virtual void ThreadedRegisterControls(lua_State* L,
                                          const std::vector<std::shared_ptr<QorGuiControlRegisterData>>& datas);
    virtual void ThreadedRegisterPrefabs(lua_State* L,
                                         const std::vector<std::shared_ptr<QorGuiControlRegisterData>>& datas);
    // Empty when either reference list is invalid.
    std::shared_ptr<QorGuiControlRegisterData> GetRegisterData() override;
    void Initialize(int& controlId) override;

protected:
    QorGuiCompositeControl() = default;
    QorGuiCompositeControl(const QorGuiCompositeControl& other);
    void OnDestroyed() override;

private:
    // Controls of a template reach the manager through the composite above them.
    void AdoptManager(QorGuiControl& child) const;
    void WalkPrefabs(bool load);
    bool CheckReferences(const std::vector<QorGuiControlReference>& references, const char* label) const;
};

}  // namespace qor
