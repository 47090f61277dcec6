#pragma once
// The framework's scroll view. Its least form: the content rectangle it
// scrolls, which the layout's control pass reads so that a scroll view is not
// laid out while its own content is.
#include <memory>

#include "gui/toolkit/events/ui_behaviour.h"
#include "gui/toolkit/layout/layout_interfaces.h"
#include "platform/engine/canvas/rect_transform.h"

namespace qor {

class QorGuiScrollRect : public UIBehaviour, public ILayoutGroup, public IScrollRectLayout {
public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorGuiScrollRect>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(content); }

    engine::Handle<engine::RectTransform> content;

    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}
    const engine::RectTransform* layoutContent() const override { return content.get(); }
};

}  // namespace qor
