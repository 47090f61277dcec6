/*
 * Drives Selectable through pointer, move and enable calls, then checks what reaches the event
 * system, the target graphic, the sprite override and the tween animations. The fixture gives each
 * test its own scene, event system and fake host, and its helper builds selectables inside that
 * scene. Recording doubles stand in for the graphic and the tween section, so a test reads back
 * what was requested instead of waiting for an animation. Setup steps can trigger transitions too,
 * so several tests clear the records just before the action they examine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/core/control_host_fake.h"
#include "gui/core/selectable.h"
#include "gui/toolkit/events/event_system.h"
#include "gui/toolkit/graphics/graphic.h"
#include "gui/toolkit/graphics/image.h"
#include "gui/tween/qor_tween_manager.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/scene.h"

namespace qor {
namespace {

// Redeclares three base members as public so the tests can read the raw flags beside the state
// computed from them.
class TestSelectable final : public Selectable {
public:
    using Selectable::hasSelection;
    using Selectable::isPointerDown;
    using Selectable::isPointerInside;
};

// Records where each cross-fade heads.
class FadeGraphic final : public Graphic {
public:
    // Does not call the base, so no fade runs and the requested target stays readable. Both
    // vectors grow together: the same index in each describes one request.
    void CrossFadeColor(const engine::Color& c, float duration, bool, bool) override {
        fades.push_back(c);
        durations.push_back(duration);
    }
    std::vector<engine::Color> fades;
    std::vector<float> durations;
};

// A tween section that notes the name of the animation it belongs to.
class NoteSection final : public Section {
public:
    NoteSection(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
    // Logs one entry per section played. The test gives each animation a single section, so
    // entries equal plays.
    void Play(engine::GameObject&, float, bool) override { log_->push_back(name_); }
    tween::TweenHandle Generate(engine::GameObject&) override { return {}; }

private:
    // Borrowed, not owned; the vector must outlive every section that can still play.
    std::vector<std::string>* log_;
    std::string name_;
};

class SelectableTest : public ::testing::Test {
protected:
    // Runs before each test body, so the event system exists before any selectable is made or
    // Press builds pointer data from it.
    void SetUp() override { events = scene.CreateObject("EventSystem")->AddComponent<EventSystem>().get(); }
    // The scene owns the new object, so the returned reference stays usable after the local
    // handles go. Creation order matters to callers that check the list or a navigation tie.
    TestSelectable& Make(const std::string& name, engine::Vector3 position = {}) {
        auto object = scene.CreateObject(name);
        object->AddComponent<engine::RectTransform>();
        object->transform().SetPosition(position);
        auto s = object->AddComponent<TestSelectable>();
        s->SetManager(&host);
        return *s;
    }
    PointerEventData Press(PointerEventData::InputButton button) {
        PointerEventData data(events);
        data.button = button;
        return data;
    }

    std::vector<std::string> played;  // outlives the scene, whose teardown still plays
    engine::Scene scene{"Gui"};
    EventSystem* events = nullptr;
    FakeControlHost host;
};

// Catches a list that loses an entry when one leaves or when it grows, or a
// copy that overruns the caller's array.
TEST_F(SelectableTest, ListOfEnabledSelectables) {
    // The list is static and shared by all tests in the process, so this also requires earlier
    // scenes to have removed their entries. The indices below depend on starting from empty.
    ASSERT_EQ(Selectable::allSelectableCount(), 0);
    TestSelectable& first = Make("first");
    TestSelectable& middle = Make("middle");
    TestSelectable& third = Make("third");
    middle.SetEnabled(false);
    EXPECT_EQ(Selectable::allSelectablesArray(), (std::vector<Selectable*>{&first, &third}));
    // Removing the middle entry closes the gap in order: third moves from index 2 to 1, and the
    // removed one reports -1.
    EXPECT_EQ(third.currentIndex(), 1);
    EXPECT_EQ(middle.currentIndex(), -1);

    const int capacity = Selectable::selectableCapacity();
    // Mirrors the expected list. The loop below stops at capacity + 1 entries, just enough to
    // force one growth, which must double the capacity and keep the order.
    std::vector<Selectable*> made{&first, &third};
    while (Selectable::allSelectableCount() <= capacity) made.push_back(&Make("more"));
    EXPECT_EQ(Selectable::selectableCapacity(), 2 * capacity);
    EXPECT_EQ(Selectable::allSelectablesArray(), made);

    // The size argument bounds the copy: the list is longer than three, yet three entries are
    // written and 3 is returned.
    Selectable* three[3] = {};
    EXPECT_EQ(Selectable::AllSelectablesNoAlloc(three, 3), 3);
    EXPECT_EQ(three[2], made[2]);
    EXPECT_EQ(Selectable::AllSelectablesNoAlloc(three, 0), 0);
}

// Catches a press shown after the selection instead of before, a right press
// taken, or the selection kept on a selectable that stops being interactable.
TEST_F(SelectableTest, PressSelectionAndInteractable) {
    TestSelectable& s = Make("s");
    auto right = Press(PointerEventData::InputButton::Right);
    s.OnPointerDown(right);
    EXPECT_FALSE(s.isPointerDown);
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);

    auto left = Press(PointerEventData::InputButton::Left);
    s.OnPointerDown(left);
    // The selectable is now both pressed and selected, and pressed takes precedence.
    EXPECT_EQ(s.currentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_TRUE(s.hasSelection);
    EXPECT_EQ(events->currentSelectedGameObject(), s.gameObject().handle());

    // Losing interactability must also clear the event system's selection, not just the local
    // flag.
    s.SetInteractable(false);
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    EXPECT_FALSE(s.hasSelection);
    EXPECT_EQ(s.currentSelectionState(), Selectable::SelectionState::Disabled);

    // Nothing is selected at this point, so a null selection after the press shows that this press
    // did not select.
    TestSelectable& off = Make("off");
    Navigation none;
    none.m_Mode = Navigation::Mode::None;
    off.SetNavigation(none);
    off.OnPointerDown(left);
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr) << "mode None presses without selecting";
}

// Catches tweens played for the highlight, a press that plays once, or a missing
// tween manager that fails.
TEST_F(SelectableTest, TweenTransitionPlaysPerState) {
    // Has no tween manager component. The press and release carry no expectations; they only have
    // to complete.
    TestSelectable& bare = Make("bare");
    bare.SetTransition(Selectable::Transition::QorTweenManager);
    auto left = Press(PointerEventData::InputButton::Left);
    bare.OnPointerDown(left);
    bare.OnPointerUp(left);

    TestSelectable& s = Make("s");
    auto manager = s.gameObject().AddComponent<QorTweenManager>();
    for (const char* name : {"Normal", "Highlighted", "Pressed", "Selected", "Disabled"}) {
        manager->animations.emplace_back();
        manager->animations.back().name = name;
        manager->animations.back().sections.push_back(std::make_unique<NoteSection>(&played, name));
    }
    s.SetTransition(Selectable::Transition::QorTweenManager);
    // Drops whatever the transition change itself played, so the log covers only the pointer
    // calls.
    played.clear();
    s.OnPointerEnter(left);
    EXPECT_TRUE(played.empty()) << "the highlight has no tween";
    s.OnPointerDown(left);
    // One press changes state twice: once for the press and once for the selection it causes. The
    // pointer is already marked down when the selection arrives, so both resolve to Pressed;
    // selecting first would log Selected.
    EXPECT_EQ(played, (std::vector<std::string>{"Pressed", "Pressed"}));
    played.clear();
    s.OnPointerUp(left);
    // The pointer is still inside, but selected outranks highlighted, so the release plays
    // Selected.
    EXPECT_EQ(played, (std::vector<std::string>{"Selected"}));
}

// Catches a tint that clamps or leaves alpha unscaled, or fades an instant change.
TEST_F(SelectableTest, ColourTintMultipliesAllChannels) {
    TestSelectable& s = Make("s");
    auto graphic = s.gameObject().AddComponent<FadeGraphic>();
    s.SetTargetGraphic(graphic.get());
    ColorBlock colors;
    colors.m_ColorMultiplier = 2;
    s.SetColors(colors);
    // Earlier setters may have requested fades. Emptying the records makes the assertion below
    // prove that the press itself requested one, and it also guards the back() calls, which need a
    // non-empty vector.
    graphic->fades.clear();
    graphic->durations.clear();
    auto left = Press(PointerEventData::InputButton::Left);
    Navigation none;
    none.m_Mode = Navigation::Mode::None;
    s.SetNavigation(none);
    s.OnPointerDown(left);
    ASSERT_FALSE(graphic->fades.empty());
    const engine::Color c = graphic->fades.back();
    // The default pressed colour has channels of 200/255. Times the multiplier 2 that is 400/255,
    // about 1.57, so a clamp to 1 would fail here; alpha goes from 1 to 2 the same way.
    EXPECT_FLOAT_EQ(c.r, 400 / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 400 / 255.0f);
    EXPECT_FLOAT_EQ(c.a, 2.0f);
    EXPECT_FLOAT_EQ(graphic->durations.back(), 0.1f);
    s.SetEnabled(false);
    // Disabling resets the tint to plain white, without the multiplier, and with zero duration.
    EXPECT_EQ(graphic->fades.back(), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(graphic->durations.back(), 0.0f);
}

// Catches a sprite swap that shows nothing, picks another state's sprite, keeps
// the override in the normal state or when cleared, or touches a graphic that is
// no image; and an `image` that is not the target graphic.
TEST_F(SelectableTest, SpriteSwapOverridesTheImagesSprite) {
    TestSelectable& s = Make("s");
    auto image = s.gameObject().AddComponent<Image>();
    const auto own = engine::Handle<engine::Sprite>::Make("own");
    image->SetSprite(own);
    // Setting the image also makes it the target graphic, which the next two checks read back both
    // ways.
    s.SetImage(image.get());
    EXPECT_EQ(s.targetGraphic(), image.get());
    EXPECT_EQ(s.image(), image.get());
    SpriteState sprites;
    sprites.m_HighlightedSprite = engine::Handle<engine::Sprite>::Make("highlighted");
    sprites.m_PressedSprite = engine::Handle<engine::Sprite>::Make("pressed");
    sprites.m_DisabledSprite = engine::Handle<engine::Sprite>::Make("disabled");
    s.SetSpriteState(sprites);
    s.SetTransition(Selectable::Transition::SpriteSwap);
    Navigation none;
    // Keeps the press from selecting, so that release and exit lead back to the normal state
    // instead of the selected one.
    none.m_Mode = Navigation::Mode::None;
    s.SetNavigation(none);
    PointerEventData pointer = Press(PointerEventData::InputButton::Left);
    s.OnPointerEnter(pointer);
    EXPECT_EQ(image->overrideSprite(), sprites.m_HighlightedSprite);
    s.OnPointerDown(pointer);
    EXPECT_EQ(image->overrideSprite(), sprites.m_PressedSprite);
    s.OnPointerUp(pointer);
    s.OnPointerExit(pointer);
    // With no override set, overrideSprite returns the image's own sprite, so this comparison
    // means the override is gone.
    EXPECT_EQ(image->overrideSprite(), own) << "the normal state shows the image's own sprite";
    s.SetInteractable(false);
    EXPECT_EQ(image->overrideSprite(), sprites.m_DisabledSprite);
    // Starts from the disabled sprite, so the check shows that disabling the component clears an
    // override that was in place.
    s.SetEnabled(false);
    EXPECT_EQ(image->overrideSprite(), own) << "a cleared state drops the override";

    TestSelectable& plain = Make("plain");
    // A Graphic that is not an Image: image() yields null, and a sprite swap must leave it alone,
    // without falling back to a tint.
    auto graphic = plain.gameObject().AddComponent<FadeGraphic>();
    plain.SetTargetGraphic(graphic.get());
    EXPECT_EQ(plain.image(), nullptr);
    plain.SetSpriteState(sprites);
    plain.SetTransition(Selectable::Transition::SpriteSwap);
    graphic->fades.clear();
    plain.OnPointerEnter(pointer);
    EXPECT_TRUE(graphic->fades.empty());
}

// Catches navigation that ignores the mode's bits, an explicit link replaced by
// a search, a tie won by the later candidate, or non-navigable candidates taken.
TEST_F(SelectableTest, NavigationFindsTheNeighbour) {
    TestSelectable& from = Make("from");
    TestSelectable& left = Make("left", {-300, 0, 0});
    // up1 and up2 mirror each other about the vertical axis, so they score the same going up. The
    // two candidates at (0, 150) and (0, 120) are nearer and straight ahead; they would win if
    // they were not excluded.
    TestSelectable& up1 = Make("up1", {-200, 200, 0});
    TestSelectable& up2 = Make("up2", {200, 200, 0});
    TestSelectable& blocked = Make("blocked", {0, 150, 0});
    blocked.SetInteractable(false);
    TestSelectable& unreachable = Make("unreachable", {0, 120, 0});
    Navigation none;
    none.m_Mode = Navigation::Mode::None;
    unreachable.SetNavigation(none);

    // Distance alone does not decide: up1 is about 283 away and left is 300, but left lies exactly
    // in the direction asked for.
    EXPECT_EQ(from.FindSelectableOnLeft(), &left);
    EXPECT_EQ(from.FindSelectableOnUp(), &up1) << "equal scores: the earlier in the list";
    EXPECT_EQ(from.FindSelectableOnRight(), &up2);
    // No candidate has a negative y, so the search finds nothing.
    EXPECT_EQ(from.FindSelectableOnDown(), nullptr);

    Navigation vertical;
    vertical.m_Mode = Navigation::Mode::Vertical;
    from.SetNavigation(vertical);
    // A vertical mode answers null sideways even though a candidate exists there.
    EXPECT_EQ(from.FindSelectableOnLeft(), nullptr);
    EXPECT_EQ(from.FindSelectableOnUp(), &up1);

    Navigation explicitNav;
    explicitNav.m_Mode = Navigation::Mode::Explicit;
    // Links up2 because the search would pick up1, so the result tells the two apart. The unset
    // left link stays null with no search in its place.
    explicitNav.m_SelectOnUp = engine::Handle<Selectable>::Of(up2);
    from.SetNavigation(explicitNav);
    EXPECT_EQ(from.FindSelectableOnLeft(), nullptr);
    EXPECT_EQ(from.FindSelectableOnUp(), &up2);
    AxisEventData move(events);
    move.moveDir = MoveDirection::Left;
    from.OnMove(move);
    // A move without a neighbour selects nothing; the upward move below selects the linked object.
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    move.moveDir = MoveDirection::Up;
    from.OnMove(move);
    EXPECT_EQ(events->currentSelectedGameObject(), up2.gameObject().handle());
}

// Catches a canvas group above that does not disable the selectable, or a walk
// that goes past a group ignoring its parents.
TEST_F(SelectableTest, CanvasGroupsAllowInteraction) {
    auto outer = scene.CreateObject("outer");
    auto group = outer->AddComponent<engine::CanvasGroup>();
    group->interactable = false;
    // Has no group of its own yet, so the walk up from the selectable passes through it and
    // reaches the blocking group on outer.
    auto inner = scene.CreateObject("inner");
    inner->transform().SetParent(&outer->transform());
    TestSelectable& s = Make("s");
    // Reparenting alone must refresh the state; the test sends no group notice before checking it.
    s.transform().SetParent(&inner->transform());
    EXPECT_FALSE(s.IsInteractable());
    EXPECT_EQ(s.currentSelectionState(), Selectable::SelectionState::Disabled);

    // The nearer group is interactable by default and ends the walk, so the blocking group on
    // outer no longer counts. The flag is set after the component is added, hence the explicit
    // notice that follows.
    inner->AddComponent<engine::CanvasGroup>()->ignoreParentGroups = true;
    s.OnCanvasGroupChanged();
    EXPECT_TRUE(s.IsInteractable());
}

}  // namespace
}  // namespace qor
