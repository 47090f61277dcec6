/*
 * Drives a chapter scroll view frame by frame and checks where its panels stand, which one is the
 * target or the current one, and what it reports. MakeView builds the view, its content and the
 * panels, hooks the two events and brings the component up. The tests then move the content with
 * Shift, as a drag would, and let the component react in Step. Commands also arrive through a Lua
 * table. The numbers throughout rest on panels 400 wide with 100 between them, so neighbouring
 * centres lie 500 apart.
 */
#include "game/gui/scroll_snap/chapter_scroll_snap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gui/controls/control_lua_fixture.h"
#include "gui/controls/qor_gui_scroll_rect.h"
#include "gui/toolkit/events/event_data.h"
#include "gui/toolkit/graphics/graphic_raycaster.h"
#include "gui/toolkit/graphics/image.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/core/transform.h"

namespace qor {
namespace {

using Direction = ChapterScrollSnap::Direction;
// One frame at 60 frames per second, in seconds. Tests that want the reaction without any gliding
// pass a step of zero instead.
constexpr float kFrame = 1.0f / 60.0f;

// A 400 x 250 chapter view whose scroll view holds `panels` panels, each with
// an image, a canvas and a raycaster.
class ChapterScrollSnapTest : public test::ControlLuaTest {
protected:
    // The order matters: the events are hooked and prepare has set its values before Initialise,
    // and Setup, which lays the panels out, comes last. Each call points scroll at the newest
    // view, so Content and Shift no longer reach an earlier one. The counters overDrag and changed
    // are not reset between calls.
    ChapterScrollSnap& MakeView(int panels, const std::function<void(ChapterScrollSnap&)>& prepare = {}) {
        auto& snap = Make<ChapterScrollSnap>("chapters", [&](engine::GameObject& go) {
            go.GetComponent<engine::RectTransform>()->SetSizeDelta({400, 250});
            auto view = Child(go, "view");
            auto content = Child(*view, "content");
            for (int i = 0; i < panels; ++i) {
                auto panel = Child(*content, ("panel" + std::to_string(i)).c_str());
                panel->AddComponent<Image>();
                panel->AddComponent<engine::Canvas>();
                panel->AddComponent<GraphicRaycaster>();
            }
            scroll = view->AddComponent<QorGuiScrollRect>().get();
            scroll->content = content->GetComponent<engine::RectTransform>();
            // Unrestricted keeps the scroll view from pulling the content back at its ends, so any
            // holding or snapping seen in the tests comes from ChapterScrollSnap.
            scroll->movementType = QorGuiScrollRect::MovementType::Unrestricted;
        });
        // Keeps only the latest report; an earlier one is overwritten.
        snap.overDragEvent.Add([this](Direction d, float r) { overDrag = {d, r}; });
        snap.onPanelChanged.Add([this] { ++changed; });
        if (prepare) prepare(snap);
        snap.Initialise();
        EXPECT_TRUE(snap.Validate());
        snap.Setup();
        return snap;
    }
    // Parents the object without keeping its world position, so its local placement stays as
    // created. Each child starts with the view's own size of 400 x 250, which also gives the
    // panels their width.
    engine::Handle<engine::GameObject> Child(engine::GameObject& parent, const char* name) {
        auto go = scene.CreateObject(name);
        go->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 250});
        go->transform().SetParent(&parent.transform(), false);
        return go;
    }
    engine::RectTransform& Content() const { return *scroll->content; }
    // Moves the content sideways only. A negative value moves it to the left and so brings panels
    // with a higher index toward the centre.
    void Shift(float dx) {
        const engine::Vector2 at = Content().anchoredPosition;
        Content().SetAnchoredPosition({at.x + dx, at.y});
    }
    // Looks for a part of a message in all entries so far, so an entry from an earlier step of the
    // same test counts too.
    bool Logged(const std::string& message) const {
        for (const auto& e : log.Entries())
            if (e.message.find(message) != std::string::npos) return true;
        return false;
    }

    QorGuiScrollRect* scroll = nullptr;
    // The reported ratios in these tests lie between 0 and 1, so -1 marks that no report has come
    // yet.
    std::pair<Direction, float> overDrag{Direction::Up, -1.0f};
    int changed = 0;
};

