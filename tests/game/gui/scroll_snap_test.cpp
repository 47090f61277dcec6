#include "game/gui/scroll_snap/scroll_snap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/controls/control_lua_fixture.h"
#include "gui/controls/qor_gui_pane.h"
#include "gui/controls/qor_gui_scroll_bar.h"
#include "gui/core/qor_gui_control_events.h"
#include "gui/toolkit/graphics/image.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/core/transform.h"

namespace qor {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A snap list of `count` panes under its content, its value on a scroll bar of its own.
class ScrollSnapTest : public test::ControlLuaTest {
protected:
    ScrollSnap& MakeList(int count, bool reverse = false) {
        auto& list = Make<ScrollSnap>("list");
        auto content = scene.CreateObject("content");
        content->AddComponent<engine::RectTransform>()->SetSizeDelta({1200, 100});
        content->transform().SetParent(&list.transform(), false);
        for (int i = 0; i < count; ++i) {
            auto& item = Make<QorGuiPane>(("item" + std::to_string(i)).c_str());
            item.transform().SetParent(&content->transform(), false);
            items.push_back(&item);
        }
        bar = &Make<QorGuiScrollBar>("bar");
        list.content = content->GetComponent<engine::RectTransform>();
        list.scrollbar = engine::Handle<QorGuiScrollBar>::Of(*bar);
        list.reversePosition = reverse;
        list.OnItemAffectEffect.Add([this](engine::RectTransform& rect, float d) {
            if (&rect.gameObject() == &items.front()->gameObject()) firstDisplacement = d;
        });
        list.Setup();
        return list;
    }
    // The selection changes queued since the last clear; the first is `first`.
    int SelectChanges(const ScrollSnap& list, SelectChangeEvent** first = nullptr) {
        int n = 0;
        for (const auto& e : host.gui[list.controlId()]) {
            if (e->type() != QorGuiControlEventType::SelectChange) continue;
            if (n++ == 0 && first != nullptr) *first = static_cast<SelectChangeEvent*>(e.get());
        }
        return n;
    }

