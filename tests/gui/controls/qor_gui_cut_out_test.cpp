/*
 * Checks the stencil state a cut-out gives its renderer below masks, and how an infinite scroll
 * wraps the children of a scroll view. The cut-out tests build a mask hierarchy, run a frame and
 * then read the materials from the canvas renderer. The scroll tests lay out their children first,
 * add the looping component, then move the content and call OnScroll by hand, so each result comes
 * from one known shift.
 */
#include <gtest/gtest.h>

#include <string>

#include "gui/controls/qor_gui_cut_out.h"
#include "gui/controls/qor_gui_scroll_bar.h"
#include "gui/controls/qor_gui_scroll_rect.h"
#include "gui/controls/qor_infinite_scroll.h"
#include "gui/core/control_host_fake.h"
#include "gui/toolkit/graphics/image.h"
#include "gui/toolkit/graphics/mask.h"
#include "gui/toolkit/graphics/stencil_material.h"
#include "gui/toolkit/layout/layout_group.h"
#include "gui/toolkit/layout/layout_rebuilder.h"
#include "gui/toolkit/toolkit_fixture.h"
#include "platform/engine/base/engine_log.h"

namespace qor {
namespace {

class CutOutTest : public test::ToolkitTest {
protected:
    // The canvas initialiser uses root, so root must stay declared first.
    engine::Handle<engine::GameObject> root = Object("canvas");
    engine::Handle<engine::Canvas> canvas = root->AddComponent<engine::Canvas>();

    CutOutTest() { root->GetComponent<engine::RectTransform>()->SetSizeDelta({1000, 1000}); }