// Catches panels laid out from 0 instead of one step in, and a content length
// that counts the spacing after the last panel.
TEST_F(ChapterScrollSnapTest, ThreePanelsStandAtTheirStepsInAContentOf1400) {
    ChapterScrollSnap& snap = MakeView(3);
    ASSERT_EQ(snap.NumberOfPanels(), 3);
    // Panel i stands at (i + 1) x 500, so the first is one step in, not at 0.
    const float expected[] = {500, 1000, 1500};
    for (int i = 0; i < 3; ++i) {
        auto rect = Content()
                        .transform()
                        .GetChild(static_cast<std::size_t>(i))
                        .gameObject()
                        .GetComponent<engine::RectTransform>();
        EXPECT_EQ(rect->anchoredPosition.x, expected[i]) << "panel " << i;
        EXPECT_EQ(rect->sizeDelta().x, 400.0f);
    }
    // Three panels of 400 and the two gaps of 100 between them make 1400; a gap counted after the
    // last panel would make 1500.
    EXPECT_EQ(Content().sizeDelta().x, 1400.0f);
    EXPECT_EQ(snap.DisplacementFromCenter(0).x, 0.0f) << "the starting panel is centred";
    // Two steps of 500 from the centred first panel.
    EXPECT_EQ(snap.DisplacementFromCenter(2).x, 1000.0f);
}

// Catches per-frame work (or a crash) on a view without panels.
TEST_F(ChapterScrollSnapTest, AViewWithoutPanelsDoesNothing) {
    // MakeView also expects Validate to accept the view, so having no panels is a valid
    // configuration and not a fault.
    ChapterScrollSnap& snap = MakeView(0);
    const engine::Vector2 before = Content().anchoredPosition;
    snap.Step(kFrame);
    EXPECT_EQ(snap.NumberOfPanels(), 0);
    EXPECT_EQ(overDrag.second, -1.0f) << "no over-drag report";
    EXPECT_EQ(Content().anchoredPosition.x, before.x);
}

// Catches the ends wrapping without infinite scrolling, or not wrapping with it.
TEST_F(ChapterScrollSnapTest, NextAndPreviousAtTheEnds) {
    struct Case {
        bool infinite;
        int start;
        bool next;
        int target;
    };
    // At the last panel, next stays on 2 or wraps to 0 depending on the infinite flag, and
    // previous does the mirror image at panel 0. The two rows that start at 1 are plain steps away
    // from the ends.
    const Case cases[] = {{false, 2, true, 2}, {true, 2, true, 0},  {false, 0, false, 0},
                          {true, 0, false, 2}, {false, 1, true, 2}, {false, 1, false, 0}};
    for (const Case& c : cases) {
        ChapterScrollSnap& snap = MakeView(3, [&](ChapterScrollSnap& s) {
            s.infinitelyScroll = c.infinite;
            s.startingPanel = c.start;
        });
        c.next ? snap.GoToNextPanel() : snap.GoToPreviousPanel();
        EXPECT_EQ(snap.TargetPanel(), c.target)
            << "infinite " << c.infinite << ", from " << c.start << ", next " << c.next;
        // Switches the view off before the next case builds another in the same scene.
        snap.gameObject().SetActive(false);
    }
}

// Catches an end panel that follows the drag past the tolerance, a ratio not
// relative to it, and over-drag reported for a middle panel.
TEST_F(ChapterScrollSnapTest, OverDragHoldsTheEndPanelAndReportsItsRatio) {
    struct Case {
        int start;
        float shift;
        float held;
        Direction direction;
        float ratio;
    };
    // The tolerance is 100. A shift of 150 at the first panel is held at 100 with ratio 1, and a
    // shift of 50 stays as it is with ratio 0.5. The ratio has no sign: -130 at the last panel is
    // held at -100 and also reports 1, with the direction telling the side. The middle panel must
    // report None and 0, and since overDrag still holds values from the case before, this also
    // shows that a report is really sent.
    const Case cases[] = {{0, 150, 100, Direction::Right, 1.0f},
                          {0, 50, 50, Direction::Right, 0.5f},
                          {2, -130, -100, Direction::Left, 1.0f},
                          {1, 50, 50, Direction::None, 0.0f}};
    for (const Case& c : cases) {
        ChapterScrollSnap& snap = MakeView(3, [&](ChapterScrollSnap& s) { s.startingPanel = c.start; });
        Shift(c.shift);
        // With no time passing nothing glides back, so the displacement read next is the shift
        // itself after the hold.
        snap.Step(0.0f);
        EXPECT_EQ(snap.DisplacementFromCenter(c.start).x, c.held) << "start " << c.start << ", shift " << c.shift;
        EXPECT_EQ(overDrag.first, c.direction) << "shift " << c.shift;
        EXPECT_FLOAT_EQ(overDrag.second, c.ratio) << "shift " << c.shift;
        snap.gameObject().SetActive(false);
    }
}

