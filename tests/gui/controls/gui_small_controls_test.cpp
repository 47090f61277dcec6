#include <gtest/gtest.h>

#include "control_lua_fixture.h"
#include "gui/controls/qor_gui_small_controls.h"

namespace qor {
namespace {

using Calls = std::vector<std::string>;

class SmallControlsTest : public test::ControlLuaTest {
protected:
    QorGuiParticle& Particle(bool autoPlay = false) {
        auto& particle = Make<QorGuiParticle>("sparks", [&](engine::GameObject& object) {
            object.SetActive(false);
            object.AddComponent<engine::UIParticleRenderer>();
        });
        particle.autoPlay = autoPlay;
        particle.gameObject().SetActive(true);
        Register(particle, "p");
        Run("p.controlId = 1");
        return particle;
    }
    const Calls& Played(QorGuiParticle& particle) { return particle.particle->calls(); }
};

// Catches an unknown type that plays, commands left in the table or kept for
// the next step, and an auto-play that starts only once.
TEST_F(SmallControlsTest, ParticleCommandsAndAutoPlay) {
    auto& particle = Particle();
    Run("p.commands = {{type = 7}, {type = 1}}");
    PopAndApply(particle, "p");
    EXPECT_EQ(Played(particle), Calls{"Play"});
    EXPECT_EQ(Eval("next(p.commands)"), "nil");
    PopAndApply(particle, "p");
    EXPECT_EQ(Played(particle), Calls{"Play"});
    Run("p.commands = {{type = 1}, {type = 1}, {type = 3}}");
    PopAndApply(particle, "p");
    EXPECT_EQ(Played(particle), (Calls{"Play", "Play", "Play", "Stop"}));

    auto& automatic = Particle(true);
    automatic.gameObject().SetActive(false);
    automatic.gameObject().SetActive(true);
    EXPECT_EQ(Played(automatic), (Calls{"Play", "Play"})) << "once per enable";
}

// Catches a fitter that copies an axis switched off, and one that fails (or
// warns every frame) without a rectangle parent.
TEST_F(SmallControlsTest, FitterCopiesOnlyItsAxes) {
    auto parent = scene.CreateObject("parent");
    auto parentRect = parent->AddComponent<engine::RectTransform>();
    parentRect->SetSizeDelta({10, 20});
    auto child = scene.CreateObject("child");
    child->transform().SetParent(&parent->transform(), false);
    child->AddComponent<engine::RectTransform>()->SetSizeDelta({300, 400});
    auto fitter = child->AddComponent<QorGuiParentSizeFitter>();
    fitter->horizontal = false;
    fitter->Fit();
    EXPECT_EQ(parentRect->sizeDelta(), (engine::Vector2{10, 400}));

    auto lone = scene.CreateObject("lone")->AddComponent<QorGuiParentSizeFitter>();
    lone->Fit();
    lone->Fit();
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 1u);
}

// Catches a size command taken in, and a scale command lost or left in the table.
TEST_F(SmallControlsTest, PlaceHolderKeepsOnlyScaleCommands) {
    auto& holder = Make<QorGuiPlaceHolder>("holder");
    EXPECT_EQ(holder.originSize(), (engine::Vector2{400, 100}));
    Register(holder, "h");
    Run("h.controlId = 1; h.commands = {{type = 2, targetScale = 1}, {type = 1}}");
    PopAndApply(holder, "h");
    ASSERT_EQ(holder.commands().size(), 1u);
    EXPECT_EQ(holder.commands()[0].type, QorGuiPlaceHolder::CustomPlaceHolderCommand::CommandType::SetScale);
    EXPECT_EQ(Eval("next(h.commands)"), "nil");
}

}  // namespace
}  // namespace qor
