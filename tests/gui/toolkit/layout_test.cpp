#include <gtest/gtest.h>

#include <functional>

#include "foundation/errors/errors.h"
#include "gui/toolkit/layout/layout_element.h"
#include "gui/toolkit/layout/layout_group.h"
#include "gui/toolkit/layout/layout_rebuilder.h"
#include "gui/toolkit/layout/layout_utility.h"
#include "platform/engine/assets/instantiate.h"
#include "toolkit_fixture.h"

namespace qor {
namespace {

class LayoutTest : public test::ToolkitTest {
protected:
    engine::Handle<engine::GameObject> root = Object("canvas");
    engine::Handle<engine::Canvas> canvas = root->AddComponent<engine::Canvas>();

    LayoutTest() { Rect(root).SetSizeDelta({1000, 1000}); }

    static engine::RectTransform& Rect(const engine::Handle<engine::GameObject>& go) {
        return *go->GetComponent<engine::RectTransform>();
    }
    engine::Handle<engine::GameObject> Sized(const std::string& name, const engine::Handle<engine::GameObject>& parent,
                                             float w, float h) {
        auto go = Object(name, parent);
        Rect(go).SetSizeDelta({w, h});
        return go;
    }
    // A child whose layout element prefers w x h (-1 leaves a size unset).
    engine::Handle<LayoutElement> Element(const engine::Handle<engine::GameObject>& parent, float w, float h,
                                          const std::string& name = "e") {
        auto e = Object(name, parent)->AddComponent<LayoutElement>();
        e->SetPreferredWidth(w);
        e->SetPreferredHeight(h);
        return e;
    }
    // The child's rectangle in its parent's space: x, y of the lower-left corner, width, height.
    static engine::Rect Placed(const engine::Component& c) {
        const auto rect = c.gameObject().GetComponent<engine::RectTransform>();
        const engine::Rect r = rect->rect();
        const engine::Vector3 p = c.transform().localPosition();
        return {p.x + r.xMin, p.y + r.yMin, r.width, r.height};
    }
};

// Catches an unset (-1) size taking part, the larger-value rule at equal
// priority, and a lower priority winning with a larger value.
TEST_F(LayoutTest, LayoutPropertiesFollowPriorityThenSize) {
    auto go = Object("x", root);
    auto a = go->AddComponent<LayoutElement>();
    auto b = go->AddComponent<LayoutElement>();
    a->SetPreferredWidth(30);
    b->SetPreferredWidth(-1);
    const engine::RectTransform* rect = &Rect(go);
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(rect), 30);
    b->SetPreferredWidth(50);
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(rect), 50);
    a->SetLayoutPriority(2);
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(rect), 30);
    // Preferred is never below min; flexible defaults to 0; a disabled element counts for nothing.
    a->SetMinWidth(80);
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(rect), 80);
    EXPECT_EQ(LayoutUtility::GetFlexibleWidth(rect), 0);
    a->SetEnabled(false);
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(rect), 50);
    // Elements added or ended after earlier reads take part or drop out at once.
    auto c = go->AddComponent<LayoutElement>();
    c->SetPreferredWidth(70);
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(rect), 70);
    EXPECT_EQ(LayoutUtility::GetSizes(rect, 0).preferred, 70);
    engine::DestroyImmediate(c);
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(rect), 50);
    EXPECT_EQ(LayoutUtility::GetSizes(rect, 0).preferred, 50);
    EXPECT_EQ(LayoutUtility::GetLayoutProperty(nullptr, &ILayoutElement::minWidth, 7), 0);
    EXPECT_THROW((void)AxisOf(engine::Vector2{}, 2), OutOfRangeError);
}

// Catches spacing counted once per child instead of between children, and
// children placed from the wrong edge.
TEST_F(LayoutTest, VerticalGroupStacksChildrenWithSpacing) {
    auto groupObject = Sized("group", root, 100, 200);
    auto group = groupObject->AddComponent<VerticalLayoutGroup>();
    group->SetSpacing(5);
    group->SetChildForceExpandHeight(false);
    std::vector<engine::Handle<LayoutElement>> children;
    for (int i = 0; i < 3; ++i) children.push_back(Element(groupObject, 20, 10));
    auto ignored = Element(groupObject, 20, 10);
    ignored->SetIgnoreLayout(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(groupObject));
    EXPECT_EQ(group->preferredHeight(), 40);
    EXPECT_EQ(group->minHeight(), 10);  // the spacing alone
    EXPECT_EQ(group->rectChildren().size(), 3u);
    // The group spans -50..50 x -100..100; children are full width (force expand) from the top.
    EXPECT_EQ(Placed(*children[0]), (engine::Rect{-50, 90, 100, 10}));
    EXPECT_EQ(Placed(*children[2]), (engine::Rect{-50, 60, 100, 10}));

    group->SetReverseArrangement(true);
    group->SetPadding({0, 0, 7, 0});
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(groupObject));
    EXPECT_EQ(Placed(*children[2]), (engine::Rect{-50, 83, 100, 10}));
    EXPECT_EQ(group->preferredHeight(), 47);
}

