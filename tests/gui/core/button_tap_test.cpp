#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/core/qor_gui_button.h"
#include "gui/core/tap_world.h"
#include "gui/toolkit/graphics/graphic.h"
#include "platform/engine/base/engine_log.h"
#include "script/lua_fixture.h"

namespace qor {
namespace {

class Box : public Graphic {};

// The world with one button "OK" (control 7) at (100, 100).
struct ButtonWorld : test::TapWorld {
    explicit ButtonWorld(lua_State* state) : TapWorld(state) {
        auto go = Add("OK", 100, 100);
        go->AddComponent<Box>();
        button = go->AddComponent<QorGuiButton>().get();
        Number(*button, 7, "{controlId = 7, name = 'OK', interactable = true}");
        Frame();
    }
    // Every event of the script phase as "<id>:<type>", sorted.
    std::string Step(const std::vector<QorInputUIEventInfo>& records) {
        return TapWorld::Step(records,
                              "local out = {} for id, list in pairs(qor.guiControlEvents) do for _, e in ipairs(list) "
                              "do out[#out + 1] = id .. ':' .. e.type end end table.sort(out) "
                              "return table.concat(out, ' ')");
    }
    QorGuiButton* button = nullptr;
};

constexpr QorInputActionInfoIdentifier kTouch{1, 0};

class ButtonTapTest : public testing::LuaTest {
protected:
    engine::LogCapture log;
};

// Catches a tap that never becomes the scripts' Click under the button's id,
// arrives in the wrong step, or plays back differently from its records.
TEST_F(ButtonTapTest, TapReachesTheScriptsAsClickLiveAndInReplay) {
    std::vector<std::vector<QorInputUIEventInfo>> recorded;
    std::vector<std::string> live;
    {
        ButtonWorld w(L);
        w.module->OnPoint(test::PointAction(100, 100), kTouch);
        w.module->OnClick(test::PressAction(true), kTouch);
        recorded.push_back(w.Collect());
        live.push_back(w.Step(recorded.back()));
        w.module->OnClick(test::PressAction(false), kTouch);
        recorded.push_back(w.Collect());
        live.push_back(w.Step(recorded.back()));
        live.push_back(w.Step({}));
    }
    EXPECT_EQ(live, (std::vector<std::string>{"7:PointerDown 7:PointerEnter", "7:Click 7:PointerUp", ""}));

    ButtonWorld replay(L);
    std::vector<std::string> played;
    for (const auto& records : recorded) played.push_back(replay.Step(records));
    played.push_back(replay.Step({}));
    EXPECT_EQ(played, live);
}

}  // namespace
}  // namespace qor
