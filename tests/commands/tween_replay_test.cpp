#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/core/qor_gui_control.h"
#include "gui/core/qor_gui_manager.h"
#include "gui/core/qor_gui_services.h"
#include "gui/tween/qor_tween_manager.h"
#include "gui/tween/signal_sections.h"
#include "platform/media/sound_middleware.h"
#include "program_run_fixture.h"
#include "runtime/loop/qor_game.h"

namespace qor {
namespace {

// Logs every name event with the step whose script phase received it.
constexpr const char* kFixtureScript = R"lua(
local game = {}
function game.update(frame)
  for id, list in pairs(qor.sendControlEvents) do
    for _, e in ipairs(list) do
      if e.name then qlua.log("event " .. frame.index .. " " .. e.name) end
    end
  end
  qor.sendControlEvents = {}
end
qor.game = game
)lua";

class Dialog : public QorGuiControl {
public:
    Dialog() = default;
};

// At a fixed engine frame an interface object starts a named animation whose
// event section queues a name event on its control after 0.3 s of engine time.
class TweenReplayTest : public test::ProgramRunTest {
protected:
    void SetUp() override {
        ProgramRunTest::SetUp();
        WriteMainScript(kFixtureScript);
    }
    Outcome Run(const std::string& replay = {}) {
        Hooks hooks;
        hooks.afterFrame = [](const Frame& f) {
            if (f.index != 10) return true;
            QorGuiManager* gui = CurrentGuiManager();
            EXPECT_NE(gui, nullptr);
            if (gui == nullptr) return false;
            MakeDialog(f.scene, *gui)->PlayAnimation("Show", 0.0f, false);
            return true;
        };
        return ProgramRunTest::Run(replay, 90, "event ", hooks);
    }

    // At frame 10 a hidden dialog is shown: its show sound posts on the global
    // sound object at once, and its show animation's sound on the dialog after
    // 0.3 s. Each post reads "<frame> <event id> <global|dialog|other>".
    struct Sounds {
        std::vector<std::string> posts;
        std::string replay;  // of a live run
    };
    Sounds RunSounds(const std::string& replay = {}) {
        Sounds sounds;
        std::int64_t dialog = 0;
        std::uint64_t seen = 0;
        Hooks hooks;
        hooks.afterFrame = [&](const Frame& f) {
            // The program's sounds go to the headless middleware, which records every post.
            const media::SoundMiddleware& recorder = media::SoundMiddleware::instance();
            if (f.index == 10) dialog = ShowSoundingDialog(f.scene);
            for (; seen < recorder.postCount(); ++seen) {
                const media::SoundMiddleware::Post& post =
                    recorder.posts()[recorder.posts().size() - (recorder.postCount() - seen)];
                const auto object = static_cast<std::int64_t>(post.objectId);
                const char* where = object == QorGame::kGlobalSoundObject ? "global"
                                    : object == dialog                    ? "dialog"
                                                                          : "other";
                sounds.posts.push_back(std::to_string(f.index) + " " + std::to_string(post.eventId) + " " + where);
            }
            return true;
        };
        sounds.replay = ProgramRunTest::Run(replay, 60, "sound ", hooks).replay;
        return sounds;
    }
    static std::int64_t ShowSoundingDialog(engine::Scene& scene) {
        QorGuiManager* gui = CurrentGuiManager();
        EXPECT_NE(gui, nullptr);
        if (gui == nullptr) return 0;
        auto manager = MakeDialog(scene, *gui);
        auto audio = std::make_unique<Audio>();
        audio->delay = 0.3f;
        audio->audio = {"dialog_open", 9, "bank"};
        manager->animations.front().sections.push_back(std::move(audio));
        auto dialog = manager->gameObject().GetComponent<Dialog>();
        dialog->onShowSoundEvents = {{"tap", 7, "bank"}};
        dialog->onShowAnimation = {"Show", QorGuiAnimationType::Tween, fix(0)};
        manager->gameObject().SetActive(false);
        dialog->Show(false);
        return manager->gameObject().instanceId();
    }

    // The dialog's tween manager.
    static engine::Handle<QorTweenManager> MakeDialog(engine::Scene& scene, QorGuiManager& gui) {
        auto object = scene.CreateObject("Dialog");
        auto dialog = object->AddComponent<Dialog>();
        dialog->SetManager(&gui);
        int id = 500;
        dialog->Initialize(id);
        auto manager = object->AddComponent<QorTweenManager>();
        Animation& show = manager->animations.emplace_back();
        show.name = "Show";
        auto event = std::make_unique<Event>();
        event->delay = 0.3f;
        event->eventName = "shown";
        show.sections.push_back(std::move(event));
        return manager;
    }
};

// Catches a tween-driven name event that reaches the scripts in another step
// in the replay than live (tweens on another clock than the host frames, or
// events that bypass the control's queues).
TEST_F(TweenReplayTest, ANameEventFromATweenArrivesInTheSameStepInTheReplay) {
    const Outcome live = Run();
    ASSERT_FALSE(live.replay.empty());
    ASSERT_EQ(live.lines.size(), 1u);
    const Outcome played = Run(live.replay);
    EXPECT_EQ(played.lines, live.lines);
}

// Catches control sounds that the program does not record, or that a replay
// posts in other steps than the run (or not at all).
TEST_F(TweenReplayTest, ControlSoundsAreRecordedInTheSameStepsInTheReplay) {
    const Sounds live = RunSounds();
    // 0.3 s of 1/60 s host frames after frame 10.
    EXPECT_EQ(live.posts, (std::vector<std::string>{"10 7 global", "28 9 dialog"}));
    ASSERT_FALSE(live.replay.empty());
    EXPECT_EQ(RunSounds(live.replay).posts, live.posts);
}

}  // namespace
}  // namespace qor