// Catches a copied group laying out the original's children, which it found
// before the copy: an interface window made from a loaded template.
TEST_F(LayoutTest, ACopiedGroupPlacesItsOwnChildren) {
    auto groupObject = Sized("group", root, 100, 200);
    auto group = groupObject->AddComponent<VerticalLayoutGroup>();
    group->SetSpacing(5);
    group->SetChildForceExpandHeight(false);
    for (int i = 0; i < 2; ++i) Element(groupObject, 20, 10);
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(groupObject));
    auto copy = engine::Instantiate(*groupObject, &root->transform());
    const auto copyGroup = copy->GetComponent<VerticalLayoutGroup>();
    auto& second = copy->transform().GetChild(1);
    // Moved away, so that only the copy's own pass puts it back; the original's child stays.
    second.SetLocalPosition({0, 0, 0});
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(copy));
    EXPECT_EQ(copyGroup->spacing(), 5);
    EXPECT_EQ(copyGroup->rectChildren().size(), 2u);
    EXPECT_EQ(second.localPosition().y, 80);
    EXPECT_EQ(groupObject->transform().GetChild(1).localPosition().y, 80);
}

// Catches surplus space ignored by the alignment, and flexible shares not
// following their weights.
TEST_F(LayoutTest, HorizontalGroupSharesSurplusByAlignmentOrFlexibleWeight) {
    auto groupObject = Sized("group", root, 300, 50);
    auto group = groupObject->AddComponent<HorizontalLayoutGroup>();
    group->SetChildForceExpandWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildAlignment(TextAnchor::MiddleRight);
    auto a = Element(groupObject, 40, -1);
    auto b = Element(groupObject, 60, -1);
    Rect(b->gameObject().handle()).SetSizeDelta({0, 20});
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(groupObject));
    // 100 of 300 used, aligned right: from x = 200 - 150.
    EXPECT_EQ(Placed(*a).xMin, 50);
    EXPECT_EQ(Placed(*b).xMin, 90);
    // Height not controlled: the 20 high child keeps its size, centred in the 50 high row.
    EXPECT_EQ(Placed(*b).yMin, -10);
    EXPECT_EQ(Placed(*b).height, 20);

    a->SetFlexibleWidth(1);
    b->SetFlexibleWidth(3);
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(groupObject));
    EXPECT_EQ(Placed(*a), (engine::Rect{-150, Placed(*a).yMin, 90, Placed(*a).height}));
    EXPECT_EQ(Placed(*b).xMin, -60);
    EXPECT_EQ(Placed(*b).width, 210);
}

// Catches the horizontal start placed by the vertical padding (or the top one):
// a right-aligned row of 100 in 300 with padding left 10, right 20, top 0 and
// bottom 0 ends 20 before the right edge.
TEST_F(LayoutTest, ARightAlignedRowPlacesByTheHorizontalPadding) {
    auto groupObject = Sized("group", root, 300, 50);
    auto group = groupObject->AddComponent<HorizontalLayoutGroup>();
    group->SetChildForceExpandWidth(false);
    group->SetChildAlignment(TextAnchor::MiddleRight);
    group->SetPadding({.left = 10, .right = 20, .top = 0, .bottom = 0});
    auto a = Element(groupObject, 40, -1);
    auto b = Element(groupObject, 60, -1);
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(groupObject));
    // From x = -150: left 10 + surplus (300 - 100 - 30) = 180.
    EXPECT_EQ(Placed(*a).xMin, 30);
    EXPECT_EQ(Placed(*b).xMin, 70);
    EXPECT_EQ(Placed(*b).xMin + Placed(*b).width, 130);
}

