#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control_host_fake.h"
#include "foundation/errors/errors.h"
#include "gui/core/qor_gui_control_events.h"
#include "gui/core/toggle.h"
#include "gui/toolkit/events/event_system.h"
#include "gui/toolkit/graphics/graphic.h"
#include "platform/engine/core/scene.h"

namespace qor {
namespace {

// Records the alpha fades it is asked for.
class Check final : public Graphic {
public:
    void CrossFadeAlpha(float alpha, float duration, bool) override { fades.push_back({alpha, duration}); }
    std::vector<std::pair<float, float>> fades;
};

class ToggleTest : public ::testing::Test {
protected:
    void SetUp() override { group = scene.CreateObject("Group")->AddComponent<ToggleGroup>().get(); }
    // A toggle made inactive, given the group, then shown, as a template brings it.
    Toggle& Make(const std::string& name, bool on = false, bool grouped = true) {
        auto object = scene.CreateObject(name);
        object->SetActive(false);
        auto t = object->AddComponent<Toggle>();
        if (on) t->SetIsOnWithoutNotify(true);
        if (grouped) t->SetGroup(group);
        t->onValueChanged.push_back([this, name](bool v) { events.push_back(name + (v ? "+" : "-")); });
        object->SetActive(true);
        return *t;
    }
    PointerEventData Left() { return PointerEventData(nullptr); }

    std::vector<std::string> events;
    engine::Scene scene{"Gui"};
    ToggleGroup* group = nullptr;
};

// Catches a group that lets two stay on, loses the clicked toggle's event, or
// switches the only active toggle off.
TEST_F(ToggleTest, GroupKeepsOneOn) {
    Toggle& a = Make("A", true);
    Toggle& b = Make("B");
    events.clear();
    auto click = Left();
    b.OnPointerClick(click);
    EXPECT_EQ(events, (std::vector<std::string>{"A-", "B+"}));
    EXPECT_FALSE(a.isOn());
    events.clear();
    b.OnPointerClick(click);
    EXPECT_EQ(events, (std::vector<std::string>{"B+"})) << "the only active toggle reports true again";
    EXPECT_TRUE(b.isOn());

    events.clear();
    a.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(b.isOn());

    group->SetAllowSwitchOff(true);
    a.OnPointerClick(click);
    EXPECT_FALSE(a.isOn());
    EXPECT_FALSE(group->AnyTogglesOn());

    click.button = PointerEventData::InputButton::Right;
    a.OnPointerClick(click);
    EXPECT_FALSE(a.isOn()) << "only the left button toggles";
}

// Catches a change the scripts never hear of, and one they hear without a
// notification wanted.
TEST_F(ToggleTest, ScriptsHearNotifiedChanges) {
    FakeControlHost host;
    Toggle& t = Make("T", false, false);
    t.SetManager(&host);
    int id = 3;
    t.Initialize(id);
    struct Case {
        bool notify, on;
        std::vector<fix> heard;
    } cases[] = {{true, true, {fix::One}}, {false, false, {}}, {true, true, {fix::One}}, {true, false, {fix::Zero}}};
    for (const Case& c : cases) {
        if (c.notify)
            t.SetIsOn(c.on);
        else
            t.SetIsOnWithoutNotify(c.on);
        t.GetCsharpData();
        std::vector<fix> heard;
        for (const auto& e : host.gui[3]) heard.push_back(dynamic_cast<QorGuiControlValueChangedEvent&>(*e).value);
        host.gui.clear();
        EXPECT_EQ(heard, c.heard) << c.notify << c.on;
    }
}

// Catches a group that is left with none or two on when it is enabled, and a
// disabled toggle that forgets its group or keeps its place.
TEST_F(ToggleTest, EnablingTheGroupRepairsItsState) {
    group->gameObject().SetActive(false);
    Toggle& a = Make("A");
    Toggle& b = Make("B");
    Toggle& c = Make("C");
    EXPECT_FALSE(group->AnyTogglesOn());
    group->gameObject().SetActive(true);
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{&a}));

    group->gameObject().SetActive(false);
    c.SetIsOn(true);
    group->gameObject().SetActive(true);
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{&a})) << "the later one goes off";

    a.gameObject().SetActive(false);
    EXPECT_EQ(a.group(), group);
    EXPECT_EQ(group->toggles(), (std::vector<Toggle*>{&b, &c}));
    a.gameObject().SetActive(true);
    EXPECT_EQ(group->toggles(), (std::vector<Toggle*>{&b, &c, &a}));

    Toggle& stranger = Make("Stranger", false, false);
    EXPECT_THROW(group->NotifyToggleOn(stranger), ArgumentError);
    try {
        group->NotifyToggleOn(stranger);
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Toggle Stranger (Toggle) is not part of ToggleGroup Group (ToggleGroup)");
    }
}

// Catches a check graphic that fades when the transition is None, or fades the
// wrong way.
TEST_F(ToggleTest, CheckGraphicFollowsTheValue) {
    Toggle& t = Make("T", false, false);
    auto check = t.gameObject().AddComponent<Check>();
    t.graphic = check;
    t.SetIsOn(true);
    EXPECT_EQ(check->fades.back(), (std::pair<float, float>{1.0f, 0.1f}));
    t.toggleTransition = Toggle::ToggleTransition::None;
    t.SetIsOn(false);
    EXPECT_EQ(check->fades.back(), (std::pair<float, float>{0.0f, 0.0f}));
}

}  // namespace
}  // namespace qor