    // Returns the new mask object, so passing the result back in as the parent nests masks one
    // level deeper each time.
    engine::Handle<engine::GameObject> Masked(const engine::Handle<engine::GameObject>& parent) {
        auto go = Object("mask", parent);
        go->GetComponent<engine::RectTransform>()->SetSizeDelta({400, 400});
        go->AddComponent<Image>();
        go->AddComponent<Mask>();
        return go;
    }
    // Reads the material the renderer holds, which shows what is really drawn rather than what the
    // cut-out reports.
    static engine::Handle<engine::Material> Drawn(const engine::GameObject& go) {
        return go.GetComponent<engine::CanvasRenderer>()->GetMaterial(0);
    }
};

// Catches a hole that writes the wrong stencil bits, shows its own graphic,
// leaves the revert pass out, or keeps stencil copies once disabled.
TEST_F(CutOutTest, InvertsTheStencilOfTheMaskAbove) {
    auto hole = Object("hole", Masked(root));
    auto target = Object("target", root)->GetComponent<engine::RectTransform>();
    target->SetSizeDelta({50, 60});
    target->transform().SetLocalPosition({30, 40, 0});
    QorGuiCutOutFactory().AddCutOut(*hole, *target);
    auto cutOut = hole->GetComponent<QorGuiCutOut>();
    Frame();
    auto mat = Drawn(*hole);
    ASSERT_TRUE(mat);
    EXPECT_EQ(mat, cutOut->cutOutMaterial());
    // One mask above means stencil value 1. The hole matches where bit 0 is set and inverts all
    // eight bits, turning 1 into 254; bit 0 is then clear, so a graphic that tests for it no
    // longer draws inside the hole.
    EXPECT_EQ(mat->GetInt("_Stencil"), 1);
    EXPECT_EQ(mat->GetInt("_StencilOp"), static_cast<int>(StencilOp::Invert));
    EXPECT_EQ(mat->GetInt("_StencilComp"), static_cast<int>(CompareFunction::Equal));
    EXPECT_EQ(mat->GetInt("_StencilReadMask"), 1);
    EXPECT_EQ(mat->GetInt("_StencilWriteMask"), 255);
    EXPECT_EQ(mat->GetInt("_ColorMask"), 0) << "the hole draws nothing itself";
    EXPECT_EQ(hole->GetComponent<engine::RectTransform>()->sizeDelta().x, 50);
    EXPECT_EQ(hole->transform().position().y, 40);
    EXPECT_FALSE(hole->GetComponent<engine::CanvasRenderer>()->hasPopInstruction);

    cutOut->SetOnlyForChildren(true);
    Frame();
    auto renderer = hole->GetComponent<engine::CanvasRenderer>();
    ASSERT_EQ(renderer->popMaterialCount(), 1);
    auto revert = renderer->GetPopMaterial(0);
    EXPECT_EQ(revert, cutOut->revertMaterial());
    // Inverted pixels hold 254, whose top bit is set, while untouched ones hold 1. Testing bit 128
    // therefore picks just the hole, and a second full inversion turns 254 back into 1.
    EXPECT_EQ(revert->GetInt("_Stencil"), 128);
    EXPECT_EQ(revert->GetInt("_StencilOp"), static_cast<int>(StencilOp::Invert));
    EXPECT_EQ(revert->GetInt("_StencilReadMask"), 128);
    EXPECT_TRUE(renderer->hasPopInstruction);

    // The cache is shared by everything that uses stencil materials, so the test compares the
    // count before and after instead of expecting a fixed number.
    const auto before = StencilMaterial::entryCount();
    cutOut->SetEnabled(false);
    EXPECT_EQ(StencilMaterial::entryCount(), before - 2) << "both copies go back to the cache";
    EXPECT_FALSE(cutOut->cutOutMaterial());
    EXPECT_EQ(renderer->popMaterialCount(), 0);
    EXPECT_FALSE(renderer->hasPopInstruction);
}

// Catches a reference past a stencil byte below many masks.
TEST_F(CutOutTest, DepthIsCappedAsMasksCapIt) {
    auto parent = root;
    // With one bit for each mask, eight masks already fill the byte at 255, and ten would ask for
    // 1023.
    for (int i = 0; i < 10; ++i) parent = Masked(parent);
    auto hole = Object("hole", parent);
    hole->AddComponent<Image>();
    hole->AddComponent<QorGuiCutOut>();
    Frame();
    EXPECT_LE(hole->GetComponent<QorGuiCutOut>()->cutOutMaterial()->GetInt("_Stencil"), 255);
}

// Three children laid out 120 apart in a vertical view of 400 at the origin.
class InfiniteScrollTest : public test::ToolkitTest {
protected:
    void Make(int children) {
        view = Object("view");
        view->GetComponent<engine::RectTransform>()->SetSizeDelta({400, 400});
        content = Object("content", view);
        auto contentRect = content->GetComponent<engine::RectTransform>();
        contentRect->SetSizeDelta({400, 360});
        auto group = content->AddComponent<VerticalLayoutGroup>();
        // Without stretching or resizing by the group, the children keep their own height of 120,
        // and the distances in the tests rest on that.
        group->SetChildForceExpandHeight(false);
        group->SetChildControlHeight(false);
        for (int i = 0; i < children; ++i) {
            auto item = Object("item" + std::to_string(i), content);
            item->GetComponent<engine::RectTransform>()->SetSizeDelta({400, 120});
        }
        scroll = view->AddComponent<QorGuiScrollRect>();
        scroll->content = contentRect;
        scroll->horizontal = false;
        // The infinite scroll measures the children as soon as it is added, with no frame in
        // between, so their positions must be final here.
        LayoutRebuilder::ForceRebuildLayoutImmediate(*contentRect);
    }
    // Looks up by current sibling index, so after a wrap the same index can give a different item.
    engine::RectTransform& Child(std::size_t i) {
        return *content->transform().GetChild(i).gameObject().GetComponent<engine::RectTransform>();
    }
    engine::Handle<engine::GameObject> view, content;
    engine::Handle<QorGuiScrollRect> scroll;
};

// Catches a wrong pitch or margin, a wrap at the wrong distance or by the
// wrong length, a loop that keeps the layout on, and one that leaves it off
// once destroyed. The children stand at 120, 0 and -120 in the view.
TEST_F(InfiniteScrollTest, ChildrenWrapByTheLoopLength) {
    struct Case {
        float shift;
        int moved;  // -1: none
        float by;
        const char* first;  // the first child afterwards
    };
    // The cases sit on both sides of each limit. A shift of 161 puts item0 at 281 and it wraps
    // down by 360, while at 280 it stays; a shift of -61 puts item2 at -181 and it wraps up, while
    // at -180 it stays.
    for (const Case& c : {Case{161, 0, -360, "item2"}, Case{160, -1, 0, "item0"}, Case{-61, 2, 360, "item1"},
                          Case{-60, -1, 0, "item0"}}) {
        SCOPED_TRACE(c.shift);
        Make(3);
        auto infinite = view->AddComponent<QorInfiniteScroll>();
        EXPECT_EQ(infinite->recordOffsetY(), 120);
        // Half the loop length: three children at a pitch of 120 make 360, and half of that is
        // 180.
        EXPECT_EQ(infinite->disableMarginY(), 180);
        EXPECT_EQ(scroll->movementType, QorGuiScrollRect::MovementType::Unrestricted);
        // An enabled layout group would put wrapped children back in their rows, so it has to be
        // off while the loop runs.
        EXPECT_FALSE(content->GetComponent<VerticalLayoutGroup>()->enabled());
        // Taken before the scroll, because a wrap changes the sibling order and the checks below
        // must follow the same three items.
        engine::RectTransform* items[] = {&Child(0), &Child(1), &Child(2)};
        float before[3];
        for (int i = 0; i < 3; ++i) before[i] = items[i]->anchoredPosition.y;
        EXPECT_FLOAT_EQ(view->transform().InverseTransformPoint(items[0]->transform().position()).y, 120);
        content->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, c.shift});
        infinite->OnScroll();
        // With moved at -1 no index matches, so all three items are expected to stay where they
        // were.
        for (int i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(items[i]->anchoredPosition.y, before[i] + (i == c.moved ? c.by : 0)) << i;
        EXPECT_EQ(content->transform().GetChild(0).gameObject().name(), c.first);
        // Only the looping component goes first, so the layout group is still there to be checked.
        // The view is destroyed afterwards with its content, and the next case builds its own.
        engine::DestroyImmediate(infinite);
        EXPECT_TRUE(content->GetComponent<VerticalLayoutGroup>()->enabled());
        engine::DestroyImmediate(view);
    }
}

// Catches a loop over one child that moves it every frame, or an unwarned one.
TEST_F(InfiniteScrollTest, OneChildLoopsNothingAndWarnsOnce) {
    Make(1);
    // Capturing starts after the view is built, so the count covers only the infinite scroll:
    // adding it and reinitialising it must give one warning together.
    engine::LogCapture log;
    auto infinite = view->AddComponent<QorInfiniteScroll>();
    infinite->Reinitialize();
    EXPECT_FALSE(infinite->looping());
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 1u);
    const float y = Child(0).anchoredPosition.y;
    // Far beyond the distance at which a child wraps in the three-child test, so a loop over the
    // single child would show up as a changed position.
    content->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 900});
    infinite->OnScroll();
    EXPECT_EQ(Child(0).anchoredPosition.y, y);
}

// Catches an infinite scroll added without a scroll view that does more than log.
TEST_F(InfiniteScrollTest, WithoutAScrollViewOnlyLogs) {
    engine::LogCapture log;
    auto go = Object("plain");
    go->AddComponent<QorInfiniteScroll>();
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u);
}

}  // namespace
}  // namespace qor
