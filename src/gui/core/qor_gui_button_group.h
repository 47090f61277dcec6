#pragma once
// Makes a set of buttons behave like tabs: at most one member is selected, and
// selecting one deselects the previous one. Members are matched by control id.
#include <memory>
#include <vector>

#include "gui/core/qor_gui_button.h"

namespace qor {

class QorGuiButtonGroup : public QorGuiControl {
public:
    QorGuiButtonGroup() = default;
    QorGuiButtonGroup(const QorGuiButtonGroup& other)
        : QorGuiControl(other), disableAutoSelect(other.disableAutoSelect), buttons(other.buttons) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorGuiButtonGroup>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;
    std::string luaMetaTableName() const override { return "QorGuiButtonGroup"; }

    // Designer: selections made by the event system (focus, navigation, pointer) are ignored.
    bool disableAutoSelect = false;
    // Designer: the initial members; then the membership list.
    std::vector<engine::Handle<QorGuiButton>> buttons;

    void AddButton(QorGuiButton& button);
    void RemoveButton(QorGuiButton& button);
    void Clear();
    // The first live member with the control id, or null.
    QorGuiButton* GetButton(int controlId) const;
    void SetSelected(QorGuiButton& button);
    void SetSelectedByIndex(int index);
    void SetButtonUnselect();
    void CommandSelect(QorGuiButton& button);
    void OnButtonSelect(QorGuiButton& button);
    void OnButtonDeselect(QorGuiButton&) {}
    // The selected member, or null.
    QorGuiButton* currentSelected() const { return currentSelected_.get(); }
    // A member being destroyed leaves the list, and the selection when it held it.
    void OnButtonDestroyed(QorGuiButton& button);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    // Members and group hold each other; the one destroyed first lets go of the other.
    void OnDestroyed() override;

private:
    void DeselectCurrent();

    engine::Handle<QorGuiButton> currentSelected_;
};

}  // namespace qor
