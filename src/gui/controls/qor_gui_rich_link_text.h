#pragma once
// Lets the player tap a link of a rich text: the control on the same object
// reports it to the scripts as {type = "LinkClick", rawLink = <identifier>}.
// The hit test uses the click's own position, which comes from the frame
// record, so a replay hits the same link.
#include <memory>

#include "gui/core/qor_gui_control.h"
#include "gui/toolkit/events/event_handlers.h"
#include "gui/toolkit/graphics/rich_text.h"

namespace qor {

class QorGuiDynamicRichLinkText final : public UIBehaviour, public IPointerClickHandler {
public:
    QorGuiDynamicRichLinkText() = default;
    QorGuiDynamicRichLinkText(const QorGuiDynamicRichLinkText& other) : UIBehaviour(other) {}
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<QorGuiDynamicRichLinkText>(*this);
    }

    // The index of the link tapped last; -1 after a tap beside every link.
    int selectedLink() const { return selectedLink_; }
    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnCreated() override;

private:
    engine::Handle<RichText> text_;
    engine::Handle<QorGuiControl> control_;
    int selectedLink_ = -1;
};

}  // namespace qor
