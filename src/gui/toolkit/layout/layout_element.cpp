#include "gui/toolkit/layout/layout_element.h"

#include "gui/toolkit/layout/layout_rebuilder.h"
#include "platform/engine/core/game_object.h"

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