// Catches the flexible grid's height pass dividing by a cell width plus spacing
// of 0 (an infinity cast to int, read as one cell a row): like the placement it
// fits every cell into one row, so the rows it asks for are the rows it places.
TEST_F(LayoutTest, AFlexibleGridOfCellsWithoutWidthIsOneRow) {
    auto groupObject = Sized("grid", root, 400, 400);
    auto grid = groupObject->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({0, 50});
    grid->SetSpacing({0, 10});
    std::vector<engine::Handle<engine::GameObject>> cells;
    for (int i = 0; i < 3; ++i) cells.push_back(Object("c" + std::to_string(i), groupObject));
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(groupObject));
    EXPECT_EQ(grid->minHeight(), 50);
    EXPECT_EQ(grid->preferredHeight(), 50);
    for (const auto& cell : cells) EXPECT_EQ(Placed(cell->transform()).yMin, Placed(cells[0]->transform()).yMin);
}

// Catches the row count, corner mirroring and the constraint minimum.
TEST_F(LayoutTest, GridPlacesCellsFromItsStartCorner) {
    auto groupObject = Sized("grid", root, 400, 400);
    auto grid = groupObject->AddComponent<GridLayoutGroup>();
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 10});
    std::vector<engine::Handle<engine::GameObject>> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(Object("c" + std::to_string(i), groupObject));
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(groupObject));
    EXPECT_EQ(grid->preferredHeight(), 3 * 60 - 10);
    EXPECT_EQ(grid->preferredWidth(), 3 * 110 - 10);
    EXPECT_EQ(Placed(cells[0]->transform()), (engine::Rect{-200, 150, 100, 50}));
    EXPECT_EQ(Placed(cells[4]->transform()), (engine::Rect{-90, 90, 100, 50}));

    grid->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(groupObject));
    // Bottom-right cell of the 3 x 3 block in the upper-left of the grid.
    EXPECT_EQ(Placed(cells[0]->transform()), (engine::Rect{20, 30, 100, 50}));

    grid->SetConstraintCount(0);
    EXPECT_EQ(grid->constraintCount(), 1);
    grid->SetConstraint(GridLayoutGroup::Constraint::Flexible);
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(groupObject));
    EXPECT_EQ(grid->preferredHeight(), 3 * 60 - 10);  // 3 cells of 110 fit in 400
}

// Catches a root queued once per mark, roots of different objects merged,
// and a layout not applied in the frame a group is enabled.
TEST_F(LayoutTest, MarksQueueTheOutermostRootOnce) {
    auto outer = Sized("outer", root, 200, 200);
    outer->AddComponent<VerticalLayoutGroup>();
    auto inner = Sized("inner", outer, 100, 100);
    inner->AddComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
    auto leaf = Element(inner, 10, 10);
    auto other = Sized("other", root, 200, 200);
    other->AddComponent<HorizontalLayoutGroup>();
    Frame();
    ASSERT_EQ(LayoutRebuilder::queuedCount(), 0);
    const auto& queue = CanvasUpdateRegistry::instance().layoutQueue();
    leaf->SetPreferredHeight(20);
    leaf->SetPreferredHeight(30);
    LayoutRebuilder::MarkLayoutForRebuild(&Rect(inner));
    ASSERT_EQ(queue.Count(), 1);
    EXPECT_EQ(static_cast<LayoutRebuilder*>(queue[0])->root(), &Rect(outer));
    LayoutRebuilder::MarkLayoutForRebuild(&Rect(other));
    EXPECT_EQ(queue.Count(), 2);
    EXPECT_EQ(LayoutRebuilder::queuedCount(), 2);
    // A plain element outside any group queues nothing.
    LayoutRebuilder::MarkLayoutForRebuild(&Rect(Object("plain", root)));
    EXPECT_EQ(queue.Count(), 2);
    Frame();
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_EQ(LayoutRebuilder::queuedCount(), 0);
    EXPECT_EQ(Placed(*leaf).height, 30);

    // Enabling lays the children out at once.
    auto late = Sized("late", root, 100, 100);
    auto child = Element(late, 10, 10);
    auto group = late->AddComponent<VerticalLayoutGroup>();
    EXPECT_EQ(Placed(*child), (engine::Rect{-50, -50, 100, 100}));
    EXPECT_EQ(group->tracker().entries().size(), 2u);  // one per axis
}

// Runs a layout of its own in the middle of the vertical control pass, and
// changes an element while it does.
class NestingController : public UIBehaviour, public ILayoutController {
public:
    engine::RectTransform* other = nullptr;
    engine::Handle<LayoutElement> changed;
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {
        if (!changed) return;
        changed->SetPreferredHeight(30);
        LayoutRebuilder::ForceRebuildLayoutImmediate(*other);
    }
};

