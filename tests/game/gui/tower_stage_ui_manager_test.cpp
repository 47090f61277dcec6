/*
 * Drives a tower stage manager through its Lua table and by direct calls, then checks the
 * airplanes it makes and the flags it pushes back. Script commands go in through PopAndApply.
 * Results become visible to Eval only after Collect has pushed them. The last test runs a whole
 * flight on a hand-driven clock, so its outcome does not depend on real time.
 */
#include "game/gui/tower_stage_ui_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "gui/controls/control_lua_fixture.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/core/animator.h"
#include "platform/engine/core/host_loop.h"

namespace qor {
namespace {

class TowerStageUIManagerTest : public test::ControlLuaTest {
protected:
    void SetUp() override {
        test::ControlLuaTest::SetUp();
        manager = &Make<TowerStageUIManager>("tower");
        templ = scene.CreateObject("airplane");
        // The template is inactive, and a copy of it begins the same way, so Start has to switch
        // the copy on before it can fly.
        templ->SetActive(false);
        // The height of 7 differs from the 0 in the script's start position, which shows which of
        // the two an airplane takes.
        templ->transform().SetPosition({0, 7, 0});
        templ->AddComponent<engine::Animator>();
        templ->AddComponent<TowerStageAirplane>();
        manager->airplane = templ;
        manager->waitStartTime = 1.0f;
        Run("TowerStageUIManager = {}");
        Register(*manager, "m");
        Run("m.controlId = " + std::to_string(manager->controlId()));
    }
    // Airplanes made from the template.
    int Airplanes() const {
        int n = 0;
        // The template carries the component too, so it is left out. Only root objects are looked
        // at; an airplane parented to something else would not count.
        for (const auto& go : scene.rootObjects())
            n += go != templ && go->GetComponent<TowerStageAirplane>() != nullptr;
        return n;
    }
    // Takes the manager's state and writes it to the script table; until then Eval still reads the
    // old values.
    void Collect() { manager->ThreadedPushToLua(L, manager->GetCsharpData()); }

    TowerStageUIManager* manager = nullptr;
    engine::Handle<engine::GameObject> templ;
};

// Catches a second Start that leaves the first airplane behind, and positions
// not handed to the airplane.
TEST_F(TowerStageUIManagerTest, TwoStartsLeaveOneAirplaneAtTheStart) {
    Run("m.startPosition = qlua.vector3(-5, 0, 3); m.endPosition = qlua.vector3(9, 0, 3)");
    // All three commands run in one PopAndApply with no frame between, so the first airplane must
    // already be gone from the scene when the count is taken.
    Run("m.commands = {{type = 'Start'}, {type = 'Land'}, {type = 'Start'}}");
    PopAndApply(*manager, "m");
    EXPECT_EQ(Airplanes(), 1);
    EXPECT_EQ(Eval("next(m.commands)"), "nil");
    TowerStageAirplane* plane = manager->currentAirplane();
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->marker(), manager);
    EXPECT_EQ(plane->endPosition.x, fix(9));
    const engine::Vector3 at = plane->transform().position();
    EXPECT_EQ(at.x, -5.0f);
    EXPECT_EQ(at.y, 7.0f) << "its own height";
    EXPECT_EQ(at.z, 3.0f);
}

// Catches a flag pushed true again without a new report, and a false that
// never reaches the scripts.
TEST_F(TowerStageUIManagerTest, FlagsArePulses) {
    manager->SetIsMove(true);
    manager->SetTargetPosition(FVector3(fix(2), fix(0), fix(1)));
    // Drops what the setters queued, so the later search cannot succeed on an old entry.
    host.dirty.clear();
    Collect();
    EXPECT_EQ(Eval("m.isMove"), "true");
    EXPECT_EQ(Eval("m.targetPosition.x"), "2.0");
    // Zero time passes, so the flag must fall without any delay running out.
    manager->Tick(0.0f);
    scene.FrameUpdate();
    EXPECT_NE(std::find(host.dirty.begin(), host.dirty.end(), manager->controlId()), host.dirty.end())
        << "the false is collected next";
    Collect();
    EXPECT_EQ(Eval("m.isMove"), "false");
    EXPECT_EQ(Eval("m.isPut"), "false");
}

// Catches an end without airplane that fails or acts early, and a Start
// without template that fails silently.
TEST_F(TowerStageUIManagerTest, EndWithoutAirplaneWaitsThenDoesNothing) {
    manager->EndAnimation();
    // Ends at 0.5 s, short of the 1.0 s wait; the next tick brings it to 1.1 s and past it.
    manager->Tick(0.5f);
    EXPECT_NO_THROW(manager->Tick(0.6f));
    EXPECT_EQ(Airplanes(), 0);

    manager->airplane = nullptr;
    Run("m.commands = {{type = 'Start'}}");
    PopAndApply(*manager, "m");
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "Control 'tower' has no airplane template"), 1u);
    EXPECT_EQ(manager->currentAirplane(), nullptr);
}

