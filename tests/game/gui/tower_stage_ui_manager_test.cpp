#include "game/gui/tower_stage_ui_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "gui/controls/control_lua_fixture.h"
#include "platform/engine/core/animator.h"

namespace qor {
namespace {

class TowerStageUIManagerTest : public test::ControlLuaTest {
protected:
    void SetUp() override {
        test::ControlLuaTest::SetUp();
        manager = &Make<TowerStageUIManager>("tower");
        templ = scene.CreateObject("airplane");
        templ->SetActive(false);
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
        for (const auto& go : scene.rootObjects())
            n += go != templ && go->GetComponent<TowerStageAirplane>() != nullptr;
        return n;
    }
    void Collect() { manager->ThreadedPushToLua(L, manager->GetCsharpData()); }

    TowerStageUIManager* manager = nullptr;
    engine::Handle<engine::GameObject> templ;
};

// Catches a second Start that leaves the first airplane behind, and positions
// not handed to the airplane.
TEST_F(TowerStageUIManagerTest, TwoStartsLeaveOneAirplaneAtTheStart) {
    Run("m.startPosition = qlua.vector3(-5, 0, 3); m.endPosition = qlua.vector3(9, 0, 3)");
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
    host.dirty.clear();
    Collect();
    EXPECT_EQ(Eval("m.isMove"), "true");
    EXPECT_EQ(Eval("m.targetPosition.x"), "2.0");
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
    manager->Tick(0.5f);
    EXPECT_NO_THROW(manager->Tick(0.6f));
    EXPECT_EQ(Airplanes(), 0);

    manager->airplane = nullptr;
    Run("m.commands = {{type = 'Start'}}");
    PopAndApply(*manager, "m");
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "Control 'tower' has no airplane template"), 1u);
    EXPECT_EQ(manager->currentAirplane(), nullptr);
}

}  // namespace
}  // namespace qor
