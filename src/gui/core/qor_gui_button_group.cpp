/*
 * Keeps one current button among a list of members and moves the selected look between them.
 * Requests by button, by index or from the event system all end in CommandSelect, which clears the
 * old look, sets the new one and records it. It drives the buttons through their SetSelected,
 * which does not call back into the group. Each member also holds a handle to the group, so
 * joining, leaving and destruction update both sides.
 */
#include "gui/core/qor_gui_button_group.h"

#include <algorithm>

#include "foundation/util/format.h"
#include "platform/engine/base/engine_log.h"

namespace qor {

namespace {

std::string Prefix(const QorGuiButtonGroup& group) { return "ButtonGroup(" + group.gameObject().name() + "): "; }

}  // namespace

void QorGuiButtonGroup::RemapReferences(const engine::ObjectRemap& remap) {
    QorGuiControl::RemapReferences(remap);
    for (auto& button : buttons) remap(button);
}

void QorGuiButtonGroup::OnCreated() {
    QorGuiControl::OnCreated();
    for (const auto& button : buttons)
        if (button) button->SetGroup(this);
}

void QorGuiButtonGroup::OnEnabled() {
    QorGuiControl::OnEnabled();
    // The selected look survives the group being hidden and shown.
    if (QorGuiButton* current = currentSelected()) CommandSelect(*current);
}

void QorGuiButtonGroup::OnDestroyed() {
    // A button that has since joined another group keeps that one.
    for (const auto& button : buttons)
        if (button && button->group() == this) button->SetGroup(nullptr);
    buttons.clear();
    currentSelected_ = nullptr;
    QorGuiControl::OnDestroyed();
}

QorGuiButton* QorGuiButtonGroup::GetButton(int controlId) const {
    for (const auto& button : buttons)
        if (button && button->controlId() == controlId) return button.get();
    return nullptr;
}

void QorGuiButtonGroup::AddButton(QorGuiButton& button) {
    // Membership goes by control id, so a different button with an id already present is refused
    // as well.
    if (GetButton(button.controlId())) {
        engine::LogWarning(Prefix(*this) + "Trying to add dup button(" + button.gameObject().name() + ")");
        return;
    }
    buttons.push_back(engine::Handle<QorGuiButton>::Of(button));
    button.SetGroup(this);
}

void QorGuiButtonGroup::RemoveButton(QorGuiButton& button) {
    QorGuiButton* member = GetButton(button.controlId());
    if (!member) {
        engine::LogWarning(Prefix(*this) + "Trying to remove button(" + button.gameObject().name() + ") but not exist");
        return;
    }
    // The erased entry is the member found by id, which need not be the very object passed in.
    std::erase_if(buttons, [&](const auto& b) { return b.get() == member; });
    member->SetGroup(nullptr);
}

void QorGuiButtonGroup::Clear() {
    // RemoveButton erases from the member list, so the walk runs over a copy; walking the list
    // itself would invalidate the iterators.
    const auto members = buttons;
    for (auto it = members.rbegin(); it != members.rend(); ++it)
        if (*it) RemoveButton(**it);
}

void QorGuiButtonGroup::SetSelected(QorGuiButton& button) {
    if (QorGuiButton* member = GetButton(button.controlId())) {
        CommandSelect(*member);
        return;
    }
    engine::LogWarning(Prefix(*this) + "Trying to set button(" + button.gameObject().name() +
                       ") selected but not exist");
}

void QorGuiButtonGroup::SetSelectedByIndex(int index) {
    // With three members, 0 to 2 select; -1, 3 or a slot with a null handle only logs a warning.
    if (index >= 0 && index < static_cast<int>(buttons.size()) && buttons[static_cast<std::size_t>(index)]) {
        CommandSelect(*buttons[static_cast<std::size_t>(index)]);
        return;
    }
    engine::LogWarning(
        Format("ButtonGroup({0}): Trying to set index({1}) selected but not exist", gameObject().name(), index));
}

// Clears the look but leaves currentSelected_ alone; the callers replace or null it afterwards.
void QorGuiButtonGroup::DeselectCurrent() {
    if (QorGuiButton* current = currentSelected()) current->SetSelected(false);
}

void QorGuiButtonGroup::SetButtonUnselect() {
    DeselectCurrent();
    currentSelected_ = nullptr;
}

void QorGuiButtonGroup::CommandSelect(QorGuiButton& button) {
    // Choosing the current member again deselects and reselects it, which is how OnEnabled brings
    // the look back.
    DeselectCurrent();
    button.SetSelected(true);
    currentSelected_ = engine::Handle<QorGuiButton>::Of(button);
}

void QorGuiButtonGroup::OnButtonSelect(QorGuiButton& button) {
    if (!disableAutoSelect) CommandSelect(button);
}

void QorGuiButtonGroup::OnButtonDestroyed(QorGuiButton& button) {
    // Compares the object itself, not the control id, so another member with the same id would
    // stay.
    std::erase_if(buttons, [&](const auto& b) { return b.shared().get() == &button; });
    if (currentSelected_.shared().get() == &button) currentSelected_ = nullptr;
}

}  // namespace qor
