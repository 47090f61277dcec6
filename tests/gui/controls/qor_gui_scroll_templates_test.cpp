/*
 * Reads a JSON template of a scroll view, its content and a scroll bar into a storage scene,
 * instantiates it and checks the copy. The control and engine kinds are registered before the text
 * is read and unregistered in reverse order at the end. References are compared by address with
 * the copy's own children, since equal names would not tell the copy's objects from the
 * template's.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "data/objects/qor_engine_template_kinds.h"
#include "gui/controls/qor_gui_control_templates.h"
#include "gui/controls/qor_gui_scroll_bar.h"
#include "gui/controls/qor_gui_scroll_rect.h"
#include "gui/core/qor_gui_container.h"
#include "platform/engine/assets/instantiate.h"
#include "platform/engine/assets/object_template.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/scene.h"

namespace qor {
namespace {

// Catches scroll fields lost on the way from the template, references that a
// copy keeps pointing at the template's objects, and a bar whose handle is not
// placed once the copy is enabled.
TEST(ScrollTemplatesTest, ViewAndBarTakeTheirFieldsAndReferences) {
    RegisterGuiControlTemplates();
    RegisterEngineTemplateKinds();
    engine::Scene storage{engine::Scene::Storage{}, "Templates"};
    engine::Scene game{"Game"};
    // Starts before the read, so the warning check at the end covers both reading and
    // instantiating.
    engine::LogCapture log;
    // References are paths from the template's root, which is why the bar names its own child
    // "Bar/Handle".
    constexpr std::string_view text = R"({"name": "List", "components": [{"type": "RectTransform"},
        {"type": "QorGuiScrollRect", "content": "Content", "horizontal": false, "movementType": 2,
         "elasticity": 0.2, "decelerationRate": 0.5, "verticalScrollbar": "Bar", "verticalScrollbarVisibility": 1,
         "autoSnap": true, "container": "Content"}],
      "children": [
        {"name": "Content", "components": [{"type": "RectTransform"}, {"type": "QorGuiContainer"}]},
        {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "QorGuiScrollBar", "handleRect": "Bar/Handle", "direction": 2,
                                         "size": 0.5, "value": 1, "numberOfSteps": 3}],
         "children": [{"name": "Handle", "components": [{"type": "RectTransform"}]}]}]})";
    auto root = engine::ObjectTemplates::Read(
        storage, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, "t", {});
    ASSERT_TRUE(root);
    auto copy = engine::Instantiate(*root, nullptr);
    ASSERT_TRUE(copy);
    auto view = copy->GetComponent<QorGuiScrollRect>();
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->horizontal);
    // The text has no "vertical", so this is the field's default, untouched by the "horizontal"
    // that was given.
    EXPECT_TRUE(view->vertical);
    EXPECT_EQ(view->movementType, QorGuiScrollRect::MovementType::Clamped);
    EXPECT_FLOAT_EQ(view->elasticity, 0.2f);
    EXPECT_FLOAT_EQ(view->decelerationRate, 0.5f);
    EXPECT_TRUE(view->autoSnap);
    EXPECT_EQ(view->verticalScrollbarVisibility(), QorGuiScrollRect::ScrollbarVisibility::AutoHide);
    const auto& children = copy->transform().children();
    ASSERT_EQ(children.size(), 2u);
    ASSERT_TRUE(view->content);
    EXPECT_EQ(view->content.get(), children[0]->gameObject().GetComponent<engine::RectTransform>().get());
    // The one name "Content" serves two fields, and each resolves to the component of its own
    // type.
    EXPECT_EQ(view->container.get(), children[0]->gameObject().GetComponent<QorGuiContainer>().get());
    auto bar = children[1]->gameObject().GetComponent<QorGuiScrollBar>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(view->verticalScrollbar(), bar.get());
    EXPECT_EQ(bar->direction(), QorGuiScrollBar::Direction::BottomToTop);
    EXPECT_FLOAT_EQ(bar->size(), 0.5f);
    EXPECT_EQ(bar->numberOfSteps(), 3);
    ASSERT_TRUE(bar->handleRect());
    EXPECT_EQ(&bar->handleRect()->transform(), children[1]->children()[0]);
    // Size 0.5 leaves half the track free and value 1 puts the handle at the far end of it, so it
    // spans 0.5 to 1. Three steps allow 0, 0.5 and 1, so the value is not shifted.
    EXPECT_FLOAT_EQ(bar->handleRect()->anchorMin().y, 0.5f) << "placed at the top half";
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 0u);
    UnregisterEngineTemplateKinds();
    UnregisterGuiControlTemplates();
}

}  // namespace
}  // namespace qor
