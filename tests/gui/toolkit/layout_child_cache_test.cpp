/*
 * Checks that the structure a vertical layout group keeps of its children gives the same layout as
 * asking each child's components afresh. Both tests change the tree or the components and then
 * call one shared check, which forces a rebuild and compares the kept sizes, the children taking
 * part and their final places with values worked out from the general lookups. One test walks a
 * written list of changes, each building on the state left by those before it. The other applies
 * 300 pseudo-random changes from a fixed seed and stops at the first one that fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "gui/toolkit/graphics/image.h"
#include "gui/toolkit/layout/layout_element.h"
#include "gui/toolkit/layout/layout_group.h"
#include "gui/toolkit/layout/layout_rebuilder.h"
#include "gui/toolkit/layout/layout_utility.h"
#include "toolkit_fixture.h"

namespace qor {
namespace {

using engine::GameObject;
using engine::Handle;

// A layout element of no built-in kind that counts its calculations.
class CustomElement : public UIBehaviour, public PreferredSizeLayoutElement {
public:
    // A plain field, so writing it marks nothing for rebuild; the new value shows up only if the
    // next rebuild asks the element again.
    float height = 33.0f;
    int calculations = 0;
    void CalculateLayoutInputHorizontal() override { ++calculations; }
    float preferredWidth() override { return 10.0f; }
    float preferredHeight() override { return height; }
};

// Fixture with a 200 x 800 vertical group under a canvas, and four children preferring heights of
// 10, 15, 20 and 25.
class LayoutChildCacheTest : public test::ToolkitTest {
protected:
    Handle<GameObject> root = Object("canvas");
    Handle<GameObject> groupObject = Object("group", root);
    Handle<VerticalLayoutGroup> group;
    std::vector<Handle<GameObject>> items;

    LayoutChildCacheTest() {
        root->AddComponent<engine::Canvas>();
        Rect(*root).SetSizeDelta({1000, 1000});
        Rect(*groupObject).SetSizeDelta({200, 800});
        group = groupObject->AddComponent<VerticalLayoutGroup>();
        // The expected heights hand surplus out by flexible height alone, so forced expansion has
        // to stay off.
        group->SetChildForceExpandHeight(false);
        group->SetSpacing(2);
        for (int i = 0; i < 4; ++i)
            items.push_back(Item("i" + std::to_string(i), 10.0f + 5.0f * static_cast<float>(i)));
    }

    static engine::RectTransform& Rect(const GameObject& go) { return *go.GetComponent<engine::RectTransform>(); }
    // Puts two components on the child, so tests can disable or end the layout element and still
    // have the image there.
    Handle<GameObject> Item(const std::string& name, float height) {
        auto go = Object(name, groupObject);
        go->AddComponent<LayoutElement>()->SetPreferredHeight(height);
        go->AddComponent<Image>();
        return go;
    }

    // Rebuilds, then checks the kept parts' sizes, the children taking part
    // and where each is placed against what the general lookups give.
    void ExpectGeneralLayout(const std::string& step) {
        // Names the step, and further down the child, in each failure message, since every step
        // runs the same checks.
        SCOPED_TRACE(step);
        LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(*groupObject));
        const LayoutChildCache& parts = group->childParts();
        const auto& children = groupObject->transform().children();
        // The kept parts cover all children, also inactive and ignoring ones, so index i means the
        // same child on both sides. A mismatch has to end the check before the loop indexes by it.
        ASSERT_EQ(parts.children().size(), children.size());
        std::vector<engine::RectTransform*> placed;
        for (std::size_t i = 0; i < children.size(); ++i) {
            const GameObject& go = children[i]->gameObject();
            SCOPED_TRACE(go.name());
            engine::RectTransform* rect = &Rect(go);
            for (int axis = 0; axis < 2; ++axis) {
                const LayoutUtility::Sizes kept = parts.SizesOf(i, axis);
                const LayoutUtility::Sizes general = LayoutUtility::GetSizes(rect, axis);
                EXPECT_EQ(kept.min, general.min);
                EXPECT_EQ(kept.preferred, general.preferred);
                EXPECT_EQ(kept.flexible, general.flexible);
            }
            // One ignorer decides; of several, any that does not ignore layout.
            int ignorers = 0;
            bool anyTakesPart = false;
            go.ForEachComponent<ILayoutIgnorer>([&](ILayoutIgnorer& ignorer, const auto&) {
                ++ignorers;
                anyTakesPart = anyTakesPart || !ignorer.ignoreLayout();
            });
            // An inactive child never takes part, whatever its ignorers say.
            const bool takesPart = go.activeInHierarchy() && (ignorers == 0 || anyTakesPart);
            EXPECT_EQ(parts.TakesPart(i), takesPart);
            if (takesPart) placed.push_back(rect);
        }
        // Ends the check on a mismatch, because the loop below reads rectChildren() by the index
        // into placed.
        ASSERT_EQ(group->rectChildren().size(), placed.size());
        // No minimum heights and room to spare: each child gets its preferred
        // height and a share of the surplus by its flexible height.
        float preferred = 0.0f;
        float flexible = 0.0f;
        for (engine::RectTransform* rect : placed) {
            preferred += LayoutUtility::GetPreferredHeight(rect) + 2.0f;
            flexible += LayoutUtility::GetFlexibleHeight(rect);
        }
        // The loop added a spacing of 2 after each child, the last included. The four starting
        // children sum to 12 + 17 + 22 + 27 = 78, less 2 gives 76; with no child there is nothing
        // to take off.
        preferred -= placed.empty() ? 0.0f : 2.0f;
        EXPECT_EQ(group->preferredHeight(), preferred);
        // Height given per unit of flexible height: with 76 preferred and flexible heights summing
        // to 2, it is (800 - 76) / 2 = 362. Without flexible children the surplus stays unused,
        // and the test avoids dividing by zero.
        const float share = flexible > 0.0f ? (800.0f - preferred) / flexible : 0.0f;
        float y = 0.0f;
        for (std::size_t k = 0; k < placed.size(); ++k) {
            engine::RectTransform* rect = placed[k];
            SCOPED_TRACE(rect->gameObject().name());
            EXPECT_EQ(group->rectChildren()[k].get(), rect);
            const float h = LayoutUtility::GetPreferredHeight(rect) + LayoutUtility::GetFlexibleHeight(rect) * share;
            // Children fill the group's width of 200 unless their minimum is larger: a minimum of
            // 50 gives 200, one of 250 gives 250.
            EXPECT_EQ(rect->sizeDelta().x, std::max(LayoutUtility::GetMinWidth(rect), 200.0f));
            EXPECT_FLOAT_EQ(rect->sizeDelta().y, h);
            // The position is the child's centre, measured downwards as a negative y. Heights of
            // 10 and 15 give -5 and then -(12 + 7.5) = -19.5.
            EXPECT_FLOAT_EQ(rect->anchoredPosition.y, -y - h * 0.5f);
            y += h + 2.0f;
        }
    }
};

// Catches the kept structure of a group's children outliving a change of the
// tree or of the components, and values read from it that went stale.
TEST_F(LayoutChildCacheTest, KeptPartsFollowEveryChange) {
    Handle<CustomElement> custom;
    Handle<CustomElement> grandchild;
    // The order matters: items keeps its entry for an ended or moved child, so an index names the
    // same child in every later step.
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"first build", [] {}},
        {"a child added", [&] { items.push_back(Item("added", 21)); }},
        {"a child moved first", [&] { items[3]->transform().SetAsFirstSibling(); }},
        {"a child deactivated", [&] { items[1]->SetActive(false); }},
        {"a child reactivated", [&] { items[1]->SetActive(true); }},
        {"a child ended", [&] { engine::DestroyImmediate(items[0]); }},
        {"an element added", [&] { items[2]->AddComponent<LayoutElement>()->SetPreferredHeight(44); }},
        {"an element ended", [&] { engine::DestroyImmediate(items[2]->GetComponents<LayoutElement>().back()); }},
        {"an element value changed", [&] { items[2]->GetComponent<LayoutElement>()->SetPreferredHeight(27); }},
        {"an element disabled", [&] { items[3]->GetComponent<LayoutElement>()->SetEnabled(false); }},
        {"an image given a sprite",
         [&] {
             // The step before disabled this child's layout element, so its preferred height no
             // longer competes with the image's.
             auto sprite = Handle<engine::Sprite>::Make("sprite");
             sprite->rect = {0, 0, 8, 12};
             items[3]->GetComponent<Image>()->SetSprite(sprite);
         }},
        {"layout ignored", [&] { items[1]->GetComponent<LayoutElement>()->SetIgnoreLayout(true); }},
        {"a custom element", [&] { custom = Object("custom", groupObject)->AddComponent<CustomElement>(); }},
        {"a custom value changed", [&] { custom->height = 50; }},
        {"a grandchild", [&] { grandchild = Object("grandchild", items[2])->AddComponent<CustomElement>(); }},
        {"a nested group", [&] { items[2]->AddComponent<VerticalLayoutGroup>(); }},
        {"a child reparented away", [&] { items[3]->transform().SetParent(&root->transform(), false); }},
    };
    const auto calculations = [](const Handle<CustomElement>& e) { return e ? e->calculations : 0; };
    for (const auto& [name, apply] : steps) {
        apply();
        // Read after the change, because adding a group can lay its children out at once, and
        // those calculations are not part of the rebuild being counted.
        const int customBefore = calculations(custom);
        const int grandchildBefore = calculations(grandchild);
        ExpectGeneralLayout(name);
        // Elements of no built-in kind are calculated once per rebuild, also
        // below a child that had no children before.
        EXPECT_EQ(calculations(custom), customBefore + (custom ? 1 : 0)) << name;
        EXPECT_EQ(calculations(grandchild), grandchildBefore + (grandchild ? 1 : 0)) << name;
    }
    // The nested group fills the child with the grandchild it now holds.
    EXPECT_FLOAT_EQ(Rect(grandchild->gameObject()).sizeDelta().y, Rect(*items[2]).rect().height);
}

// Catches any sequence of changes after which the kept parts and the layout
// they give differ from the general lookups, by a fixed run of random changes.
TEST_F(LayoutChildCacheTest, RandomChangesKeepTheGeneralLayout) {
    // The fixed seed and the plain modulo below repeat the same run each time, so the step number
    // in a failure is enough to find it again.
    std::mt19937 rng(38);
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
    const auto value = [&](std::initializer_list<float> values) { return *(values.begin() + pick(values.size())); };
    // Needs at least one child, as pick(0) would divide by zero. The cases below therefore end or
    // move away a child only while more than one is left.
    const auto child = [&]() -> GameObject& {
        const auto& children = groupObject->transform().children();
        return children[pick(children.size())]->gameObject();
    };
    // Null when the chosen child has no layout element left; the step then changes nothing but is
    // still checked.
    const auto element = [&]() -> Handle<LayoutElement> {
        const auto elements = child().GetComponents<LayoutElement>();
        return elements.empty() ? nullptr : elements[pick(elements.size())];
    };
    std::vector<Handle<GameObject>> away;
    for (int step = 0; step < 300; ++step) {
        const std::size_t count = groupObject->transform().childCount();
        switch (pick(12)) {
            case 0:
                // Fourteen children of at most 40 with 13 gaps of 2 need 586 of the 800, so the
                // room to spare that the check counts on is there.
                if (count < 14) Item("n" + std::to_string(step), value({5, 12, 40}));
                break;
            case 1:
                if (count > 1) engine::DestroyImmediate(child().handle());
                break;
            case 2: child().transform().SetSiblingIndex(static_cast<int>(pick(count))); break;
            case 3: {
                GameObject& go = child();
                go.SetActive(!go.activeSelf());
                break;
            }
            // Elements pile up on a child, and -1 leaves the height unset, so the lookups must
            // choose among several.
            case 4: child().AddComponent<LayoutElement>()->SetPreferredHeight(value({-1, 8, 30})); break;
            case 5:
                if (auto e = element()) engine::DestroyImmediate(e);
                break;
            case 6:
                if (auto e = element()) {
                    e->SetPreferredHeight(value({-1, 0, 9, 25}));
                    e->SetFlexibleHeight(value({-1, 0, 1, 2}));
                    e->SetMinWidth(value({-1, 50, 250}));
                    // Priorities of 0 to 2 let a smaller value win over a larger one of lower
                    // priority.
                    e->SetLayoutPriority(static_cast<int>(pick(3)));
                }
                break;
            case 7:
                if (auto e = element()) e->SetEnabled(!e->enabled());
                break;
            case 8:
                if (auto e = element()) e->SetIgnoreLayout(!e->ignoreLayout());
                break;
            case 9: child().AddComponent<CustomElement>()->height = value({3, 20}); break;
            case 10:
                if (auto image = child().GetComponent<Image>()) {
                    auto sprite = Handle<engine::Sprite>::Make("sprite");
                    sprite->rect = {0, 0, 6, value({4, 16})};
                    image->SetSprite(pick(2) == 0 ? sprite : nullptr);
                }
                break;
            default:
                if (pick(2) == 0) {
                    Object("grandchild", child().handle())->AddComponent<LayoutElement>()->SetPreferredHeight(7);
                } else if (count > 1) {
                    away.push_back(child().handle());
                    away.back()->transform().SetParent(&root->transform(), false);
                } else if (!away.empty()) {
                    // Reached only when a single child is left; the child moved away last comes
                    // back first.
                    away.back()->transform().SetParent(&groupObject->transform(), false);
                    away.pop_back();
                }
                break;
        }
        ExpectGeneralLayout("step " + std::to_string(step));
        // A failed ASSERT leaves only ExpectGeneralLayout, so the loop has to stop here itself or
        // later steps would bury the first failure.
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace qor