// Catches a flight that never ends (a copy left switched off, an animator
// whose states do not lead on), isComplete pushed more than once, and an
// airplane left behind.
TEST_F(TowerStageUIManagerTest, AStartedAirplaneFliesToItsEndAndCompletes) {
    // The states go on the template before Start, because the airplane that flies is a copy of it.
    engine::Animator& a = *templ->GetComponent<engine::Animator>();
    for (const char* trigger : {"Idle", "Acc", "Normal", "Dec", "Exit"})
        a.AddParameter(trigger, engine::AnimatorControllerParameterType::Trigger);
    auto enter = std::make_unique<TowerStageEnter>();
    enter->time = 0.1f;
    a.AddStateBehaviour("Enter", std::move(enter));
    auto idle = std::make_unique<TowerStageIdle>();
    idle->time = 0.1f;
    a.AddStateBehaviour("Idle", std::move(idle));
    a.AddStateBehaviour("Acc", std::make_unique<TowerStageAccelerateState>());
    a.AddStateBehaviour("Normal", std::make_unique<TowerStageNormalState>());
    a.AddStateBehaviour("Dec", std::make_unique<TowerStageDecelerate>());
    auto exit = std::make_unique<TowerStageExit>();
    exit->time = 0.2f;
    a.AddStateBehaviour("Exit", std::move(exit));
    // Idle, Dec and Exit are reached only through transitions with an empty source name; the named
    // ones just chain Idle to Acc to Normal.
    a.AddTransition("", "Idle", "Idle");
    a.AddTransition("Idle", "Acc", "Acc");
    a.AddTransition("Acc", "Normal", "Normal");
    a.AddTransition("", "Dec", "Dec");
    a.AddTransition("", "Exit", "Exit");
    auto plane = templ->GetComponent<TowerStageAirplane>();
    plane->maxSpeed = fix(40);
    plane->accSpeed = fix(80);
    manager->waitStartTime = 0.2f;
    Run("m.startPosition = qlua.vector3(-10, 0, 0); m.endPosition = qlua.vector3(10, 0, 0)");
    Run("m.commands = {{type = 'Start'}}");
    PopAndApply(*manager, "m");
    ASSERT_EQ(Airplanes(), 1);

    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    int completes = 0, frames = 0;
    // The cap of 600 frames is 10 s of clock time, so a flight that never ends fails instead of
    // hanging. Collecting every frame makes completes the number of pushes that held true.
    for (; frames < 600 && (Airplanes() > 0 || frames < 5); ++frames) {
        clock.Advance(1.0 / 60.0);
        loop.Tick();
        scene.FrameUpdate();
        scene.FrameEnd();
        Collect();
        completes += Eval("m.isComplete") == "true";
    }
    // A few frames more, to catch a completion that is pushed late or repeated after the airplane
    // has gone.
    for (int i = 0; i < 5; ++i) {
        scene.FrameUpdate();
        scene.FrameEnd();
        Collect();
        completes += Eval("m.isComplete") == "true";
    }
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Airplanes(), 0) << "the airplane is gone";
    EXPECT_LT(frames, 600);
    // The manager still holds the last reported position after the airplane is removed. The
    // comparison is exact, so stopping short or overshooting by any amount fails.
    EXPECT_EQ(manager->targetPosition().x, fix(10)) << "it stopped at the end";
}

}  // namespace
}  // namespace qor