    std::vector<QorGuiPane*> items;
    QorGuiScrollBar* bar = nullptr;
    float firstDisplacement = -99;
};

// Catches positions counted from the wrong end, a division by zero with one
// item, and a lone item displaced while the view is clamped.
TEST_F(ScrollSnapTest, ItemsSitAtFixedValues) {
    struct Case {
        int count;
        bool reverse;
        std::vector<float> positions;
        float distance;
    };
    const Case cases[] = {{1, false, {1}, 1},
                          {1, true, {0}, 1},
                          {4, false, {1, 2.0f / 3, 1.0f / 3, 0}, 1.0f / 3},
                          {3, true, {0, 0.5f, 1}, 0.5f}};
    for (const Case& c : cases) {
        items.clear();
        ScrollSnap& list = MakeList(c.count, c.reverse);
        ASSERT_EQ(list.positions().size(), c.positions.size());
        for (std::size_t i = 0; i < c.positions.size(); ++i)
            EXPECT_FLOAT_EQ(list.positions()[i], c.positions[i]) << c.count << " items, item " << i;
        EXPECT_FLOAT_EQ(list.distance(), c.distance);
        list.gameObject().SetActive(false);
    }
    items.clear();
    ScrollSnap& one = MakeList(1);
    bar->SetValue(0.3f);
    for (const auto type : {QorGuiScrollRect::MovementType::Clamped, QorGuiScrollRect::MovementType::Elastic}) {
        one.movementType = type;
        one.OnLateUpdate();
        EXPECT_FLOAT_EQ(firstDisplacement, type == QorGuiScrollRect::MovementType::Clamped ? 0.0f : 0.7f);
    }
}

// Catches the nearest item taken by rounding the wrong way, a selection change
// raised every frame, and a last id that is not the previous selection's.
TEST_F(ScrollSnapTest, TheNearestItemIsSelectedOncePerChange) {
    ScrollSnap& list = MakeList(4);
    bar->SetValue(0.4f);
    list.OnLateUpdate();
    EXPECT_EQ(list.NearestItemIndex(), 2);
    list.OnLateUpdate();
    list.GetCsharpData();
    SelectChangeEvent* first = nullptr;
    ASSERT_EQ(SelectChanges(list, &first), 1);
    EXPECT_EQ(first->controlId, items[2]->controlId());
    EXPECT_EQ(first->lastControlId, -1);
    host.gui.clear();
    bar->SetValue(0.0f);
    list.OnLateUpdate();
    list.GetCsharpData();
    SelectChangeEvent* second = nullptr;
    ASSERT_EQ(SelectChanges(list, &second), 1);
    EXPECT_EQ(second->controlId, items[3]->controlId());
    EXPECT_EQ(second->lastControlId, items[2]->controlId());
    Run("QorGuiScrollSnap = {}");
    Register(list, "s");
    list.ThreadedPushToLua(L, list.GetCsharpData());
    EXPECT_EQ(Eval("s.nearestIndex"), "3");
}

// Catches a forced focus that glides, an unforced one that jumps or takes
// another time, and snap commands lost to the scroll view's own pop.
TEST_F(ScrollSnapTest, SnapFocusJumpsWithForceAndGlidesWithout) {
    ScrollSnap& list = MakeList(4);
    Run("QorGuiScrollSnap = {}");
    Register(list, "s");
    Run("s.commands = {{type = 10, controlId = " + std::to_string(items[2]->controlId()) +
        ", force = true}, {type = 3, enabled = false}}");
    PopAndApply(list, "s");
    EXPECT_EQ(Eval("next(s.commands)"), "nil");
    EXPECT_FLOAT_EQ(bar->value(), 1.0f / 3);
    EXPECT_FALSE(list.vertical) << "the scroll view's own command ran too";
    Run("s.commands = {{type = 10, controlId = " + std::to_string(items[0]->controlId()) + "}}");
    PopAndApply(list, "s");
    EXPECT_TRUE(list.smoothScrolling());
    for (int i = 0; i < 15; ++i) list.StepRoutines(kFrame, kFrame);
    EXPECT_GT(bar->value(), 1.0f / 3);
    EXPECT_LT(bar->value(), 1.0f);
    for (int i = 0; i < 16; ++i) list.StepRoutines(kFrame, kFrame);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    EXPECT_FALSE(list.smoothScrolling()) << "done after 0.5 s";
}

// Catches a release that glides at once instead of after the real-time delay,
// and a delay counted on the scaled clock.
TEST_F(ScrollSnapTest, ALetGoListSnapsAfterItsDelay) {
    ScrollSnap& list = MakeList(3);
    bar->SetValue(0.4f);
    list.OnLateUpdate();
    EXPECT_TRUE(list.snapping());
    list.StepRoutines(0.1f, 0.0f);
    EXPECT_FLOAT_EQ(bar->value(), 0.4f) << "waiting, time scale 0";
    list.StepRoutines(0.1f, 0.0f);
    for (int i = 0; i < 20; ++i) list.StepRoutines(kFrame, kFrame);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    EXPECT_FALSE(list.snapping());
}

// Catches an effect that ignores the displacement, and a hidden item shown.
TEST_F(ScrollSnapTest, ItemEffects) {
    auto item = scene.CreateObject("skin");
    auto rect = item->AddComponent<engine::RectTransform>();
    auto picture = scene.CreateObject("picture");
    picture->AddComponent<engine::RectTransform>();
    auto image = picture->AddComponent<Image>();
    picture->transform().SetParent(&item->transform(), false);
    item->AddComponent<engine::Canvas>();
    auto group = item->AddComponent<engine::CanvasGroup>();
    auto holder = item->AddComponent<SkinItemImageHolder>();
    holder->Image = image;
    holder->Mask = image;
    item->SetActive(false);
    item->SetActive(true);
    auto effects = scene.CreateObject("effects");
    auto skin = effects->AddComponent<SkinItemEffect>();
    skin->scaleCurve = engine::AnimationCurve::Linear(0, 2, 2, 1);
    skin->colorCurve = engine::AnimationCurve::Linear(0, 1, 2, 0);
    skin->OnItemUpdated(*rect, -2.1f);
    EXPECT_EQ(group->alpha, 0.0f) << "beyond maxViewCount";
    EXPECT_EQ(item->GetComponent<engine::Canvas>()->sortingOrder, 2);
    skin->OnItemUpdated(*rect, 2.0f);
    EXPECT_EQ(group->alpha, 1.0f);
    skin->OnItemUpdated(*rect, 1.0f);
    EXPECT_FLOAT_EQ(item->transform().localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(picture->transform().localScale().x, 1 / 1.5f) << "the picture keeps its size";
    EXPECT_FLOAT_EQ(image->color().a, 0.5f);
    EXPECT_EQ(item->GetComponent<engine::Canvas>()->sortingOrder, 3);

    auto scale = effects->AddComponent<ScaleEffect>();
    auto fade = effects->AddComponent<FadeEffect>();
    struct Case {
        float d, scale, alpha;
    };
    for (const Case& c : {Case{0, 1.25f, 1}, Case{0.5f, 1.125f, 0.725f}, Case{-3, 1, 0.45f - 2 * 0.55f}}) {
        scale->OnItemUpdated(*rect, c.d);
        fade->OnItemUpdated(*rect, c.d);
        EXPECT_FLOAT_EQ(item->transform().localScale().y, c.scale) << "d " << c.d;
        EXPECT_FLOAT_EQ(image->color().a, c.alpha) << "d " << c.d;
    }
}

// Catches a click that neither reaches the listeners nor scrolls to the item,
// and a listener that stays after its removal.
TEST_F(ScrollSnapTest, ClickedItemsAreScrolledTo) {
    ScrollSnap& list = MakeList(3);
    int clicks = 0;
    const int token = list.AddItemClickListener(0, [&] { ++clicks; });
    EXPECT_EQ(list.AddItemClickListener(7, [&] { ++clicks; }), 0);
    auto handler = items[0]->gameObject().GetComponent<ScrollItemClickHandler>();
    ASSERT_TRUE(handler);
    PointerEventData click(nullptr);
    handler->OnPointerClick(click);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(list.smoothScrolling());
    for (int i = 0; i < 30; ++i) list.StepRoutines(kFrame, kFrame);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    list.RemoveItemClickListener(0, token);
    handler->OnPointerClick(click);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace qor