// Catches a release that waits for the scroll view to slow down although the
// threshold says at once, and one that selects while it is still too fast.
TEST_F(ChapterScrollSnapTest, AReleaseSelectsByTheThreshold) {
    // A threshold of -1 means selecting at once on release, whatever the speed. With 10, selection
    // waits until the movement has slowed down to that speed.
    for (const float threshold : {-1.0f, 10.0f}) {
        ChapterScrollSnap& snap = MakeView(3, [&](ChapterScrollSnap& s) { s.thresholdSnappingSpeed = threshold; });
        PointerEventData event(nullptr);
        // The drag events are raised by hand, without a real pointer. The start of a drag must
        // clear the selection, or the check after the release would prove nothing.
        scroll->dragBeginEvent(*scroll, event);
        EXPECT_FALSE(snap.selected());
        // Leaves panel 0 at -400 and panel 1 at 100 from the centre, so panel 1 is the nearest.
        Shift(-400);
        // Far above the threshold of 10, so a single frame cannot slow it down enough to select.
        scroll->SetVelocity({-5000, 0});
        scroll->dragEndEvent(*scroll, event);
        snap.Step(kFrame);
        EXPECT_EQ(snap.selected(), threshold == -1.0f) << "threshold " << threshold;
        if (threshold == -1.0f) {
            EXPECT_EQ(snap.TargetPanel(), 1) << "the nearest panel";
        }
        snap.gameObject().SetActive(false);
    }
}

// Catches a Goto that jumps instead of gliding, a current panel that changes
// before the target is within a tenth of the viewport (or never), and a
// changed callback raised more than once.
TEST_F(ChapterScrollSnapTest, GotoGlidesAndChangesThePanelNearTheCentre) {
    // Sends the Goto through the Lua command table, the way a script would, instead of calling a
    // method.
    ChapterScrollSnap& snap = MakeView(3);
    Run("ChapterScrollSnap = {}");
    Register(snap, "c");
    Run("c.commands = {{type = 1, index = 2}}");
    PopAndApply(snap, "c");
    // The commands are taken out of the table when applied, so they cannot run a second time on
    // the next pass.
    EXPECT_EQ(Eval("next(c.commands)"), "nil");
    EXPECT_EQ(snap.TargetPanel(), 2);
    EXPECT_TRUE(snap.selected());
    float lastDistance = snap.DisplacementFromCenter(2).x;
    int frames = 0;
    // The limit of 600 frames, ten seconds, ends the loop if the panel never changes.
    while (snap.CurrentPanel() != 2 && frames < 600) {
        // Measured before the step, so after the loop it holds the distance one frame before the
        // change. It must still be at least 40, a tenth of the 400 wide viewport, while the
        // distance after that step must be below 40.
        lastDistance = std::fabs(snap.DisplacementFromCenter(2).x);
        snap.Step(kFrame);
        ++frames;
        // Until panel 2 becomes current no callback may come, not even while panel 1 passes the
        // centre.
        if (snap.CurrentPanel() != 2) {
            EXPECT_EQ(changed, 0);
        }
    }
    EXPECT_GT(frames, 1) << "a glide, not a jump";
    EXPECT_GE(lastDistance, 40.0f) << "not changed early";
    EXPECT_LT(std::fabs(snap.DisplacementFromCenter(2).x), 40.0f);
    EXPECT_EQ(changed, 1);
    // Five more seconds let the glide settle, and show that arriving raises no second callback.
    for (int i = 0; i < 300; ++i) snap.Step(kFrame);
    EXPECT_NEAR(snap.DisplacementFromCenter(2).x, 0.0f, 0.01f);
    EXPECT_EQ(changed, 1);
}

