#pragma once
// Parts of a control template that join the composite around them when the
// template loads (QorGuiControl::OnLoaded): groups of named control references
// and the safe-area panel. The parts themselves live with the other controls;
// the composites answer through the two host interfaces.
#include <string>
#include <vector>

#include "gui/core/qor_gui_control.h"
#include "gui/toolkit/events/ui_behaviour.h"
#include "platform/engine/core/game_object.h"

namespace qor {

// A named control of a template, as composites and groups list them.
struct QorGuiControlReference {
    std::string name;
    engine::Handle<QorGuiControl> control;
};

class QorGuiGroupBase : public UIBehaviour {
public:
    // Once per group; later calls do nothing.
    virtual void Register() = 0;
    // The named controls the group hands to its host; valid while the group lives.
    virtual const std::vector<QorGuiControlReference>& references() const = 0;

protected:
    QorGuiGroupBase() = default;
    QorGuiGroupBase(const QorGuiGroupBase& other) : UIBehaviour(other) {}
};

class QorGuiSafeAreaPanelBase : public QorGuiControl {
public:
    // Once per panel; later calls do nothing.
    virtual void Register() = 0;

protected:
    QorGuiSafeAreaPanelBase() = default;
    QorGuiSafeAreaPanelBase(const QorGuiSafeAreaPanelBase& other) : QorGuiControl(other) {}
};

// A control that takes groups' references as its own named children (the custom
// controls; plain composites are passed over).
class IQorGuiGroupHost {
public:
    virtual ~IQorGuiGroupHost() = default;
    virtual void RegisterGroup(QorGuiGroupBase& group) = 0;
};

// A composite that takes a safe-area panel as its child "cscSafeArea".
class IQorGuiSafeAreaHost {
public:
    virtual ~IQorGuiSafeAreaHost() = default;
    virtual void RegisterSafeArea(QorGuiSafeAreaPanelBase& panel) = 0;
};

// The first live component of the object that is an I, or null; valid while it lives.
template <class I>
I* FindGuiHost(const engine::GameObject& object) {
    for (const auto& component : object.components())
        if (auto* host = dynamic_cast<I*>(component.get())) return host;
    return nullptr;
}

}  // namespace qor
