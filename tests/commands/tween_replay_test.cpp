#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gui/core/qor_gui_control.h"
#include "gui/core/qor_gui_manager.h"
#include "gui/core/qor_gui_services.h"
#include "gui/tween/qor_tween_manager.h"
#include "gui/tween/signal_sections.h"
#include "program_run_fixture.h"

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

}  // namespace
}  // namespace qor
