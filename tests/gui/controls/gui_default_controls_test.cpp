/*
 * Builds stock controls through the static creators of QorGuiDefaultControls and checks the object
 * trees they return: rects, sprites, and the links from a control's component to its child parts.
 * The fixture supplies the scene and six distinct sprites, and its helpers find parts by a
 * slash-separated path of object names. The last test installs a factory that records what it
 * makes and compares that tally with the objects counted in the trees. The factory is shared
 * static state, so the fixture hands back null after each test.
 */
#include "gui/controls/factory/qor_gui_default_controls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "gui/controls/qor_gui_recyclable_scroll_rect.h"
#include "gui/controls/qor_gui_scroll_bar.h"
#include "gui/controls/qor_gui_scroll_rect.h"
#include "gui/controls/qor_gui_slider.h"
#include "gui/core/dropdown.h"
#include "gui/core/qor_gui_container.h"
#include "gui/core/toggle.h"
#include "gui/toolkit/graphics/image.h"
#include "gui/toolkit/graphics/text.h"
#include "platform/engine/base/layer_mask.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/scene.h"

namespace qor {
namespace {

using engine::GameObject;
using engine::Handle;
using engine::RectTransform;
using engine::Vector2;
using C = QorGuiDefaultControls;

// Every object made, by name, made as the default factory makes them.
struct CountingFactory final : C::IFactoryControls {
    // Records the name, then forwards both arguments unchanged to the default factory, so the
    // trees are the same as without this wrapper and only the tally is added.
    Handle<GameObject> CreateGameObject(const std::string& name,
                                        const std::vector<C::ComponentType>& components) override {
        made.push_back(name);
        return C::DefaultRuntimeFactory::Default.CreateGameObject(name, components);
    }
    // One entry per call, in call order and with duplicates kept, since many controls reuse part
    // names. The size is therefore a count of objects, not of distinct names.
    std::vector<std::string> made;
};

class DefaultControlsTest : public ::testing::Test {
protected:
    // Each slot gets a sprite of its own. If two slots shared one, a control that took its image
    // from the wrong slot would still pass the sprite comparisons.
    DefaultControlsTest() {
        resources.standard = Handle<engine::Sprite>::Make("standard");
        resources.background = Handle<engine::Sprite>::Make("background");
        resources.knob = Handle<engine::Sprite>::Make("knob");
        resources.checkmark = Handle<engine::Sprite>::Make("checkmark");
        resources.dropdown = Handle<engine::Sprite>::Make("dropdown");
        resources.mask = Handle<engine::Sprite>::Make("mask");
    }
    // The counting factory is a local of the test body and is already gone when this runs, also
    // after an ASSERT has left the body early. Handing over null replaces that pointer before
    // another test can create through it.
    ~DefaultControlsTest() override { C::SetFactory(nullptr); }
    // Descends one path segment per turn. For "Fill Area/Fill" the slash is at 9, so the first
    // turn takes "Fill Area" and moves start to 10; the second takes "Fill" and moves start to 15,
    // past the length of 14, which ends the loop. An empty path or a trailing slash searches for a
    // child with an empty name.
    static GameObject& Child(GameObject& o, const std::string& path) {
        GameObject* at = &o;
        std::size_t start = 0;
        while (start <= path.size()) {
            // find gives npos when no slash is left, and min turns that into the path length.
            // Without it, end + 1 would wrap to 0 and the walk would begin again at the first
            // segment.
            const std::size_t end = std::min(path.find('/', start), path.size());
            const std::string name = path.substr(start, end - start);
            GameObject* next = nullptr;
            // Only direct children are looked at, and the loop does not stop at a match, so among
            // siblings of the same name the last one is taken.
            for (engine::Transform* t : at->transform().children())
                if (t->gameObject().name() == name) next = &t->gameObject();
            // Throwing ends the test that asked, and the message carries the whole path, not the
            // segment that failed. Callers can thus use the returned reference without a check.
            if (next == nullptr) throw std::runtime_error("no " + path);
            at = next;
            start = end + 1;
        }
        return *at;
    }
    // The result of GetComponent is dereferenced unchecked, so the object must carry a
    // RectTransform.
    static RectTransform& Rect(GameObject& o) { return *o.GetComponent<RectTransform>(); }
    // Counts the object itself and then its whole subtree by recursion: a root with two childless
    // children gives 3.
    static int CountObjects(GameObject& o) {
        int n = 1;
        for (engine::Transform* t : o.transform().children()) n += CountObjects(t->gameObject());
        return n;
    }

