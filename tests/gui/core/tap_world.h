#pragma once
// One interface driven step by step as a game run drives it: a canvas whose
// raycaster finds its graphics, an event system with the input module, a GUI
// manager in interface mode and a Lua state for the scripts' side. A step
// executes its input records, the main phase collects, and the next script
// phase hands the controls' events to the scripts.
#include <string>
#include <vector>

#include "gui/core/qor_gui_manager.h"
#include "gui/core/qor_input_module.h"
#include "gui/toolkit/events/event_system.h"
#include "gui/toolkit/graphics/graphic_raycaster.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/scene.h"
#include "script/qor_lua_lib.h"

namespace qor::test {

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
        QorLuaStackCheck check(L);
        QorLuaLib::luaL_dostring(L, "qor = {dirtyGuiControlIds = {}, guiControlEvents = {}, sendControlEvents = {}}");
    }
    // An object under the canvas at (x, y) with a rectangle.
    engine::Handle<engine::GameObject> Add(const char* name, float x, float y) {
        auto go = scene.CreateObject(name);
        go->AddComponent<engine::RectTransform>();
        go->transform().SetParent(&canvas->transform(), false);
        go->transform().SetLocalPosition({x, y, 0});
        return go;
    }
    // Numbers the control and gives it the script table `table` (a Lua expression).
    void Number(QorGuiControl& control, int id, const char* table) {
        QorLuaStackCheck check(L);
        control.SetManager(&manager);
        control.Initialize(id);
        QorLuaLib::luaL_dostring(L, (std::string("return ") + table).c_str());
        control.SetLuaRef(QorLuaLib::CreateRef(L));
    }
    void Frame() {
        clock.Advance(1.0 / 60.0);
        loop.Tick();
    }
    // One step with the given records; returns what the Lua chunk `describe`
    // makes of the following script phase's "guiControlEvents".
    std::string Step(const std::vector<QorInputUIEventInfo>& records, const char* describe) {
        QorLuaStackCheck check(L);
        module->UpdateFrame(records);
        Frame();
        manager.Update(L);
        QorLuaLib::luaL_dostring(L, "qor.guiControlEvents = {}");
        manager.ThreadedPushGuiEventsToLua(L);
        QorLuaLib::luaL_dostring(L, describe);
        std::string text = QorLuaLib::lua_tostring(L, -1).value_or("?");
        QorLuaLib::lua_pop(L, 1);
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
};

inline QorInputActionInfo PointAction(float x, float y) {
    QorInputActionInfo info;
    info.valueType = QorInputActionInfo::ValueType::Vector2;
    info.vector2Value = {fix(x), fix(y)};
    return info;
}

inline QorInputActionInfo PressAction(bool down) {
    QorInputActionInfo info;
    info.valueType = QorInputActionInfo::ValueType::Fix;
    info.fixValue = down ? fix(1) : fix(0);
    return info;
}

}  // namespace qor::test
