#include <gtest/gtest.h>

#include "gui/controls/qor_gui_scroll_rect.h"
#include "gui/toolkit/layout/layout_element.h"
#include "gui/toolkit/layout/layout_group.h"
#include "gui/toolkit/layout/layout_rebuilder.h"
#include "platform/engine/core/scene.h"

namespace qor {
namespace {

// Catches the scroll view's content laid out by the group below the view when
// the content is the view itself, or a view that hides its children from layout.
TEST(QorGuiScrollRectTest, ContentIsLaidOutBelowTheView) {
    engine::Scene scene("Scroll");
    auto view = scene.CreateObject("view");
    auto viewRect = view->AddComponent<engine::RectTransform>();
    auto scroll = view->AddComponent<QorGuiScrollRect>();
    auto content = scene.CreateObject("content");
    auto contentRect = content->AddComponent<engine::RectTransform>();
    content->transform().SetParent(&view->transform(), false);
    contentRect->SetSizeDelta({100, 300});
    content->AddComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
    auto item = scene.CreateObject("item");
    item->AddComponent<engine::RectTransform>();
    item->transform().SetParent(&content->transform(), false);
    item->AddComponent<LayoutElement>()->SetPreferredHeight(40);
    scroll->content = contentRect;
    LayoutRebuilder::ForceRebuildLayoutImmediate(*viewRect);
    EXPECT_EQ(scroll->layoutContent(), contentRect.get());
    EXPECT_EQ(item->GetComponent<engine::RectTransform>()->sizeDelta().y, 40);
}

}  // namespace
}  // namespace qor
