#include "gui/toolkit/layout_element.h"

#include "gui/toolkit/layout_rebuilder.h"
#include "platform/engine/game_object.h"

namespace qor {

void LayoutElement::OnEnabled() {
    UIBehaviour::OnEnabled();
    SetDirty();
}

void LayoutElement::OnDisabled() {
    // Marked while still active, so the layout forgets its sizes.
    LayoutRebuilder::MarkLayoutForRebuild(gameObject().GetComponent<engine::RectTransform>().get());
    UIBehaviour::OnDisabled();
}

void LayoutElement::SetDirty() {
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(gameObject().GetComponent<engine::RectTransform>().get());
}

}  // namespace qor
