/*
 * Checks the flex layout by building small trees of layout nodes, running ReFixup on the root and
 * reading back whole-number sizes and offsets. Letter spacing is checked by drawing the same text
 * with and without the component and comparing vertex positions. Only the second needs frames,
 * which a manually advanced clock and host loop supply.
 */
#include <gtest/gtest.h>

#include <limits>

#include "gui/controls/layout/qor_gui_layout.h"
#include "gui/controls/layout/qor_gui_letter_spacing.h"
#include "gui/toolkit/graphics/text.h"
#include "gui/toolkit/graphics/vertex_helper.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/scene.h"

namespace qor {
namespace {

using Dir = QorGuiLayout::FlexDirection;

class FlexLayoutTest : public ::testing::Test {
protected:
    // The RectTransform is added before the object is parented and before the layout component
    // arrives, so the layout finds its rect and its parent already there.
    QorGuiLayout* Node(const char* name, engine::Transform* parent) {
        auto go = scene.CreateObject(name);
        go->AddComponent<engine::RectTransform>();
        if (parent != nullptr) go->transform().SetParent(parent, false);
        return go->AddComponent<QorGuiLayout>().get();
    }
    // A 300 x 100 root row.
    QorGuiLayout* Root(Dir direction = Dir::Horizontal) {
        QorGuiLayout* root = Node("root", nullptr);
        root->root = true;
        root->flexDirection = direction;
        root->gameObject().GetComponent<engine::RectTransform>()->SetSizeDelta({300, 100});
        return root;
    }
    // A width matters for children that do not grow; the default of 0 leaves a growing child to
    // its share of the row.
    QorGuiLayout* Child(QorGuiLayout* parent, bool grow, float factor = 1.0f, int width = 0) {
        QorGuiLayout* c = Node("child", &parent->transform());
        c->grow = grow;
        c->growFactor = factor;
        c->width = width;
        return c;
    }
    // The clock moves first, so that the tick sees a step of a sixtieth of a second.
    void Frame() {
        clock.Advance(1.0 / 60.0);
        loop.Tick();
    }
    // The loop refers to the clock and the scene to the loop, so this order of declaration builds
    // each before its user and destroys it after.
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Scene scene{"Flex", &loop};
};

// Catches growing shares, reversed rows, fixed sizes, shrinking, percentages
// and margins laid out against the wrong lengths or from the wrong corner.
TEST_F(FlexLayoutTest, RowsShareTheirSpace) {
    {
        QorGuiLayout* root = Root();
        QorGuiLayout* a = Child(root, true, 1);
        QorGuiLayout* b = Child(root, true, 2);
        // The factors 1 and 2 split 300 into three parts of 100, giving 100 and 200, and b starts
        // where a ends.
        root->ReFixup();
        EXPECT_EQ(a->realWidth(), 100);
        EXPECT_EQ(b->realWidth(), 200);
        EXPECT_EQ(a->realHeight(), 100);
        EXPECT_EQ(a->offset(), (engine::Vector2{0, 0}));
        EXPECT_EQ(b->offset(), (engine::Vector2{100, 0}));
        EXPECT_EQ(b->gameObject().GetComponent<engine::RectTransform>()->sizeDelta(), (engine::Vector2{200, 100}));
        root->flexDirection = Dir::ReHorizontal;
        root->ReFixup();
        // Reversed, b takes 0 to 200 and a begins at 200; the sizes stay the same.
        EXPECT_EQ(a->offset(), (engine::Vector2{200, 0}));
        EXPECT_EQ(b->offset(), (engine::Vector2{0, 0}));
    }
    {
        QorGuiLayout* root = Root();
        Child(root, false, 1, 120);
        QorGuiLayout* grower = Child(root, true);
        root->ReFixup();
        // The fixed child takes 120 first, and the grower gets the remaining 180.
        EXPECT_EQ(grower->realWidth(), 180);
    }
    for (bool shrink : {true, false}) {
        QorGuiLayout* root = Root();
        QorGuiLayout* wide = Child(root, false, 1, 400);
        wide->shrink = shrink;
        QorGuiLayout* after = Child(root, true);
        root->ReFixup();
        EXPECT_EQ(wide->realWidth(), shrink ? 300 : 400);
        // Nothing is left in either case. Unshrunk, the wide child overruns the row by 100, and
        // the grower must stop at 0 and not go negative.
        EXPECT_EQ(after->realWidth(), 0);
    }
    {
        QorGuiLayout* root = Root();
        QorGuiLayout* part = Child(root, false);
        part->widthType = QorGuiLayout::NumberType::Percent;
        part->widthPercent = 0.25f;
        root->ReFixup();
        EXPECT_EQ(part->realWidth(), 75);
    }
    {
        QorGuiLayout* root = Root();
        QorGuiLayout* child = Child(root, true);
        child->margin = {200, 200, 0, 0};
        root->ReFixup();
        EXPECT_EQ(child->realMargin().x, 0) << "no real height before the first pass";
        root->ReFixup();
        // The first pass has given the child its height, so the second can resolve the margins:
        // 200 comes out as 50, half of the 100 units of height.
        EXPECT_EQ(child->realMargin().x, 50);
        EXPECT_EQ(child->realMargin().y, 50);
    }
    {
        // A grow factor past the int32 range saturates instead of overflowing.
        QorGuiLayout* root = Root();
        // The largest float is about 3.4e38, while int32 ends at 2147483647; converting such a
        // float directly is undefined in C++, so it has to be clamped first.
        root->growFactor = std::numeric_limits<float>::max();
        root->ReFixup();
        EXPECT_EQ(root->realWidth(), std::numeric_limits<std::int32_t>::max());
        root->grow = false;
        root->ReFixup();
        // The saturated width must not stick: without growing and with no width set, the next pass
        // gives 0.
        EXPECT_EQ(root->realWidth(), 0);
    }
}

// Catches a centred line moved off its centre, a spacing not scaled by the
// font size, and tags moved like letters or counted as characters.
TEST_F(FlexLayoutTest, LetterSpacingKeepsAlignmentAndTags) {
    auto root = scene.CreateObject("canvas");
    root->AddComponent<engine::Canvas>();
    auto go = scene.CreateObject("text");
    go->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 40});
    go->transform().SetParent(&root->transform(), false);
    Text* text = go->AddComponent<Text>().get();
    text->SetFont(engine::Handle<engine::Font>::Make("font"));
    text->SetFontSize(20);
    text->SetAlignment(TextAnchor::MiddleCenter);
    auto* spacing = go->AddComponent<QorGuiLetterSpacing>().get();
    spacing->SetSpacing(10);
    spacing->useRichText = true;
    // Returns how far each quad moves in x when spacing is switched on. The vertices are copied
    // out after each frame, because the second frame rebuilds the mesh.
    const auto shifts = [&](const std::string& value) {
        text->SetText(value);
        spacing->SetEnabled(false);
        Frame();
        std::vector<UIVertex> before;
        VertexHelper(text->canvasRenderer().mesh()).GetUIVertexStream(before);
        spacing->SetEnabled(true);
        Frame();
        std::vector<UIVertex> after;
        VertexHelper(text->canvasRenderer().mesh()).GetUIVertexStream(after);
        std::vector<float> out;
        // The stream holds six vertices per quad, two triangles, and the first stands for the
        // whole quad. The bounds stop at the shorter stream.
        for (std::size_t q = 0; q * 6 < after.size() && q * 6 < before.size(); ++q)
            out.push_back(after[q * 6].position.x - before[q * 6].position.x);
        return out;
    };
    // Spacing 10 at font size 20 gives a step of 2, a hundredth of their product. Five letters
    // spread around the third, which stays at 0.
    EXPECT_EQ(shifts("abcde"), (std::vector<float>{-4, -2, 0, 2, 4}));
    // "<b>" keeps its three quads in place; the four letters move by -3, -1, 1, 3.
    EXPECT_EQ(shifts("<b>abcd"), (std::vector<float>{0, 0, 0, -3, -1, 1, 3}));
}

}  // namespace
}  // namespace qor