// Catches a bad command that moves the view or stops the others, and a
// missing index warning.
TEST_F(ChapterScrollSnapTest, BadCommandsAreSkipped) {
    ChapterScrollSnap& snap = MakeView(3);
    Run("ChapterScrollSnap = {}");
    Register(snap, "c");
    // The bad entries are an index given as text, an index past the last panel, an unknown type, a
    // type given as text and a negative start index. The valid Goto stands last, so it runs only
    // if the ones before it are skipped one by one.
    Run("c.commands = {{type = 1, index = '2'}, {type = 1, index = 7}, {type = 9, index = 1}, {type = 'Goto'},"
        " {type = 0, startPanelIndex = -3}, {type = 1, index = 1}}");
    PopAndApply(snap, "c");
    EXPECT_EQ(snap.TargetPanel(), 1) << "the good command ran";
    EXPECT_TRUE(Logged("<b>[ScrollSnap]</b> Index must be an integer from 0 to 2."));
    // A value that is not a table must be ignored as a whole and leave the target as it was.
    Run("c.commands = 5");
    PopAndApply(snap, "c");
    EXPECT_EQ(snap.TargetPanel(), 1);
}

// Catches a start that stays on a removed last panel, and a removal before the
// target that leaves another panel centred.
TEST_F(ChapterScrollSnapTest, RemovingPanelsKeepsTheViewOnAPanel) {
    struct Case {
        int start;
        int removed;
        int target;
        const char* centred;
    };
    // Removing the last panel while it is the target moves the target to the new last one, 1.
    // Removing panel 0 while 1 is the target lowers the target to 0, yet the same panel stays
    // centred, now under a lower index. Removing a panel behind the target changes nothing.
    const Case cases[] = {{2, 2, 1, "panel1"}, {1, 0, 0, "panel1"}, {0, 2, 0, "panel0"}};
    for (const Case& c : cases) {
        ChapterScrollSnap& snap = MakeView(3, [&](ChapterScrollSnap& s) { s.startingPanel = c.start; });
        snap.Remove(c.removed);
        ASSERT_EQ(snap.NumberOfPanels(), 2);
        EXPECT_EQ(snap.TargetPanel(), c.target) << "removed " << c.removed;
        // Compares the panel's name because the indices shift on removal. The removed panel must
        // already have left the content here, or the index would find a wrong child.
        EXPECT_EQ(Content().transform().GetChild(static_cast<std::size_t>(c.target)).gameObject().name(), c.centred);
        // Exactly zero without any Step: the view is put in place by the removal itself and does
        // not glide there.
        EXPECT_EQ(snap.DisplacementFromCenter(c.target).x, 0.0f);
        snap.gameObject().SetActive(false);
    }
}

// Catches messages that differ from the ones the designers search for, and a
// bad configuration that starts anyway.
TEST_F(ChapterScrollSnapTest, FaultsAreReportedVerbatim) {
    ChapterScrollSnap& snap = MakeView(3);
    auto dots = Child(snap.gameObject(), "dots");
    // The two dots are bare objects without a toggle component, yet the message speaks of 2
    // Toggles: the children of the pagination object are what is counted.
    Child(*dots, "a");
    Child(*dots, "b");
    snap.pagination = dots;
    EXPECT_FALSE(snap.Validate());
    EXPECT_TRUE(Logged(
        "<b>[ScrollSnap]</b> The number of Toggles should be equivalent to the number of Panels. There are currently "
        "2 Toggles and 3 Panels. If you are adding Panels dynamically during runtime, please update your pagination "
        "to reflect the number of Panels you will have before adding."));
    // Taking the pagination away first leaves the negative speed as the reason for the next
    // failure.
    snap.pagination = nullptr;
    snap.snappingSpeed = -1;
    EXPECT_FALSE(snap.Validate());
    EXPECT_TRUE(Logged("<b>[ScrollSnap]</b> Snapping speed cannot be negative."));
    // The speed is still negative here, so the frame that starts the component meets the bad
    // configuration. It is put right only afterwards.
    scene.FrameUpdate();
    EXPECT_TRUE(Logged("Invalid configuration.")) << "thrown at start";
    snap.snappingSpeed = 10;
    snap.Remove(5);
    EXPECT_TRUE(Logged("<b>[ScrollSnap]</b> Index must be an integer from 0 to 2."));
    snap.automaticallyLayout = false;
    snap.Remove(0);
    EXPECT_TRUE(
        Logged("<b>[ScrollSnap]</b> \"Automatic Layout\" must be enabled for content to be dynamically "
               "removed during runtime."));
    // Both refused removals, the index out of range and the one with automatic layout off, must
    // leave the panels alone.
    EXPECT_EQ(snap.NumberOfPanels(), 3);
    ChapterScrollSnap& empty = MakeView(0);
    // An empty view has a message of its own, since there is no valid range of indices to name.
    empty.Remove(0);
    EXPECT_TRUE(Logged("<b>[ScrollSnap]</b> There are no panels to remove."));
}

