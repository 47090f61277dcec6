/*
 * Turns a click on a laid-out rich text into a link event: the hit test gives the link's index,
 * which is remembered, and the control on the same object sends that link's id.
 */
#include "gui/controls/qor_gui_rich_link_text.h"

#include "foundation/log/qor_logger.h"

namespace qor {

void QorGuiDynamicRichLinkText::OnCreated() {
    UIBehaviour::OnCreated();
    text_ = gameObject().GetComponent<RichText>();
    control_ = gameObject().GetComponent<QorGuiControl>();
    if (!text_ || !control_)
        QorLogger::Error(logTags, "Link text '" + gameObject().name() + "' needs a rich text and a control");
}

void QorGuiDynamicRichLinkText::OnPointerClick(PointerEventData& eventData) {
    RichText* text = text_.get();
    if (text == nullptr || text->laidOutLineCount() == 0) return;
    const int link = text->FindIntersectingLink(eventData.position, PointerEventData::defaultUICamera());
    if (link >= 0) {
        // Stored before the control is looked up, so the selection changes even when there is no
        // control to send the event.
        selectedLink_ = link;
        if (QorGuiControl* control = control_.get())
            control->SendGuiLinkEvent(text->links()[static_cast<std::size_t>(link)].id);
    } else if (selectedLink_ != -1) {
        selectedLink_ = -1;
    }
}

}  // namespace qor
