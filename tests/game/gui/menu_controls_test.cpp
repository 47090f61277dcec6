#include <gtest/gtest.h>

#include <string>

#include "game/gui/click_effect_window.h"
#include "game/gui/focus_folder_controls.h"
#include "game/gui/gesture_force_passthrough.h"
#include "gui/controls/control_lua_fixture.h"
#include "gui/core/qor_gui_control_events.h"
#include "platform/touch_gestures/touch_host.h"

namespace qor {
namespace {

using touch::TouchPhase;
using touch::TouchPoint;

// A window with two effect templates under a scene root; the battle flag off.
class ClickEffectWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto object = scene.CreateObject("Effects");
        object->AddComponent<engine::RectTransform>();
        window = object->AddComponent<ClickEffectWindow>().get();
        const auto make = [&](const char* name) {
            auto t = scene.CreateObject(name);
            t->SetActive(false);
            return t;
        };
        window->clickEffect = make("click");
        window->battleEffect = make("battle");
        window->clickSlide = make("slide");
        window->battleSlide = make("battleSlide");
        ClickEffectWindow::isBattle = false;
    }
    void TearDown() override { ClickEffectWindow::isBattle = false; }
    static std::vector<TouchPoint> Ended(float x) { return {{1, x, 10, 0, 0, TouchPhase::Ended}}; }
    static engine::Vector3 Where(const ClickEffectWindow::Effect& e) { return e.object->transform().position(); }

    engine::Scene scene{"Gui"};
    ClickEffectWindow* window = nullptr;
};

// Catches the battle flag not choosing the release effect, one kind not aging
// while the other is shown, and the commands not reaching the flag.
TEST_F(ClickEffectWindowTest, TheBattleFlagChoosesTheReleaseEffect) {
    window->Tick(0.1f, {}, Ended(5));
    ASSERT_EQ(window->clickEffects().queue.size(), 1u);
    EXPECT_EQ(Where(window->clickEffects().queue.front()), (engine::Vector3{5, 10, 0}));
    EXPECT_TRUE(window->clickEffects().queue.front().object->activeSelf());

    QorScriptCommandCreator_EnterBattle enter;
    enter.ThreadedCreateCommand(nullptr, nullptr)->Run(nullptr);
    ASSERT_TRUE(ClickEffectWindow::isBattle);
    window->Tick(0.2f, {}, Ended(7));
    EXPECT_EQ(window->battleEffects().queue.size(), 1u);
    EXPECT_EQ(window->clickEffects().queue.size(), 1u) << "0.2 s of 0.5 left";
    window->Tick(0.25f, {}, {});
    EXPECT_TRUE(window->clickEffects().queue.empty()) << "aged in battle too";
    ASSERT_EQ(window->clickEffects().pool.size(), 1u);
    EXPECT_FALSE(window->clickEffects().pool.front().object->activeSelf());

    QorScriptCommandCreator_ExitBattle exit;
    exit.ThreadedCreateCommand(nullptr, nullptr)->Run(nullptr);
    EXPECT_FALSE(ClickEffectWindow::isBattle);
    window->Tick(0.1f, {}, Ended(9));
    EXPECT_EQ(window->clickEffects().pool.size(), 0u) << "the spare is taken again";
    EXPECT_TRUE(window->battleEffects().queue.empty()) << "out of battle it ages on";
}

// Catches a trail not following its touch, retiring while the touch moves,
// staying after it stops, and an expired effect leaving before its elder head.
TEST_F(ClickEffectWindowTest, ATrailFollowsItsTouchAndRetiresBehindItsHead) {
    for (int i = 0; i < 3; ++i)
        window->Tick(0.3f, {{1, 10.0f * static_cast<float>(i), 0, 10, 0, TouchPhase::Moved}}, {});
    ASSERT_EQ(window->slideEffects().queue.size(), 1u);
    EXPECT_EQ(Where(window->slideEffects().queue.front()), (engine::Vector3{20, 0, 0}));
    // Steps of 1/8 s add up exactly.
    window->Tick(0.125f, {{2, 50, 50, 5, 0, TouchPhase::Moved}}, {});
    ASSERT_EQ(window->slideEffects().queue.size(), 2u) << "the first stopped: 1/8 s of 0.5 gone";
    // Touch 2 keeps moving a while; touch 1 goes quiet.
    for (int i = 0; i < 2; ++i) window->Tick(0.125f, {{2, 50, 50, 5, 0, TouchPhase::Moved}}, {});
    EXPECT_EQ(window->slideEffects().queue.size(), 2u);
    window->Tick(0.125f, {{2, 60, 50, 5, 0, TouchPhase::Stationary}}, {});
    EXPECT_EQ(window->slideEffects().queue.size(), 1u) << "touch 1's trail 0.5 s after it stopped";
    window->Tick(0.5f, {}, {});
    EXPECT_TRUE(window->slideEffects().queue.empty());
    EXPECT_EQ(window->slideEffects().pool.size(), 2u);
}

