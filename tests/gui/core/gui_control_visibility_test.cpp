/*
 * Checks when a control appears and disappears and what comes with it: animations, sounds, hide
 * observers, animator parameters and hint markers. Time comes from a manual clock that moves only
 * when a test calls Frames, so a tween's length can be checked to within a frame. An animated hide
 * leaves the control active until its tween's time has passed; an immediate hide, or a show during
 * the wait, finishes it at once. Sounds go to a recorder installed as the sound service, and the
 * tests compare its list with the expected posts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "control_host_fake.h"
#include "foundation/errors/errors.h"
#include "foundation/util/qor_service.h"
#include "gui/core/qor_gui_control.h"
#include "gui/toolkit/graphics/image.h"
#include "gui/tween/move_section.h"
#include "gui/tween/qor_tween_manager.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/animator.h"
#include "platform/engine/core/scene.h"
#include "runtime/loop/qor_game.h"

namespace qor {
namespace {

class TestControl : public QorGuiControl {
public:
    TestControl() = default;
};

// Records each post as "what@object" in one list, so a test can compare order, count and target
// together. Posts by name and by id share the list: id 7 on the global object becomes "7" followed
// by kGlobal.
struct Sounds final : IQorSoundEvents {
    void PostEvent(const std::string& name, std::uint32_t object) override {
        posted.push_back(name + "@" + std::to_string(object));
    }
    void PostEventById(std::uint32_t id, std::int64_t object) override {
        posted.push_back(std::to_string(id) + "@" + std::to_string(object));
    }
    std::vector<std::string> posted;
};

const std::string kGlobal = "@" + std::to_string(QorGame::kGlobalSoundObject);

class ControlVisibilityTest : public ::testing::Test {
protected:
    void SetUp() override { loop.Tick(); }

    // The manager is set before Initialize because numbering enters the control in the host. The
    // id is a local copy, so the number Initialize advances is dropped and each test must pass ids
    // that do not clash.
    TestControl& Make(const std::string& name, int id) {
        auto c = scene.CreateObject(name)->AddComponent<TestControl>();
        c->SetManager(&host);
        c->Initialize(id);
        return *c;
    }
    // A tween animation of the name on the control's object whose move lasts `seconds`.
    static void AddTween(QorGuiControl& c, const std::string& name, float seconds) {
        // Reuses a manager already on the object, so several calls for one control add their
        // animations to the same manager.
        auto manager = c.gameObject().GetOrAddComponent<QorTweenManager>();
        Animation& a = manager->animations.emplace_back();
        a.name = name;
        auto move = std::make_unique<Move>();
        move->to = {10, 0, 0};
        move->duration = seconds;
        a.sections.push_back(std::move(move));
    }
    // The clock moves before the tick, so each tick sees the time that has just passed. At the
    // default step of 0.02 s, 10 frames make 0.2 s.
    void Frames(int count, double dt = 1.0 / 50.0) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(dt);
            loop.Tick();
        }
    }

    // The order of these members matters. The loop takes the clock, the driver takes the tweens
    // and the loop, the scene takes the loop, and the sound scope takes the recorder, so each must
    // be declared after what it uses. Destruction runs in reverse, which removes the sound service
    // before the recorder it points to is gone.
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    tween::QorTween tweens;
    tween::QorTweenDriver driver{tweens, loop};
    engine::Scene scene{"Gui", &loop};
    FakeControlHost host;
    Sounds sounds;
    QorService<IQorSoundEvents>::Scope soundScope{&sounds};
    engine::LogCapture log;
};

// Catches a hide that deactivates at once, waits the designer duration instead
// of the tween's, starts a second wait, or drops the second call's sounds.
TEST_F(ControlVisibilityTest, TweenHideWaitsItsLengthOfEngineTime) {
    TestControl& c = Make("Dialog", 1);
    // An entry with id 0 has no sound to post, so each Hide adds only the 7.
    c.onHideSoundEvents = {{"close", 7, "bank"}, {"silent", 0, "bank"}};
    c.onHideAnimation = {"Out", QorGuiAnimationType::Tween, fix(5)};
    AddTween(c, "Out", 0.3f);

    c.Hide(false);
    EXPECT_EQ(sounds.posted, std::vector<std::string>{"7" + kGlobal});
    EXPECT_TRUE(c.isHiding());
    Frames(10);  // 0.2 s
    // Comes 0.2 s into the wait. It posts the sound again but must not restart the timer: a
    // restart would end at 0.5 s, and the control would still be active at the 0.32 s check.
    c.Hide(false);
    EXPECT_EQ(sounds.posted.size(), 2u);
    // 14 frames make 0.28 s, just short of the tween's 0.3 s. The object and the control's own
    // flag both stay active until the wait ends.
    Frames(4);  // 0.28 s
    EXPECT_TRUE(c.gameObject().activeSelf());
    EXPECT_TRUE(c.active);
    // 16 frames make 0.32 s, past the tween's length but far below the designer's 5 s, which shows
    // which of the two was used.
    Frames(2);  // 0.32 s
    EXPECT_FALSE(c.gameObject().activeSelf());
    EXPECT_FALSE(c.active);
    EXPECT_FALSE(c.isHiding());
    EXPECT_FALSE(c.isHideWaiting());
}

// Catches a show that leaves the pending hide running (it would hide the shown
// control later), keeps its observers or events, or skips the show's sounds.
TEST_F(ControlVisibilityTest, ShowDuringAPendingHideCompletesItFirst) {
    TestControl& c = Make("Dialog", 1);
    TestControl& watcher = Make("Watcher", 2);
    c.onShowSoundEvents = {{"open", 3, "bank"}};
    c.onShowAnimation = {"In", QorGuiAnimationType::Animator, fix(1)};
    c.onHideAnimation = {"Out", QorGuiAnimationType::Tween, fix(0)};
    AddTween(c, "Out", 0.5f);
    auto animator = c.gameObject().AddComponent<engine::Animator>();
    int told = 0;
    // The callback gets the observer first and the hidden control second.
    c.AddHideObserver(&watcher, [&](QorGuiControl& observer, QorGuiControl& hidden) {
        EXPECT_EQ(&observer, &watcher);
        EXPECT_EQ(&hidden, &c);
        ++told;
    });

    c.Hide(false);
    // Queued during the pending hide. Finishing the hide clears the control's events, so this one
    // must not reach the host.
    c.AddNameEvent("late");
    // Ends the waiting hide first, which tells the observer, and only then shows the control and
    // plays "In". The order matters: a hide finished after the show would leave the control
    // switched off.
    c.Show(false);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(c.gameObject().activeSelf());
    EXPECT_TRUE(c.active);
    EXPECT_EQ(sounds.posted, std::vector<std::string>{"3" + kGlobal});
    ASSERT_EQ(animator->playedStates().size(), 1u);
    EXPECT_EQ(animator->playedStates()[0].stateName, "In");
    EXPECT_EQ(animator->playedStates()[0].layer, -1);
    c.GetCsharpData();
    EXPECT_TRUE(host.send.empty());
    // 40 frames make 0.8 s, well beyond the 0.5 s that the hide would have waited.
    Frames(40);  // past the old wait: stays shown
    EXPECT_TRUE(c.gameObject().activeSelf());
    c.Hide(true);
    EXPECT_EQ(told, 1);  // told once
}

// There are two ways to skip the wait. A hide that is asked for at once, or that happens under an
// inactive parent, plays no sound. A missing animation only removes the wait: the control can
// still be seen, so its sound is posted.
TEST_F(ControlVisibilityTest, HideIsImmediateAndSilentWhenItCannotBeSeen) {
    struct Case {
        const char* what;
        bool parentActive;
        bool immediately;
        const char* animation;
        std::size_t sounds;
    };
    const Case cases[] = {
        {"under an inactive parent", false, false, "Out", 0},
        {"asked for", true, true, "Out", 0},
        {"the manager lacks the animation", true, false, "Missing", 1},
    };
    int id = 1;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        sounds.posted.clear();
        auto parent = scene.CreateObject("parent");
        TestControl& c = Make("Dialog", id++);
        c.transform().SetParent(&parent->transform());
        c.onHideSoundEvents = {{"close", 7, "bank"}};
        c.onHideAnimation = {k.animation, QorGuiAnimationType::Tween, fix(0)};
        AddTween(c, "Out", 0.3f);
        // Switched off after the control is set up. This leaves the control's own activeSelf true,
        // so the false checked below must come from Hide and not from the parent.
        parent->SetActive(k.parentActive);
        c.Hide(k.immediately);
        EXPECT_FALSE(c.gameObject().activeSelf());
        EXPECT_FALSE(c.active);
        EXPECT_EQ(sounds.posted.size(), k.sounds);
    }
}

// Catches the explicit entry winning over a common entry of the same name, and
// a duration taken from the designer field for a tween.
TEST_F(ControlVisibilityTest, TheCommonEntryWinsASharedName) {
    // Two entries share the name "Out": the explicit one is a tween, the common one an Animator
    // lasting 1. The type and duration returned by PlayAnimation tell which was chosen.
    TestControl& c = Make("Dialog", 1);
    c.onHideAnimation = {"Out", QorGuiAnimationType::Tween, fix(0.3f)};
    c.commonAnimations = {{"Out", QorGuiAnimationType::Animator, fix(1)}, {"Pop", QorGuiAnimationType::Tween, fix(9)}};
    AddTween(c, "Out", 0.3f);
    AddTween(c, "Pop", 0.25f);
    auto animator = c.gameObject().AddComponent<engine::Animator>();

    const QorGuiAnimationInfo out = c.PlayAnimation("Out");
    EXPECT_EQ(out.type, QorGuiAnimationType::Animator);
    EXPECT_EQ(out.duration, fix(1));
    EXPECT_EQ(animator->playedStates().size(), 1u);
    // For a tween the manager's 0.25 is used, not the designer's 9.
    EXPECT_EQ(c.GetAnimationDuration("Pop"), fix(0.25f));
    EXPECT_EQ(c.PlayAnimation("Pop").duration, fix(0.25f));
    EXPECT_EQ(c.GetAnimationDuration("Nothing"), fix(0));
    EXPECT_FALSE(c.GetAnimationInfo("").valid());
    // Asking for the duration or info of an unknown name is silent and gives zero or an invalid
    // entry. Only PlayAnimation warns about it, as the lines below check.
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 0u);
    EXPECT_FALSE(c.PlayAnimation("Nothing").valid());
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning, "Can not find animation(Nothing) on Dialog"), 1u);

    // A tween entry on an object without a manager keeps the designer duration.
    TestControl& bare = Make("Bare", 2);
    // The two calls differ here: without a manager PlayAnimation returns the entry with its
    // designer duration of 2, while GetAnimationDuration gives 0.
    bare.commonAnimations = {{"Pop", QorGuiAnimationType::Tween, fix(2)}};
    EXPECT_EQ(bare.PlayAnimation("Pop").duration, fix(2));
    EXPECT_EQ(bare.GetAnimationDuration("Pop"), fix(0));
}

TEST_F(ControlVisibilityTest, HideObserversFireOnceForLiveObservers) {
    TestControl& c = Make("Dialog", 1);
    TestControl& first = Make("First", 2);
    TestControl& gone = Make("Gone", 3);
    std::vector<std::string> told;
    const auto note = [&](const char* tag) {
        return [&told, tag](QorGuiControl&, QorGuiControl&) { told.emplace_back(tag); };
    };
    // Caught by hand because the message is checked as well as the type, which EXPECT_THROW cannot
    // do.
    try {
        c.AddHideObserver(nullptr, note("null"));
        FAIL() << "no exception";
    } catch (const ArgumentNullError& e) {
        EXPECT_STREQ(e.what(), "Control or Action must not be empty when AddHideObserver");
    }
    EXPECT_THROW(c.AddHideObserver(&first, nullptr), ArgumentNullError);
    c.AddHideObserver(&first, note("first"));
    // An observer can be added only once per control. The second callback is ignored with a
    // warning and the first one stays.
    c.AddHideObserver(&first, note("second"));
    c.AddHideObserver(&gone, note("gone"));
    // A released observer must not be called, so "gone" is missing from the list after the hide.
    gone.Uninitialize();
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning,
                        "Add hide observer ignored: Observer(2) has been already added for control(1)."),
              1u);

    c.HideImmediately();
    EXPECT_EQ(told, std::vector<std::string>{"first"});
    // Telling the observers also empties their list, so hiding again after this show calls no one.
    c.Show(true);
    c.HideImmediately();
    EXPECT_EQ(told.size(), 1u);

    c.Show(true);
    // Added afresh, since the earlier entry was used up by the first hide. Removing it before the
    // next hide must keep the count at 1.
    c.AddHideObserver(&first, note("again"));
    c.RemoveHideObserver(first);
    c.HideImmediately();
    EXPECT_EQ(told.size(), 1u);
}

TEST_F(ControlVisibilityTest, AnimatorParametersOnlyWhileActive) {
    TestControl& c = Make("Dialog", 1);
    auto animator = c.gameObject().AddComponent<engine::Animator>();
    animator->AddParameter("speed", engine::AnimatorControllerParameterType::Float);
    animator->AddParameter("open", engine::AnimatorControllerParameterType::Bool);
    animator->AddParameter("count", engine::AnimatorControllerParameterType::Int);
    animator->AddParameter("go", engine::AnimatorControllerParameterType::Trigger);

    c.SetAnimatorFloatParameter("speed", fix(1.5f));
    c.SetAnimatorBooleanParameter("open", true);
    c.SetAnimatorIntegerParameter("count", 4);
    c.SetAnimatorTrigger("go");
    // An empty trigger name is accepted and does nothing.
    c.SetAnimatorTrigger("");
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 1.5f);
    EXPECT_TRUE(animator->GetBool("open"));
    EXPECT_EQ(animator->GetInteger("count"), 4);
    EXPECT_TRUE(animator->GetTrigger("go"));
    // Also prepares the last check: with the trigger cleared here, a true value after the hide
    // could only come from the call made while inactive.
    c.ResetAnimatorTrigger("go");
    EXPECT_FALSE(animator->GetTrigger("go"));

    // From here on the control is inactive, so the setters leave the animator alone: count keeps
    // its 4 instead of taking 9.
    c.HideImmediately();
    c.SetAnimatorIntegerParameter("count", 9);
    c.SetAnimatorTrigger("go");
    c.PlayAnimation("x");
    EXPECT_EQ(animator->GetInteger("count"), 4);
    EXPECT_FALSE(animator->GetTrigger("go"));
}

TEST_F(ControlVisibilityTest, SoundsByNameSkipBlankNames) {
    QorGuiControl::PostSoundEventByName("  ");
    QorGuiControl::PostSoundEventByName("");
    QorGuiControl::PostSoundEventByName("ui_tap");
    // Entries of a list are posted by id, not by name, so the recorder shows "1" and "2" rather
    // than "a" and "c". The entry with id 0 is skipped without stopping the rest.
    QorGuiControl::PostSoundEvents({{"a", 1, ""}, {"b", 0, ""}, {"c", 2, ""}});
    EXPECT_EQ(sounds.posted, (std::vector<std::string>{"ui_tap" + kGlobal, "1" + kGlobal, "2" + kGlobal}));
}

TEST_F(ControlVisibilityTest, HintMarkersOfTheThreeKinds) {
    auto badge = scene.CreateObject("Badge");
    auto dot = scene.CreateObject("Dot");
    dot->AddComponent<engine::RectTransform>();

    // A copy of the template, made once and switched on and off.
    TestControl& copied = Make("Copied", 1);
    copied.hint.show = true;
    copied.hint.type = QorGuiControl::HintType::Template;
    copied.hint.templateObject = dot;
    // Needed for the size below to apply to the copy; the template itself is left unchanged.
    copied.hint.overrideTransform = true;
    copied.hint.sizeDelta = {12, 12};
    copied.SetShowHint(true);
    ASSERT_NE(copied.hintObject(), nullptr);
    EXPECT_EQ(copied.hintObject()->transform().parent(), &copied.transform());
    EXPECT_EQ(copied.hintObject()->GetComponent<engine::RectTransform>()->sizeDelta().x, 12.0f);
    engine::GameObject* marker = copied.hintObject();
    // Switching off and on must reuse the same copy. A new one each time would leave extra markers
    // under the control.
    copied.SetShowHint(false);
    copied.SetShowHint(true);
    EXPECT_EQ(copied.hintObject(), marker);
    EXPECT_TRUE(marker->activeSelf());

    // Without a template nothing shows and nothing is reported.
    TestControl& empty = Make("Empty", 2);
    empty.hint.show = true;
    empty.hint.type = QorGuiControl::HintType::Template;
    empty.SetShowHint(true);
    EXPECT_EQ(empty.hintObject(), nullptr);
    // The flag records what was asked for, even when there is no object to show.
    EXPECT_TRUE(empty.showHint());

    TestControl& existing = Make("Existing", 3);
    existing.hint.show = true;
    existing.hint.type = QorGuiControl::HintType::ExistingObject;
    // This kind switches the given object itself on and off and makes no copy.
    existing.hint.existingObject = badge;
    existing.SetShowHint(true);
    EXPECT_TRUE(badge->activeSelf());
    existing.SetShowHint(false);
    EXPECT_FALSE(badge->activeSelf());

    // Leaves the type at its default, which is the image kind. The marker object named "Hint" is
    // made even though no picture is set.
    TestControl& image = Make("Image", 4);
    image.hint.show = true;
    image.SetShowHint(true);
    ASSERT_NE(image.hintObject(), nullptr);
    EXPECT_EQ(image.hintObject()->name(), "Hint");
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);
}

// Catches an image hint without its picture, or one whose size ignores the
// native size or the designer's size.
TEST_F(ControlVisibilityTest, ImageHintsShowTheirPictureAtTheChosenSize) {
    // The picture's native size is taken from this rect, 24 by 16, and differs from the designer's
    // 30 by 40 so that the two cannot be confused.
    auto picture = engine::Handle<engine::Sprite>::Make("dot");
    picture->texture = engine::Handle<engine::Texture2D>::Make("dot");
    picture->rect = {0, 0, 24, 16};
    struct Case {
        bool overrideTransform;
        bool nativeSize;
        engine::Vector2 size;
    };
    // The designer's size applies only when the transform is overridden and the native size is not
    // asked for, as in the last case.
    const Case cases[] = {
        {false, true, {24, 16}},
        {false, false, {24, 16}},  // without the override the picture's size always holds
        {true, true, {24, 16}},
        {true, false, {30, 40}},
    };
    int id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "override " << c.overrideTransform << " native " << c.nativeSize);
        TestControl& control = Make("Control", id++);
        control.hint.show = true;
        control.hint.image = picture;
        control.hint.overrideTransform = c.overrideTransform;
        control.hint.nativeSize = c.nativeSize;
        control.hint.sizeDelta = {30, 40};
        control.hint.anchoredPosition = {5, 6};
        control.SetShowHint(true);
        ASSERT_NE(control.hintObject(), nullptr);
        auto image = control.hintObject()->GetComponent<Image>();
        ASSERT_TRUE(image);
        EXPECT_EQ(image->sprite(), picture);
        auto rect = control.hintObject()->GetComponent<engine::RectTransform>();
        EXPECT_EQ(rect->sizeDelta().x, c.size.x);
        EXPECT_EQ(rect->sizeDelta().y, c.size.y);
        // The position depends on the override alone. With both flags set the marker moves to 5
        // but keeps the picture's size.
        EXPECT_EQ(rect->anchoredPosition.x, c.overrideTransform ? 5.0f : 0.0f);
    }
}

// Catches a hint that starts visible on a control made from a template.
TEST_F(ControlVisibilityTest, EveryHintStartsHidden) {
    auto badge = scene.CreateObject("Badge");
    auto original = scene.CreateObject("Template");
    // The object is inactive while the component is added and its hint filled in, so the settings
    // are in place before activation. Switching it on must then hide the badge, although nothing
    // here calls SetShowHint.
    original->SetActive(false);
    auto c = original->AddComponent<TestControl>();
    c->hint.show = true;
    c->hint.type = QorGuiControl::HintType::ExistingObject;
    c->hint.existingObject = badge;
    original->SetActive(true);
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_FALSE(c->showHint());
}

}  // namespace
}  // namespace qor