// Catches the children's sizes that a group keeps from its calculation for
// its control pass being used where an element may have changed since: a
// control pass run outside a rebuild, or one after a nested rebuild.
TEST_F(LayoutTest, ControlPassesReadChangedElements) {
    auto groupObject = Sized("group", root, 100, 200);
    auto group = groupObject->AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    auto first = Element(groupObject, 20, 10);
    auto second = Element(groupObject, 20, 10);
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(groupObject));
    ASSERT_EQ(Placed(*first).height, 10);
    first->SetPreferredHeight(25);
    group->SetLayoutVertical();
    EXPECT_EQ(Placed(*first).height, 25);
    group->CalculateLayoutInputVertical();
    first->SetPreferredHeight(15);
    group->SetLayoutVertical();
    EXPECT_EQ(Placed(*first).height, 15);

    // The controller's object comes first, so its change lands between the
    // group's calculation and its control pass.
    auto outer = Sized("outer", root, 100, 400);
    outer->AddComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
    auto nesting = Sized("nesting", outer, 100, 100)->AddComponent<NestingController>();
    groupObject->transform().SetParent(&outer->transform(), false);
    auto plain = Sized("plain", root, 50, 50);
    plain->AddComponent<VerticalLayoutGroup>();
    nesting->other = &Rect(plain);
    nesting->changed = second;
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(outer));
    EXPECT_EQ(Placed(*second).height, 30);
}

// Catches a group's children or its driven-properties record keeping a child
// that left or a place that moved when they are refilled in place.
TEST_F(LayoutTest, RefilledChildrenFollowTheTree) {
    auto groupObject = Sized("group", root, 100, 200);
    auto group = groupObject->AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    std::vector<engine::Handle<LayoutElement>> children;
    for (int i = 0; i < 3; ++i) {
        children.push_back(Element(groupObject, 20, static_cast<float>(10 * (i + 1)), "c" + std::to_string(i)));
    }
    const auto rectOf = [](const engine::Handle<LayoutElement>& e) {
        return e->gameObject().GetComponent<engine::RectTransform>().get();
    };
    const auto expectOrder = [&](const std::vector<int>& order) {
        ASSERT_EQ(group->rectChildren().size(), order.size());
        const auto entries = group->tracker().entries();
        ASSERT_EQ(entries.size(), 2 * order.size());  // one per child and axis
        for (std::size_t i = 0; i < order.size(); ++i) {
            engine::RectTransform* expected = rectOf(children[static_cast<std::size_t>(order[i])]);
            EXPECT_EQ(group->rectChildren()[i].get(), expected) << i;
            EXPECT_EQ(entries[i].rect.get(), expected) << i;
            EXPECT_EQ(entries[order.size() + i].rect.get(), expected) << i;
            EXPECT_EQ(Placed(*children[static_cast<std::size_t>(order[i])]).height, 10 * (order[i] + 1)) << i;
        }
    };
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(groupObject));
    expectOrder({0, 1, 2});
    children[2]->transform().SetAsFirstSibling();
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(groupObject));
    expectOrder({2, 0, 1});
    engine::DestroyImmediate(children[0]->gameObject().handle());
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(groupObject));
    expectOrder({2, 1});
    children[1]->SetIgnoreLayout(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(groupObject));
    expectOrder({2});
    EXPECT_EQ(Placed(*children[2]), (engine::Rect{-50, 70, 100, 30}));
    // Elements added, disabled or ended after a rebuild count in the next one.
    auto extra = children[2]->gameObject().AddComponent<LayoutElement>();
    extra->SetPreferredHeight(45);
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(groupObject));
    EXPECT_EQ(Placed(*children[2]).height, 45);
    extra->SetEnabled(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(groupObject));
    EXPECT_EQ(Placed(*children[2]).height, 30);
    extra->SetEnabled(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(groupObject));
    EXPECT_EQ(Placed(*children[2]).height, 45);
    engine::DestroyImmediate(extra);
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(groupObject));
    EXPECT_EQ(Placed(*children[2]).height, 30);
    // Without its ignoring element the object takes part again.
    auto ignoring = children[1]->gameObject().handle();
    engine::DestroyImmediate(children[1]);
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(groupObject));
    ASSERT_EQ(group->rectChildren().size(), 2u);
    EXPECT_EQ(group->rectChildren()[1].get(), &Rect(ignoring));
}

// Takes part in layout, and may run a step each time it is asked.
class AskedIgnorer : public UIBehaviour, public ILayoutIgnorer {
public:
    std::function<void()> onAsked;
    bool ignoreLayout() override {
        if (onAsked) onAsked();
        return false;
    }
};

