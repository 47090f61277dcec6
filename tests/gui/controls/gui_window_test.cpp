/*
 * Opens and closes a window through a GUI manager and checks its active state, its place among its
 * siblings and the sounds posted. Set-up builds the manager's canvas from a template resource and
 * puts the window under it, and a recorder stands in for the sound service, where id 1 is the show
 * sound and 2 the hide sound. No test runs a frame, so whatever a call must do has to be done when
 * it returns. The last test covers the cut-out factory alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/util/qor_service.h"
#include "gui/controls/qor_gui_cut_out.h"
#include "gui/controls/qor_gui_pane.h"
#include "gui/controls/qor_gui_window.h"
#include "gui/core/qor_gui_manager.h"
#include "gui/tween/move_section.h"
#include "gui/tween/qor_tween_manager.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/scene.h"
#include "runtime/loop/qor_game.h"

namespace qor {
namespace {

// Keeps the ids in the order posted and ignores the second argument.
struct Sounds final : IQorSoundEvents {
    void PostEventById(std::uint32_t id, std::int64_t) override { posted.push_back(id); }
    std::vector<std::uint32_t> posted;
};

QorAudioEvent Sound(std::uint32_t id) {
    QorAudioEvent e;
    e.eventId = id;
    return e;
}

class GuiWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The resources are made current and filled before the manager is built, because its main
        // canvas is needed straight afterwards.
        previous_ = engine::Resources::SetCurrent(&resources);
        auto canvas = templates.CreateObject("Vexa_MainCanvas");
        canvas->AddComponent<engine::Canvas>();
        resources.Add("Vexa_MainCanvas", canvas);
        manager = std::make_unique<QorGuiManager>("Vexa");
        auto object = game.CreateObject("Shop");
        object->transform().SetParent(&manager->mainCanvas()->transform(), false);
        // A second sibling after the window; with the window as the only child, OnTop would hold
        // whatever the manager did.
        game.CreateObject("Later")->transform().SetParent(&manager->mainCanvas()->transform(), false);
        window = object->AddComponent<QorGuiWindow>().get();
        window->luaTableName = "ShopWindow";
        window->onShowSoundEvents = {Sound(1)};
        window->onHideSoundEvents = {Sound(2)};
        window->SetManager(manager.get());
        int id = 1;
        // The window gets id 1, the number the tests pass to WindowEnter and WindowExit.
        window->Initialize(id);
        log.Clear();  // the canvases and cameras this scene lacks
    }
    void TearDown() override {
        // The manager is disposed of while its resources are still the current ones; only then are
        // the previous ones put back.
        manager->Dispose();
        engine::Resources::SetCurrent(previous_);
    }
    // The last sibling is the one in front, so with two children the window must stand at index 1.
    bool OnTop() const {
        const engine::Transform& t = window->transform();
        return t.GetSiblingIndex() == static_cast<int>(t.parent()->childCount()) - 1;
    }

    // Declared before the scope that points to it, so the recorder outlives its installation as
    // the sound service.
    Sounds sounds;
    QorService<IQorSoundEvents>::Scope installed{&sounds};
    engine::LogCapture log;
    engine::Scene templates{engine::Scene::Storage{}, "Templates"};
    engine::Scene game{"Game"};
    engine::MemoryResources resources;
    std::unique_ptr<QorGuiManager> manager;
    QorGuiWindow* window = nullptr;

private:
    engine::Resources* previous_ = nullptr;
};

// Catches an enter that does not show or sound again, an enter of an open window
// that does more than bring it forward, and an exit of a closed window.
TEST_F(GuiWindowTest, EnterAndExit) {
    window->gameObject().SetActive(false);
    manager->WindowEnter(1);
    EXPECT_TRUE(window->gameObject().activeSelf());
    EXPECT_TRUE(OnTop());
    EXPECT_EQ(sounds.posted, (std::vector<std::uint32_t>{1, 1})) << "shown, then the show sounds once more";

    sounds.posted.clear();
    // Puts the window behind its sibling without closing it, so that only the enter can bring it
    // forward again.
    window->transform().SetSiblingIndex(0);
    manager->WindowEnter(1);
    EXPECT_TRUE(OnTop());
    EXPECT_TRUE(sounds.posted.empty());

    manager->WindowExit(1);
    EXPECT_FALSE(window->gameObject().activeSelf());
    EXPECT_EQ(sounds.posted, (std::vector<std::uint32_t>{2}));
    // The window is already closed, so the count stays at the one sound of the first exit.
    manager->WindowExit(1);
    EXPECT_EQ(sounds.posted.size(), 1u);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);

    EXPECT_EQ(window->GetRegisterData()->name, "ShopWindow") << "the scripts know it by its metatable name";
}

// Catches an exit that skips a window whose delayed hide is still pending, or
// leaves that hide to finish later.
TEST_F(GuiWindowTest, ExitDuringAPendingHideHidesAtOnce) {
    // The name must match that of the tween animation below, which is how the hide finds it.
    window->onHideAnimation = {"Out", QorGuiAnimationType::Tween, fix(0)};
    auto tweens = window->gameObject().AddComponent<QorTweenManager>();
    Animation& out = tweens->animations.emplace_back();
    out.name = "Out";
    auto move = std::make_unique<Move>();
    // Half a second of movement keeps the hide pending: no frame runs here, so the tween cannot
    // finish before the exit.
    move->duration = 0.5f;
    out.sections.push_back(std::move(move));
    window->Hide(false);
    ASSERT_TRUE(window->isHiding());
    ASSERT_TRUE(window->gameObject().activeSelf());
    // Drops anything posted by the pending hide, so the single 2 expected below comes from the
    // exit itself.
    sounds.posted.clear();
    manager->WindowExit(1);
    EXPECT_FALSE(window->gameObject().activeSelf());
    EXPECT_FALSE(window->isHiding());
    EXPECT_EQ(sounds.posted, (std::vector<std::uint32_t>{2}));
}

// Catches a cut-out that keeps no hole rectangle.
TEST_F(GuiWindowTest, CutOutFitsTheHighlightedRectangle) {
    auto object = game.CreateObject("Hole");
    auto target = game.CreateObject("Target")->AddComponent<engine::RectTransform>();
    QorGuiCutOutFactory().AddCutOut(*object, *target);
    auto cutOut = object->GetComponent<QorGuiCutOut>();
    ASSERT_TRUE(cutOut);
    EXPECT_EQ(cutOut->fitTarget(), target.get());
}

}  // namespace
}  // namespace qor
