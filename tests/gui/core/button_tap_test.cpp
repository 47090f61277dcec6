#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/core/qor_gui_button.h"
#include "gui/core/qor_gui_manager.h"
#include "gui/core/qor_input_module.h"
#include "gui/toolkit/events/event_system.h"
#include "gui/toolkit/graphics/graphic.h"
#include "gui/toolkit/graphics/graphic_raycaster.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/scene.h"
#include "script/lua_fixture.h"
#include "script/qor_lua_lib.h"

namespace qor {
namespace {

using Lua = QorLuaLib;

class Box : public Graphic {};

// One interface with one button, driven step by step as a game run drives it:
// the step's input records execute, the main phase collects, the next script
// phase hands the events to the scripts.
struct TapWorld {
    explicit TapWorld(lua_State* state) : L(state) {
        canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        auto input = scene.CreateObject("Vexa_InputModule");
        input->AddComponent<EventSystem>();
        module = input->AddComponent<QorInputModule>();
        module->SetGuiManager(&manager);
        manager.SetInterfaceModeQuery([] { return true; });
        auto go = scene.CreateObject("OK");
        go->AddComponent<engine::RectTransform>();
        go->transform().SetParent(&canvas->transform(), false);
        go->transform().SetLocalPosition({100, 100, 0});
        go->AddComponent<Box>();
        button = go->AddComponent<QorGuiButton>().get();
        button->SetManager(&manager);
        int id = 7;
        button->Initialize(id);
        QorLuaStackCheck check(L);
        Lua::luaL_dostring(L, "qor = {dirtyGuiControlIds = {}, guiControlEvents = {}, sendControlEvents = {}}");
        Lua::luaL_dostring(L, "return {controlId = 7, name = 'OK', interactable = true}");
        button->SetLuaRef(Lua::CreateRef(L));
        Frame();
    }
    void Frame() {
        clock.Advance(1.0 / 60.0);
        loop.Tick();
    }
    // One step with the given records; returns the scripts' "guiControlEvents"
    // of the following script phase as text.
    std::string Step(const std::vector<QorInputUIEventInfo>& records) {
        module->UpdateFrame(records);
        Frame();
        manager.Update(L);
        Lua::luaL_dostring(L, "qor.guiControlEvents = {}");
        manager.ThreadedPushGuiEventsToLua(L);
        Lua::luaL_dostring(L,
                           "local out = {} for id, list in pairs(qor.guiControlEvents) do for _, e in ipairs(list) do "
                           "out[#out + 1] = id .. ':' .. e.type end end table.sort(out) "
                           "return table.concat(out, ' ')");
        std::string text = Lua::lua_tostring(L, -1).value_or("?");
        Lua::lua_pop(L, 1);
        return text;
    }
    std::vector<QorInputUIEventInfo> Collect() {
        std::vector<QorInputUIEventInfo> records;
        module->Collect(records);
        module->Clear();
        return records;
    }

    lua_State* L;
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    QorGuiManager manager{"Vexa"};
    engine::Scene scene{"UI", &loop};
    engine::Handle<engine::GameObject> canvas;
    engine::Handle<QorInputModule> module;
    QorGuiButton* button = nullptr;
};

QorInputActionInfo Point(float x, float y) {
    QorInputActionInfo info;
    info.valueType = QorInputActionInfo::ValueType::Vector2;
    info.vector2Value = {fix(x), fix(y)};
    return info;
}

QorInputActionInfo Press(bool down) {
    QorInputActionInfo info;
    info.valueType = QorInputActionInfo::ValueType::Fix;
    info.fixValue = down ? fix(1) : fix(0);
    return info;
}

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
        TapWorld w(L);
        w.module->OnPoint(Point(100, 100), kTouch);
        w.module->OnClick(Press(true), kTouch);
        recorded.push_back(w.Collect());
        live.push_back(w.Step(recorded.back()));
        w.module->OnClick(Press(false), kTouch);
        recorded.push_back(w.Collect());
        live.push_back(w.Step(recorded.back()));
        live.push_back(w.Step({}));
    }
    EXPECT_EQ(live, (std::vector<std::string>{"7:PointerDown 7:PointerEnter", "7:Click 7:PointerUp", ""}));

    TapWorld replay(L);
    std::vector<std::string> played;
    for (const auto& records : recorded) played.push_back(replay.Step(records));
    played.push_back(replay.Step({}));
    EXPECT_EQ(played, live);
}

}  // namespace
}  // namespace qor