// Catches effects that ignore the displacement or the factor, a label that
// drives another property, and sorting or raycasting that does not follow the
// front panel.
TEST_F(ChapterScrollSnapTest, EffectsAndOrderingFollowTheDisplacement) {
    ChapterScrollSnap& snap = MakeView(3, [](ChapterScrollSnap& s) {
        s.startingPanel = 1;
        // A line through equal inputs and outputs, so the driven value is the displacement itself.
        // Starting at panel 1 puts the panels at -500, 0 and 500.
        const auto line = engine::AnimationCurve::Linear(-1000, -1000, 1000, 1000);
        s.transitionEffects.emplace_back("localPosition.z", 0, 0, 0, 0, line, &s);
        s.transitionEffects.emplace_back("localRotation.z", 0, 0, 0, 0,
                                         engine::AnimationCurve::Linear(-500, -10, 500, 10), &s);
        s.transitionEffects.emplace_back("color.a", 0, 0, 0, 0, engine::AnimationCurve::Linear(-500, 0, 0, 1), &s);
        // No such scale component exists. If the label fell through to another property, panel 0
        // would show a scale of -500 instead of 1.
        s.transitionEffects.emplace_back("localScale.w", 0, 0, 0, 0, line, &s);
    });
    snap.Step(0.0f);
    auto panel = [&](int i) -> engine::GameObject& {
        return Content().transform().GetChild(static_cast<std::size_t>(i)).gameObject();
    };
    EXPECT_EQ(panel(0).transform().localPosition().z, -500.0f);
    EXPECT_EQ(panel(1).transform().localPosition().z, 0.0f);
    EXPECT_EQ(panel(2).transform().localPosition().z, 500.0f);
    // The curve gives -10 degrees at -500. What is read is a quaternion component, the sine of
    // half the angle in radians, hence the division by 360 and not by 180.
    EXPECT_NEAR(panel(0).transform().localRotation().z, std::sin(-10.0f * 3.14159265f / 360.0f), 1e-5f);
    EXPECT_EQ(panel(0).GetComponent<Image>()->color().a, 0.0f);
    EXPECT_EQ(panel(1).GetComponent<Image>()->color().a, 1.0f);
    EXPECT_EQ(panel(1).GetComponent<Image>()->color().r, 1.0f) << "only the driven channel";
    EXPECT_EQ(panel(0).transform().localScale().x, 1.0f) << "an unknown label drives nothing";
    // The centred panel gets the highest order, 3. Panels 0 and 2 are equally far away, and the
    // lower index goes in front.
    const int orders[] = {2, 3, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(panel(i).GetComponent<engine::Canvas>()->sortingOrder, orders[i]) << "panel " << i;
        // Only the front panel takes pointer hits, so a panel drawn behind it cannot catch a
        // click.
        EXPECT_EQ(panel(i).GetComponent<GraphicRaycaster>()->enabled(), i == 1) << "panel " << i;
    }
    // Moves the panels to -950, -450 and 50, which makes panel 2 the nearest to the centre.
    Shift(-450);
    snap.Step(0.0f);
    EXPECT_EQ(snap.CurrentPanel(), 2) << "the front panel is the current one";
    EXPECT_EQ(panel(2).GetComponent<engine::Canvas>()->sortingOrder, 3);
    EXPECT_TRUE(panel(2).GetComponent<GraphicRaycaster>()->enabled());
}

// Catches a frame without time that divides by zero and loses the speed.
TEST_F(ChapterScrollSnapTest, AFrameWithoutTimeKeepsTheLastVelocity) {
    ChapterScrollSnap& snap = MakeView(3);
    PointerEventData event(nullptr);
    // During a drag the view does not snap, so the shifts below are the only movement that enters
    // the velocity.
    scroll->dragBeginEvent(*scroll, event);
    Shift(-10);
    snap.Step(0.5f);
    // A shift of -10 in half a second is a speed of -20.
    EXPECT_EQ(snap.velocity().x, -20.0f);
    Shift(-10);
    // The content has moved but no time has passed; -10 divided by 0 would be infinite, so the
    // last speed has to be kept.
    snap.Step(0.0f);
    EXPECT_EQ(snap.velocity().x, -20.0f);
    EXPECT_TRUE(std::isfinite(snap.velocity().x));
}

}  // namespace
}  // namespace qor
