/*
 * Drives one QorGuiManager through its by-id operations and checks what they leave in the scene
 * tree, the log and the controls. The fixture puts canvas templates into an in-memory resource
 * store, makes that store current and only then constructs the manager, which clones its root
 * canvases from it. Tests build small trees of controls and plain objects, call the manager, then
 * compare parents, sibling indices and message counts. Scene, log and manager are rebuilt for each
 * test, so an id such as 1 or 9 has a meaning only inside its own test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/controls/qor_gui_pane.h"
#include "gui/core/qor_gui_button_group.h"
#include "gui/core/qor_gui_manager.h"
#include "gui/toolkit/graphics/graphic.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/scene.h"

namespace qor {
namespace {

using Root = QorGuiManager::RootCanvasType;
using Severity = engine::LogSeverity;

// A bare concrete Graphic: put on a control, it gives a material parameter somewhere to go.
class Box final : public Graphic {};
// Stands in as a floating container; the highlight test watches nothing but its enabled flag.
class Floating final : public engine::Behaviour {};

// Members are destroyed in reverse order of declaration, so the manager is declared after the
// scenes, store and log it works with. TearDown lets it go earlier still.
class GuiManagerOperationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store has to be current before the manager exists, because the constructor looks up
        // its canvases there. SetCurrent returns the store it replaces, which TearDown puts back.
        previous_ = engine::Resources::SetCurrent(&resources);
        for (const char* suffix :
             {"_MainCanvas", "_TipCanvas", "_WorldSpaceCanvas", "_WorldCanvas", "_InputCanvas", "_BlockCanvas"}) {
            auto object = templates.CreateObject(std::string("Vexa") + suffix);
            object->AddComponent<engine::RectTransform>();
            object->AddComponent<engine::Canvas>();
            resources.Add(std::string("Vexa") + suffix, object);
        }
        manager = std::make_unique<QorGuiManager>("Vexa");
        // The scene has no cameras and the main canvas no motion control, so the constructor logs
        // errors of its own. Without this clearing they would add to the totals the tests compare.
        log.Clear();
    }
    void TearDown() override {
        // Dispose runs while the scenes and the test's store still stand, and the previous store
        // comes back only after the manager is gone.
        manager->Dispose();
        manager.reset();
        engine::Resources::SetCurrent(previous_);
    }
    // A numbered control under the transform (none: at the root of the scene).
    template <class T = QorGuiPane>
    T& Make(const std::string& name, int id, engine::Transform* parent) {
        auto object = game.CreateObject(name);
        object->AddComponent<engine::RectTransform>();
        // Passing false keeps the local position, rotation and scale, so a new control starts at
        // its parent's origin rather than holding its world place.
        if (parent) object->transform().SetParent(parent, false);
        auto c = object->AddComponent<T>();
        // The manager is set before Initialize. After these two calls the tests reach the control
        // by its id, with no separate AddControl call.
        c->SetManager(manager.get());
        c->Initialize(id);
        return *c;
    }
    // Makes an object without a control on it, to take up a sibling place or to stand between a
    // control and its canvas. The scene keeps the object, so the reference stays good after the
    // local handle is gone.
    engine::Transform& Plain(const std::string& name, engine::Transform* parent) {
        auto object = game.CreateObject(name);
        object->transform().SetParent(parent, false);
        return object->transform();
    }
    engine::Transform& main() { return manager->mainCanvas()->transform(); }
    std::size_t Count(Severity severity, std::string_view message) const { return log.Count(severity, message); }

    // Templates live in a storage scene of their own, apart from the game scene where the tests
    // look for results.
    engine::Scene templates{engine::Scene::Storage{}, "Templates"};
    engine::Scene game{"Game"};
    engine::MemoryResources resources;
    engine::LogCapture log;
    std::unique_ptr<QorGuiManager> manager;

private:
    engine::Resources* previous_ = nullptr;
};

// Catches a walk that stops early, passes the stop canvas, forgets a previous
// index, or does not reach the root of a chain without a stop canvas.
TEST_F(GuiManagerOperationsTest, BringToTopAndBack) {
    // The plain objects put A at index 1 of 3 under the main canvas, B at 1 of 3 under A, and C at
    // 0 of 2 under B. Each control thus has a later sibling to pass, and a wrong remembered index
    // would show.
    Plain("first", &main());
    QorGuiPane& a = Make("A", 1, &main());
    Plain("after A", &main());
    Plain("before B", &a.transform());
    QorGuiPane& b = Make("B", 2, &a.transform());
    Plain("after B", &a.transform());
    QorGuiPane& c = Make("C", 3, &b.transform());
    Plain("after C", &b.transform());

    // One call for C moves its ancestors as well: C, B and A each become the last child of their
    // parent, and each stores the index it had before (0, 1 and 1) in indexNumber. The call for
    // the previous index walks the same chain and puts those numbers back.
    manager->BringControlToTop(3);
    for (QorGuiControl* control : {&a, &b, &c})
        EXPECT_EQ(control->transform().GetSiblingIndex(),
                  static_cast<int>(control->transform().parent()->childCount()) - 1)
            << control->gameObject().name();
    EXPECT_EQ(a.indexNumber, 1);
    EXPECT_EQ(b.indexNumber, 1);
    EXPECT_EQ(c.indexNumber, 0);
    manager->BringControlToPreviousIndex(3);
    EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
    EXPECT_EQ(b.transform().GetSiblingIndex(), 1);
    EXPECT_EQ(c.transform().GetSiblingIndex(), 0);

    Plain("lead", &main());
    // This control starts at index 4, behind three earlier children and "lead". It was never
    // brought to the top, so going back uses the untouched indexNumber and lands it at 0.
    QorGuiPane& never = Make("Never", 4, &main());
    manager->BringControlToPreviousIndex(4);
    EXPECT_EQ(never.transform().GetSiblingIndex(), 0) << "the initial index number is 0";

    engine::Transform& input = manager->GetRootCanvas(Root::Input)->transform();
    // "holder" carries no control and still has to move from index 0 to 1, so the walk goes by
    // transforms and not by controls.
    engine::Transform& holder = Plain("holder", &input);
    Plain("other", &input);
    QorGuiPane& deep = Make("Deep", 5, &holder);
    manager->BringToTop(deep);
    EXPECT_EQ(holder.GetSiblingIndex(), 1) << "the input canvas is no stop: its child moves too";

    manager->BringControlToTop(99);
    EXPECT_EQ(Count(Severity::Info, "Bring control to top failed: controlId is 99"), 1u);
}

// Catches a highlight that leaves no placeholder, is undone twice by a hide, or
// a half-made highlight that cannot be undone.
TEST_F(GuiManagerOperationsTest, HighlightAndItsUndoing) {
    QorGuiPane& page = Make("Page", 1, &main());
    Plain("before", &page.transform());
    QorGuiPane& item = Make("Item", 2, &page.transform());
    // The item is registered as a child control of the page, besides being its child transform.
    // Hiding the page has to reach it even while the highlight keeps it elsewhere in the tree.
    page.AddControl(item);
    QorGuiPane& overlay = Make("Overlay", 3, &main());
    QorGuiPane& container = Make("Container", 4, nullptr);
    QorGuiPane& tip = Make("Tip", 5, nullptr);
    auto floating = game.CreateObject("Floating")->AddComponent<Floating>();
    manager->RegisterFloatingContainer(*floating);

    // The highlight builds a chain: container under overlay, item under container, tip under item.
    // The placeholder takes the item's old index 1 in the page, which marks the place for its
    // return.
    manager->SetControlHighlight(2, 3, {5}, 4, true, true, 3);
    EXPECT_FALSE(floating->enabled()) << "the floating container rests while a highlight stands";
    EXPECT_EQ(item.transform().parent(), &container.transform());
    EXPECT_EQ(container.transform().parent(), &overlay.transform());
    EXPECT_EQ(tip.transform().parent(), &item.transform());
    const QorGuiHighlightInfo* info = manager->highlightInfo(2);
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->placeholder);
    EXPECT_EQ(info->placeholder->transform().parent(), &page.transform());
    EXPECT_EQ(info->placeholder->transform().GetSiblingIndex(), 1);
    // The handles are copied out here so that the checks after the undo need not go through info,
    // whose highlight has ended by then. A handle turns false once its object is destroyed.
    const auto placeholder = info->placeholder;
    ASSERT_TRUE(info->unmask);
    EXPECT_EQ(info->unmask->transform().parent(), &overlay.transform());
    const auto hole = info->unmask;

    // Highlighting the same control again is refused with one error, and the first highlight stays
    // in force: the undo below still finds the old place.
    manager->SetControlHighlight(2, 3, {}, 4, false, false, 0);
    EXPECT_EQ(Count(Severity::Error, "Add HighlightInfo failed: control(Item) add multiple times."), 1u);

    // Hiding the page ends the highlight by itself. The placeholder and unmask objects are gone at
    // once, with no frame end in between, and the later explicit undo finds nothing left and only
    // warns.
    page.Hide(true);
    EXPECT_FALSE(manager->IsHighlighted(2));
    EXPECT_EQ(item.transform().parent(), &page.transform());
    EXPECT_EQ(item.transform().GetSiblingIndex(), 1);
    EXPECT_FALSE(placeholder);
    EXPECT_FALSE(hole);
    EXPECT_TRUE(floating->enabled());
    manager->UnsetControlHighlight(2);
    EXPECT_EQ(Count(Severity::Warning, "Remove HighlightInfo failed: control(Item) remove multiple times."), 1u);

    page.Show(true);
    // Id 77 is unknown, so the operation stops partway. The item has already moved into the
    // container by then, while the placeholder and the hide observers have not been made. Hiding
    // the page therefore changes nothing, yet the explicit undo must still bring the item home.
    manager->SetControlHighlight(2, 3, {5, 77}, 4, true, false, 0);
    EXPECT_EQ(Count(Severity::Error, "SetControlHighlight failed: Get null highlightTipControlId."), 1u);
    EXPECT_EQ(item.transform().parent(), &container.transform());
    EXPECT_FALSE(manager->highlightInfo(2)->placeholder) << "the operation ends at the missing tip";
    page.Hide(true);
    EXPECT_TRUE(manager->IsHighlighted(2)) << "no hide observers were set";
    manager->UnsetControlHighlight(2);
    EXPECT_EQ(item.transform().parent(), &page.transform());
}

// Catches a change applied for a None kind, and a screen position that turns to
// garbage when the ray misses the rectangle's plane.
TEST_F(GuiManagerOperationsTest, ControlTransformChanges) {
    QorGuiPane& c = Make("C", 1, &main());
    // A position away from the origin makes a wrongly applied default visible, since writing zeros
    // would move the control.
    c.transform().SetLocalPosition({5, 6, 7});
    const auto before = c.transform().position();
    manager->SetControlTransform(1, {}, {}, {}, {});
    EXPECT_EQ(c.transform().position(), before);
    EXPECT_EQ(c.transform().localScale(), (engine::Vector3{1, 1, 1}));

    QorGuiPositionChange screen;
    screen.type = QorGuiPositionChange::Type::Screen;
    screen.fVector2Value = {fix(30), fix(40)};
    // This quaternion is a turn of 90 degrees about y (0.7071 is the sine and cosine of 45
    // degrees). The rectangle is then edge-on to a ray along z, which never meets its plane.
    c.transform().SetRotation({0, 0.70710678f, 0, 0.70710678f});
    manager->SetControlTransform(1, screen, {}, {}, {});
    EXPECT_EQ(c.transform().position(), before) << "a parallel ray leaves the position";
    // Facing the ray again, the same request succeeds: without a camera, screen point 30, 40
    // becomes world x 30, y 40.
    c.transform().SetRotation({});
    manager->SetControlTransform(1, screen, {}, {}, {});
    EXPECT_FLOAT_EQ(c.transform().position().x, 30.0f);
    EXPECT_FLOAT_EQ(c.transform().position().y, 40.0f);

    // Size is switched on by a bool, where scale and position use a type. The empty arguments
    // leave their own parts alone.
    QorGuiScaleChange scale{QorGuiScaleChange::Type::Local, {fix(2), fix(2), fix(1)}};
    QorGuiSizeChange size{true, {fix(50), fix(60)}};
    manager->SetControlTransform(1, {}, {}, scale, size);
    EXPECT_EQ(c.transform().localScale(), (engine::Vector3{2, 2, 1}));
    EXPECT_EQ(c.gameObject().GetComponent<engine::RectTransform>()->sizeDelta(), (engine::Vector2{50, 60}));
}

// Catches operations that act on unknown ids or on controls of the wrong kind
// instead of reporting as they should and changing nothing.
TEST_F(GuiManagerOperationsTest, UnknownIdsAndWrongKinds) {
    QorGuiPane& pane = Make("Pane", 1, &main());
    auto& group = Make<QorGuiButtonGroup>("Group", 2, &main());
    auto& button = Make<QorGuiButton>("Button", 3, &main());
    // Ids 8 and 9 belong to no control, while 1 is a pane without a Graphic. Each row gives one
    // call, the one message it must log and that message's severity.
    const struct {
        std::function<void()> run;
        Severity severity;
        const char* message;
    } cases[] = {
        {[&] { manager->ShowControl(9, false); }, Severity::Info, "Show Control is null: controlId is 9"},
        {[&] { manager->HideControl(9, false); }, Severity::Info, "Hide Control is null: controlId is 9"},
        {[&] { manager->WindowEnter(9); }, Severity::Error, "Entered control is null: controlId is 9."},
        {[&] { manager->WindowExit(9); }, Severity::Error, "Exited control is null: controlId is 9."},
        {[&] { manager->SetControlParent(9, 1); }, Severity::Info, "Target Control is null: controlId is 9"},
        {[&] { manager->SetControlParent(1, 8); }, Severity::Info, "Parent Control is null: controlId is 8"},
        {[&] { manager->AddRootControl(9, Root::Main); }, Severity::Error,
         "AddRootControl failed: Control(9) is null."},
        {[&] { manager->AddControlToControl(1, 9); }, Severity::Warning,
         "Add control[name: ][id: 9][null: True] to control[name: Pane][id: 1][null: False] failed"},
        {[&] { manager->SetControlHighlight(1, 9, {}, 1, false, false, 0); }, Severity::Error,
         "SetControlHighlight failed: Get null control."},
        {[&] { manager->SetTargetHint(1, 9, fix(1), fix(1)); }, Severity::Error,
         "SetTargetHint failed: Get null control."},
        {[&] { manager->SetControlTransform(9, {}, {}, {}, {}); }, Severity::Warning,
         "Set control transform failed: Control(9) is null"},
        {[&] { manager->SetGraphicMaterialParameter(9, "_X", fix(1)); }, Severity::Error, "Control #9 cannot be found"},
        {[&] { manager->SetGraphicMaterialParameter(1, "_X", fix(1)); }, Severity::Error,
         "Graphic component cannot be found on control 'Pane'"},
    };
    for (const auto& c : cases) {
        // Clearing before each row keeps one call's messages out of the next row's count.
        log.Clear();
        c.run();
        EXPECT_EQ(Count(c.severity, c.message), 1u) << c.message;
        // Errors and warnings are totalled whatever their text, so a row fails if its call logs
        // the right message and a second complaint beside it. An Info row allows neither.
        EXPECT_EQ(log.Count(Severity::Error) + log.Count(Severity::Warning), c.severity == Severity::Info ? 0u : 1u)
            << c.message;
    }
    // SetControlParent with the unknown parent 8 must not have moved the pane, nor
    // AddControlToControl with child 9 have added an entry.
    EXPECT_EQ(pane.transform().parent(), &main());
    EXPECT_TRUE(pane.controls().empty());

    // These calls mix up kinds, such as pane 1 used as a group or as a button and button 3 used as
    // a group, or name the unknown id 9.
    log.Clear();
    manager->AddButtonToGroup(1, 3);
    manager->AddButtonToGroup(2, 1);
    manager->SetSelectedButtonInGroup(2, 1);
    manager->SetSelectedButtonInGroupByIndex(1, 0);
    manager->ClearButtonGroup(3);
    manager->RemoveRootControl(9);
    manager->RemoveControlFromControl(9, 1);
    manager->PlayAnimationOnControl(9, "x");
    EXPECT_TRUE(group.buttons.empty());
    EXPECT_EQ(log.Count(Severity::Warning) + log.Count(Severity::Error), 0u) << "these stay silent";
    // With the right kinds the same calls do work, so the silence above is not that of a group
    // that never accepts anything. Index 0 is the button just added.
    manager->AddButtonToGroup(2, 3);
    manager->SetSelectedButtonInGroupByIndex(2, 0);
    EXPECT_EQ(group.currentSelected(), &button);
}

// Catches a non-window entered without being shown, a root list that refuses a
// second entry, and a block switch that needs a canvas group it lacks.
TEST_F(GuiManagerOperationsTest, WindowsRootsMaterialsAndBlock) {
    QorGuiPane& pane = Make("Pane", 1, &main());
    // The pane starts inactive, which lets the test see that WindowEnter shows it in spite of
    // logging the error.
    pane.gameObject().SetActive(false);
    manager->WindowEnter(1);
    EXPECT_EQ(Count(Severity::Error, "Entered control is not a window: controlId is 1, use show instead of enter."),
              1u);
    EXPECT_TRUE(pane.gameObject().activeSelf());

    QorGuiPane& root = Make("Root", 2, nullptr);
    // The second AddRootControl for the same id leaves the number of controls at 2, pane and root.
    // A single removal then takes the control off the canvas to the top of the scene.
    manager->AddRootControl(2, Root::Tip);
    manager->AddRootControl(2, Root::Tip);
    EXPECT_EQ(root.transform().parent(), &manager->GetRootCanvas(Root::Tip)->transform());
    EXPECT_EQ(manager->controlCount(), 2);
    manager->RemoveRootControl(2);
    EXPECT_EQ(root.transform().parent(), nullptr);

    // With a Graphic present, the call that failed for this kind of pane in the previous test
    // takes effect. Both values are read back at the end, so setting the float must not drop the
    // colour.
    auto box = pane.gameObject().AddComponent<Box>();
    manager->SetGraphicMaterialParameter(1, "_Glow", FColor{fix(1), fix(0), fix(0), fix(1)});
    manager->SetGraphicMaterialParameter(1, "_Level", fix(2));
    EXPECT_EQ(box->materialForRendering()->GetColor("_Glow"), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(box->materialForRendering()->GetFloat("_Level"), 2.0f);

    // The block canvas has no CanvasGroup yet, and the call has to cope with that. The group is
    // added only afterwards, so one looked up at construction and kept would be missed by the
    // second call.
    manager->SetUIBlock(true);
    auto group = manager->blockCanvas()->gameObject().AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;
    manager->SetUIBlock(true);
    EXPECT_TRUE(group->blocksRaycasts);
}

}  // namespace
}  // namespace qor
