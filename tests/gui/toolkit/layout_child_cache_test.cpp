#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "gui/toolkit/image.h"
#include "gui/toolkit/layout_element.h"
#include "gui/toolkit/layout_group.h"
#include "gui/toolkit/layout_rebuilder.h"
#include "gui/toolkit/layout_utility.h"
#include "toolkit_fixture.h"

namespace qor {
namespace {

using engine::GameObject;
using engine::Handle;

// A layout element of no built-in kind that counts its calculations.
class CustomElement : public UIBehaviour, public PreferredSizeLayoutElement {
public:
    float height = 33.0f;
    int calculations = 0;
    void CalculateLayoutInputHorizontal() override { ++calculations; }
    float preferredWidth() override { return 10.0f; }
    float preferredHeight() override { return height; }
};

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
        group->SetChildForceExpandHeight(false);
        group->SetSpacing(2);
        for (int i = 0; i < 4; ++i)
            items.push_back(Item("i" + std::to_string(i), 10.0f + 5.0f * static_cast<float>(i)));
    }

    static engine::RectTransform& Rect(const GameObject& go) { return *go.GetComponent<engine::RectTransform>(); }
    Handle<GameObject> Item(const std::string& name, float height) {
        auto go = Object(name, groupObject);
        go->AddComponent<LayoutElement>()->SetPreferredHeight(height);
        go->AddComponent<Image>();
        return go;
    }

    // Rebuilds, then checks the kept parts' sizes, the children taking part
    // and where each is placed against what the general lookups give.
    void ExpectGeneralLayout(const std::string& step) {
        SCOPED_TRACE(step);
        LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(*groupObject));
        const LayoutChildCache& parts = group->childParts();
        const auto& children = groupObject->transform().children();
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
            // Every fixture object has at most one ignorer.
            bool takesPart = go.activeInHierarchy();
            go.ForEachComponent<ILayoutIgnorer>(
                [&](ILayoutIgnorer& ignorer, const auto&) { takesPart = takesPart && !ignorer.ignoreLayout(); });
            EXPECT_EQ(parts.TakesPart(i), takesPart);
            if (takesPart) placed.push_back(rect);
        }
        ASSERT_EQ(group->rectChildren().size(), placed.size());
        // No minimum heights and room to spare: each child gets its preferred
        // height and a share of the surplus by its flexible height.
        float preferred = 0.0f;
        float flexible = 0.0f;
        for (engine::RectTransform* rect : placed) {
            preferred += LayoutUtility::GetPreferredHeight(rect) + 2.0f;
            flexible += LayoutUtility::GetFlexibleHeight(rect);
        }
        preferred -= placed.empty() ? 0.0f : 2.0f;
        EXPECT_EQ(group->preferredHeight(), preferred);
        const float share = flexible > 0.0f ? (800.0f - preferred) / flexible : 0.0f;
        float y = 0.0f;
        for (std::size_t k = 0; k < placed.size(); ++k) {
            engine::RectTransform* rect = placed[k];
            SCOPED_TRACE(rect->gameObject().name());
            EXPECT_EQ(group->rectChildren()[k].get(), rect);
            const float h = LayoutUtility::GetPreferredHeight(rect) + LayoutUtility::GetFlexibleHeight(rect) * share;
            EXPECT_EQ(rect->sizeDelta().x, std::max(LayoutUtility::GetMinWidth(rect), 200.0f));
            EXPECT_FLOAT_EQ(rect->sizeDelta().y, h);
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

}  // namespace
}  // namespace qor
