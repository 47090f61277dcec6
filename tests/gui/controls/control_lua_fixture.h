#pragma once
// Controls on objects of one scene, a fake manager side and a Lua state for
// their tables: what the controls' script contracts are tested against.
#include <gtest/gtest.h>

#include <string>

#include "gui/core/control_host_fake.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/scene.h"
#include "script/lua_fixture.h"
#include "script/qor_lua_lib.h"

namespace qor::test {

class ControlLuaTest : public testing::LuaTest {
protected:
    // An object with a rectangle and `prepare` run on it before the control is added.
    template <class T, class Prepare>
    T& Make(const char* name, Prepare prepare) {
        auto object = scene.CreateObject(name);
        object->template AddComponent<engine::RectTransform>()->SetSizeDelta({400, 100});
        prepare(*object);
        auto control = object->template AddComponent<T>();
        control->SetManager(&host);
        int id = nextId;
        control->Initialize(id);
        ++nextId;
        return *control;
    }
    template <class T>
    T& Make(const char* name) {
        return Make<T>(name, [](engine::GameObject&) {});
    }
    // Pops the global table `name` into the control and applies it, as a step does.
    void PopAndApply(QorGuiControl& control, const char* name) {
        QorLuaLib::lua_getglobal(L, name);
        QorGuiControlData& data = control.ThreadedPopFromLua(L);
        QorLuaLib::lua_pop(L, 1);
        control.SetLuaData(data);
    }
    // Registers the control's table as the global `name`, held by the control.
    void Register(QorGuiControl& control, const char* name) {
        control.ThreadedRegister(L, {}, -1, *control.GetRegisterData());
        QorLuaLib::lua_pushvalue(L, -1);
        control.SetLuaRef(QorLuaLib::CreateRef(L));
        QorLuaLib::lua_setglobal(L, name);
    }

    engine::LogCapture log;
    engine::Scene scene{"Gui"};
    FakeControlHost host;
    int nextId = 1;
};

}  // namespace qor::test