// Catches the head-only retirement lost: an expired younger effect behind an
// older one that still has time stays visible.
TEST_F(ClickEffectWindowTest, AnExpiredEffectWaitsForItsHead) {
    window->clickEffectDuration = 0.5f;
    window->Tick(0.0f, {}, Ended(1));
    window->clickEffectDuration = 0.1f;
    window->Tick(0.0f, {}, Ended(2));
    window->Tick(0.2f, {}, {});
    ASSERT_EQ(window->clickEffects().queue.size(), 2u);
    EXPECT_TRUE(window->clickEffects().queue.back().object->activeSelf());
}

// Catches the mark not joining the host's list, or staying after its object goes.
TEST(GestureForcePassthroughTest, ListsItsObjectWhileItLives) {
    touch::TouchHostTemplate tmpl;
    auto host = touch::TouchHost::Instantiate(&tmpl);
    engine::Scene scene{"Gui"};
    auto object = scene.CreateObject("through");
    object->AddComponent<GestureForcePassthrough>();
    EXPECT_EQ(host->passThroughObjects(), (std::vector<const void*>{object.get()}));
    engine::DestroyImmediate(object);
    EXPECT_TRUE(host->passThroughObjects().empty());
}

class MenuControlsTest : public test::ControlLuaTest {};

// Catches a missing target stopping a running animation, a focus time of 0
// dividing into a scale other than the start one, an unknown command text not
// starting, and StopFocus resizing the cursor.
TEST_F(MenuControlsTest, FocusCursorGrowsOverItsTarget) {
    auto& target = Make<QorGuiContainer>("target", [](engine::GameObject& o) {
        o.GetComponent<engine::RectTransform>()->SetSizeDelta({100, 50});
    });
    auto& focus = Make<FocusCursorControl>("focus", [&](engine::GameObject& o) {
        o.transform().SetParent(&scene.CreateObject("parent")->transform(), false);
        o.transform().parent()->gameObject().AddComponent<engine::RectTransform>();
    });
    auto image = scene.CreateObject("cursor");
    image->AddComponent<engine::RectTransform>();
    focus.cursor = image->AddComponent<Image>();
    Register(focus, "focus");
    const auto size = [&] { return image->GetComponent<engine::RectTransform>()->sizeDelta(); };
    Run("focus.focusControlId = " + std::to_string(target.controlId()) +
        "; focus.focusTime = 1; focus.startScale = 1; focus.stopScale = 2; focus.commands[1] = {type = 'Go'}");
    PopAndApply(focus, "focus");
    ASSERT_TRUE(focus.focusing());
    focus.Animate(0.5f);
    EXPECT_FLOAT_EQ(size().x, 150);
    EXPECT_FLOAT_EQ(size().y, 75);

    Run("focus.focusControlId = 999; focus.commands[1] = {type = 'StartFocus'}");
    PopAndApply(focus, "focus");
    EXPECT_TRUE(focus.focusing());
    std::size_t warned = 0;
    for (const auto& e : log.Entries()) warned += e.message == "StartFocus failed: FocusControl(999) not exist";
    EXPECT_EQ(warned, 1u);
    focus.Animate(1.0f);
    EXPECT_FLOAT_EQ(size().x, 200) << "the running animation goes on to the stop scale";

    Run("focus.commands[1] = {type = 'StopFocus'}");
    PopAndApply(focus, "focus");
    focus.Animate(1.0f);
    EXPECT_FLOAT_EQ(size().x, 200);

    focus.SetFocusValues(target.controlId(), fix(), fix(3), fix(5));
    focus.StartFocus();
    focus.Animate(2.0f);
    EXPECT_FLOAT_EQ(size().x, 300) << "a focus time of 0 keeps the start scale";
}

// Catches a toggle not reported or not sized, and a script state taken without "dirty".
TEST_F(MenuControlsTest, FolderTogglesAndTakesTheScriptsStateOnlyWhenDirty) {
    auto& header = Make<QorGuiButton>("header", [](engine::GameObject& o) {
        o.GetComponent<engine::RectTransform>()->SetSizeDelta({400, 40});
    });
    auto part = scene.CreateObject("part");
    part->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 200});
    auto& folder = Make<FolderControl>("folder");
    folder.button = engine::Handle<QorGuiButton>::Of(header);
    folder.folder = part;
    Register(folder, "folder");
    const auto height = [&] { return folder.gameObject().GetComponent<engine::RectTransform>()->sizeDelta().y; };
    folder.SetHeight();
    EXPECT_FLOAT_EQ(height(), 240);
    folder.Toggle();
    EXPECT_FALSE(part->activeSelf());
    EXPECT_FLOAT_EQ(height(), 40);
    folder.GetCsharpData();
    ASSERT_EQ(host.gui[folder.controlId()].size(), 1u);
    EXPECT_EQ(host.gui[folder.controlId()][0]->type(), QorGuiControlEventType::Click);
    folder.ThreadedPushToLua(L, folder.GetCsharpData());
    EXPECT_EQ(Eval("folder.isFolder"), "false");

    Run("folder.isFolder = true");
    PopAndApply(folder, "folder");
    EXPECT_FALSE(folder.isFolder) << "no dirty, no change";
    Run("folder.isFolder = 1; folder.dirty = 'yes'");
    PopAndApply(folder, "folder");
    EXPECT_TRUE(folder.isFolder);
    EXPECT_TRUE(part->activeSelf());
    EXPECT_FLOAT_EQ(height(), 240);
}

}  // namespace
}  // namespace qor