// Catches sizes read from elements found before a component changed while
// the group collected its children.
TEST_F(LayoutTest, CollectionFollowsComponentsChangedMeanwhile) {
    auto groupObject = Sized("group", root, 100, 200);
    groupObject->AddComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
    auto first = Element(groupObject, 20, 10);
    auto asked = Object("asked", groupObject)->AddComponent<AskedIgnorer>();
    auto last = Element(groupObject, 20, 10);
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(groupObject));
    ASSERT_EQ(Placed(*last).height, 10);
    engine::Handle<LayoutElement> added;
    asked->onAsked = [&] {
        if (added) return;
        added = last->gameObject().AddComponent<LayoutElement>();
        added->SetPreferredHeight(40);
        first->SetPreferredHeight(15);
    };
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(groupObject));
    EXPECT_EQ(Placed(*first).height, 15);
    EXPECT_EQ(Placed(*last).height, 40);
    EXPECT_EQ(Placed(*last).yMin, 100 - 15 - 40);  // the ignorer's object has no sizes
}

// Catches the collection going on from parts found before an ignorer ended
// the next child: the ended child takes no part and the rest are placed.
TEST_F(LayoutTest, CollectionFollowsAChildEndedMeanwhile) {
    auto groupObject = Sized("group", root, 100, 200);
    auto group = groupObject->AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    auto asked = Object("asked", groupObject)->AddComponent<AskedIgnorer>();
    auto victim = Element(groupObject, 20, 10, "victim");
    auto last = Element(groupObject, 20, 30, "last");
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(groupObject));
    ASSERT_EQ(group->rectChildren().size(), 3u);
    asked->onAsked = [&] {
        if (victim) engine::DestroyImmediate(victim->gameObject().handle());
    };
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(groupObject));
    const auto& taking = group->rectChildren();
    ASSERT_EQ(taking.size(), 2u);
    EXPECT_EQ(taking[1].get(), &Rect(last->gameObject().handle()));
    EXPECT_EQ(Placed(*last).height, 30);
}

// A layout element that counts its calculations and may run a step in them.
class CountingElement : public UIBehaviour, public PreferredSizeLayoutElement {
public:
    int calculations = 0;
    std::function<void()> onCalculate;
    std::function<void()> onCalculateVertical;
    void CalculateLayoutInputHorizontal() override {
        ++calculations;
        if (onCalculate) onCalculate();
    }
    void CalculateLayoutInputVertical() override {
        if (onCalculateVertical) onCalculateVertical();
    }
    float preferredWidth() override { return 10.0f; }
    float preferredHeight() override { return 10.0f; }
};

// Catches a calculation pass calling an element that a child's calculation
// destroyed, or missing one it added, since the elements were first found;
// and a group reading a child's sizes from elements found before that.
TEST_F(LayoutTest, CalculationFollowsComponentsChangedByChildren) {
    auto groupObject = Sized("group", root, 100, 200);
    groupObject->AddComponent<VerticalLayoutGroup>();
    auto doomed = groupObject->AddComponent<CountingElement>();
    auto child = Object("child", groupObject)->AddComponent<CountingElement>();
    engine::Handle<CountingElement> added;
    child->onCalculate = [&] {
        engine::DestroyImmediate(doomed);
        if (!added) added = groupObject->AddComponent<CountingElement>();
    };
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(groupObject));
    EXPECT_EQ(child->calculations, 1);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->calculations, 1);

    auto sibling = Element(groupObject, 20, 10);
    engine::Handle<LayoutElement> taller;
    child->onCalculate = nullptr;
    child->onCalculateVertical = [&] {
        if (taller) return;
        taller = sibling->gameObject().AddComponent<LayoutElement>();
        taller->SetPreferredHeight(40);
    };
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(groupObject));
    EXPECT_EQ(groupObject->GetComponent<VerticalLayoutGroup>()->preferredHeight(), 10 + 40);
}

// A scroll view that records its layout passes.
class CountingScrollView : public UIBehaviour, public ILayoutGroup, public IScrollRectLayout {
public:
    engine::Handle<engine::RectTransform> content;
    int passes = 0;
    void SetLayoutHorizontal() override { ++passes; }
    void SetLayoutVertical() override { ++passes; }
    const engine::RectTransform* layoutContent() const override { return content.get(); }
};

// Catches a scroll view laid out while the rectangle being laid out is its own content.
TEST_F(LayoutTest, ScrollViewSkipsItsOwnContent) {
    auto view = Sized("view", root, 100, 100);
    auto scroll = view->AddComponent<CountingScrollView>();
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(view));
    EXPECT_EQ(scroll->passes, 2);
    scroll->content = view->GetComponent<engine::RectTransform>();
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(view));
    EXPECT_EQ(scroll->passes, 2);
}

}  // namespace
}  // namespace qor