    engine::Scene scene{"Tool"};
    C::Resources resources;
};

// Catches a slider whose parts are missing, misplaced or not wired to it.
TEST_F(DefaultControlsTest, ASliderHasItsAreasFillAndHandleWired) {
    Handle<GameObject> root = C::CreateSlider(resources);
    EXPECT_EQ(root->name(), "Slider");
    EXPECT_EQ(Rect(*root).sizeDelta(), (Vector2{160, 20}));
    GameObject& fill = Child(*root, "Fill Area/Fill");
    GameObject& handle = Child(*root, "Handle Slide Area/Handle");
    EXPECT_EQ(Child(*root, "Background").GetComponent<Image>()->sprite(), resources.background);
    EXPECT_EQ(Rect(Child(*root, "Fill Area")).anchoredPosition, (Vector2{-5, 0}));
    // A size delta is added to the span of the anchors, so a negative one is an inset: anchors
    // across the full 160 units with -20 leave 140.
    EXPECT_EQ(Rect(Child(*root, "Fill Area")).sizeDelta(), (Vector2{-20, 0}));
    EXPECT_EQ(Rect(Child(*root, "Fill Area")).anchorMin(), (Vector2{0, 0.25f}));
    // The fill is 10 units wider than the span of its anchors, so it keeps a width of 10 even
    // where they meet.
    EXPECT_EQ(Rect(fill).sizeDelta(), (Vector2{10, 0}));
    EXPECT_EQ(handle.GetComponent<Image>()->sprite(), resources.knob);
    auto slider = root->GetComponent<QorGuiSlider>();
    // The links are compared by address: the slider must point at the very components found by
    // path, not at others with equal values.
    EXPECT_EQ(slider->fillRect(), &Rect(fill));
    EXPECT_EQ(slider->handleRect(), &Rect(handle));
    EXPECT_EQ(slider->targetGraphic(), handle.GetComponent<Image>().get());
    EXPECT_EQ(slider->direction(), QorGuiSlider::Direction::LeftToRight);
}

// Catches a scroll view without its bars, bars placed on the wrong edges or not
// flipped, and a view that scrolls something other than its content.
TEST_F(DefaultControlsTest, AScrollViewHasBothBarsAndScrollsItsContent) {
    Handle<GameObject> root = C::CreateScrollView(resources);
    EXPECT_EQ(Rect(*root).sizeDelta(), (Vector2{200, 200}));
    GameObject& content = Child(*root, "Viewport/Content");
    GameObject& horizontal = Child(*root, "Scrollbar Horizontal");
    GameObject& vertical = Child(*root, "Scrollbar Vertical");
    auto view = root->GetComponent<QorGuiScrollRect>();
    EXPECT_EQ(view->content.get(), &Rect(content));
    // The rect that scrolls and the container must both sit on the one Content object.
    EXPECT_EQ(view->container, content.GetComponent<QorGuiContainer>());
    EXPECT_EQ(view->viewport(), &Rect(Child(*root, "Viewport")));
    EXPECT_EQ(view->verticalScrollbarVisibility(), QorGuiScrollRect::ScrollbarVisibility::AutoHideAndExpandViewport);
    EXPECT_EQ(view->horizontalScrollbarSpacing(), -3.0f);
    // An anchor span is not negative, so a delta of 300 makes the content at least 300 tall
    // against the root's 200, and there is something to scroll.
    EXPECT_EQ(Rect(content).sizeDelta(), (Vector2{0, 300}));
    EXPECT_EQ(content.layer(), engine::LayerMask::NameToLayer("UI"));
    // A top anchor at 0 pins the bar to the bottom edge, while the vertical bar's left anchor at 1
    // pins it to the right edge.
    EXPECT_EQ(Rect(horizontal).anchorMax(), (Vector2{1, 0}));
    EXPECT_EQ(Rect(horizontal).sizeDelta(), (Vector2{0, 20}));
    EXPECT_EQ(Rect(vertical).anchorMin(), (Vector2{1, 0}));
    EXPECT_EQ(Rect(vertical).pivot(), (Vector2{1, 1}));
    EXPECT_EQ(vertical.GetComponent<QorGuiScrollBar>()->direction(), QorGuiScrollBar::Direction::BottomToTop);
    // The root must still have its Image, as the pointer is followed here; only its alpha is 0.
    EXPECT_EQ(root->GetComponent<Image>()->color().a, 0.0f);
}

// Catches a dropdown whose template is shown, whose list is not wired to its
// item, or which does not start on its first option.
TEST_F(DefaultControlsTest, ADropdownHasAHiddenTemplateOfOneItem) {
    Handle<GameObject> root = C::CreateDropdown(resources);
    GameObject& templ = Child(*root, "Template");
    GameObject& itemLabel = Child(*root, "Template/Viewport/Content/Item/Item Label");
    // The lookups go through transforms, which list the template's parts although it is inactive.
    EXPECT_FALSE(templ.activeSelf());
    auto dropdown = root->GetComponent<Dropdown>();
    EXPECT_EQ(dropdown->itemText(), itemLabel.GetComponent<Text>().get());
    EXPECT_EQ(dropdown->captionText(), Child(*root, "Label").GetComponent<Text>().get());
    // An ASSERT, because the caption check below means nothing without the options it is taken
    // from.
    ASSERT_EQ(dropdown->options().size(), 3u);
    EXPECT_EQ(dropdown->captionText()->text(), "Option A");
    EXPECT_EQ(itemLabel.GetComponent<Text>()->alignment(), engine::TextAnchor::MiddleLeft);
    auto view = templ.GetComponent<QorGuiScrollRect>();
    EXPECT_FALSE(view->horizontal);
    EXPECT_EQ(view->movementType, QorGuiScrollRect::MovementType::Clamped);
    EXPECT_EQ(Rect(templ).sizeDelta(), (Vector2{0, 150}));
    // The bar is looked up directly under the template, so it must be a sibling of the viewport
    // and not part of what scrolls.
    EXPECT_EQ(Rect(Child(templ, "Scrollbar")).pivot(), (Vector2{1, 1}));
    auto toggle = Child(templ, "Viewport/Content/Item").GetComponent<Toggle>();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(toggle->graphic, Child(templ, "Viewport/Content/Item/Item Checkmark").GetComponent<Image>());
}

// Catches an object of a control made around the replaced factory, and children
// that keep their own layer under a parent.
TEST_F(DefaultControlsTest, AReplacedFactoryMakesEveryObject) {
    CountingFactory counting;
    C::SetFactory(&counting);
    // A creator left out of this list goes unnoticed, because both sides of the count below come
    // from the creators listed here. Add a new one when it is written.
    const std::vector<std::function<Handle<GameObject>(const C::Resources&)>> all = {C::CreatePanel,
                                                                                     C::CreateButton,
                                                                                     C::CreateButtonGroup,
                                                                                     C::CreateText,
                                                                                     C::CreateDynamicText,
                                                                                     C::CreateGroup,
                                                                                     C::CreateWindow,
                                                                                     C::CreateCustomControl,
                                                                                     C::CreateImage,
                                                                                     C::CreateDynamicImage,
                                                                                     C::CreateDynamicAsyncImage,
                                                                                     C::CreateSkeleton,
                                                                                     C::CreateDynamicSkeleton,
                                                                                     C::CreateDynamicAsyncSkeleton,
                                                                                     C::CreateGraphSkeleton,
                                                                                     C::CreateDynamicAsyncGraphSkeleton,
                                                                                     C::CreateRawImage,
                                                                                     C::CreateWebImage,
                                                                                     C::CreateRawParticle,
                                                                                     C::CreateParticle,
                                                                                     C::CreateWebView,
                                                                                     C::CreateContainer,
                                                                                     C::CreatePane,
                                                                                     C::CreateSlider,
                                                                                     C::CreateScrollbar,
                                                                                     C::CreateToggle,
                                                                                     C::CreateInputField,
                                                                                     C::CreateDropdown,
                                                                                     C::CreateScrollView,
                                                                                     C::CreateRecyclableScrollView};
    int objects = 0;
    for (const auto& create : all) {
        Handle<GameObject> root = create(resources);
        // Stops the whole test on a null root, which the next lines would dereference.
        ASSERT_TRUE(root);
        EXPECT_EQ(root->transform().parent(), nullptr) << root->name();
        objects += CountObjects(*root);
    }
    // An object made around the factory raises only the tree count, and one made but never
    // attached raises only the tally. The slider alone adds at least six to both: root,
    // background, two areas, fill and handle. The objects made below belong to neither sum, so the
    // comparison stands before them.
    EXPECT_EQ(static_cast<int>(counting.made.size()), objects);

    Handle<GameObject> lone = C::CreateUIObject("Lone", nullptr, {});
    lone->SetLayer(3);
    // With a null parent the call must leave both the place and the layer of the object alone.
    C::SetParentAndAlign(*lone, nullptr);
    EXPECT_EQ(lone->transform().parent(), nullptr);
    EXPECT_EQ(lone->layer(), 3);
    Handle<GameObject> parent = C::CreateUIObject("Parent", nullptr, {});
    parent->SetLayer(5);
    // The child hangs under lone and is never passed to SetParentAndAlign itself, so it can reach
    // layer 5 only if the call goes down the subtree. Layers 3 and 5 differ so that the change
    // shows.
    Handle<GameObject> child = C::CreateUIObject("Child", lone.get(), {});
    C::SetParentAndAlign(*lone, parent.get());
    EXPECT_EQ(lone->transform().parent(), &parent->transform());
    EXPECT_EQ(child->layer(), 5) << "descendants take the layer too";
}

}  // namespace
}  // namespace qor
