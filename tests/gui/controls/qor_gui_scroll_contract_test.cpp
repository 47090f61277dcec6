#include <gtest/gtest.h>

#include "gui/controls/qor_gui_scroll_bar.h"
#include "gui/controls/qor_gui_scroll_rect.h"
#include "gui/core/control_host_fake.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/scene.h"
#include "script/lua_fixture.h"
#include "script/qor_lua_lib.h"

namespace qor {
namespace {

using Lua = QorLuaLib;

class ScrollContractTest : public testing::LuaTest {
protected:
    template <class T>
    T& Make(const char* name) {
        auto object = scene.CreateObject(name);
        object->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 400});
        auto control = object->AddComponent<T>();
        control->SetManager(&host);
        int id = 1;
        control->Initialize(id);
        return *control;
    }
    // Pops the global table `name` into the control and applies it.
    void PopAndApply(QorGuiControl& control, const char* name) {
        Lua::lua_getglobal(L, name);
        QorGuiControlData& data = control.ThreadedPopFromLua(L);
        Lua::lua_pop(L, 1);
        control.SetLuaData(data);
    }

    engine::Scene scene{"Gui"};
    FakeControlHost host;
};

// Catches a popped value applied without its flag, a flag left true in the
// table (the value would be set again every step), and a wrong type that
// throws instead of being logged and passed over.
TEST_F(ScrollContractTest, BarTakesTheValueOnlyWithItsFlag) {
    auto& bar = Make<QorGuiScrollBar>("bar");
    Run("t = {controlId = 1, value = 0.75, valueChanged = false}");
    PopAndApply(bar, "t");
    EXPECT_EQ(bar.value(), 0.0f);
    Run("t.valueChanged = true");
    PopAndApply(bar, "t");
    EXPECT_EQ(bar.value(), 0.75f);
    EXPECT_EQ(Eval("t.valueChanged"), "false");
    Run("t.value = 'high'; t.valueChanged = true");
    PopAndApply(bar, "t");
    EXPECT_EQ(bar.value(), 0.75f);
    EXPECT_EQ(Eval("t.valueChanged"), "false");
}

// Catches commands left in the table (they would run again next step), an
// unknown or malformed entry that stops the rest, and a change flag kept.
TEST_F(ScrollContractTest, ViewEmptiesItsCommandsAndDropsTheUnknown) {
    auto& view = Make<QorGuiScrollRect>("view");
    Run("s = {controlId = 1, normalizedPositionChanged = true, commands = {{type = 42}, 'junk', {type = 'x'}, "
        "{type = 3, enabled = false}, {type = 2, enabled = 'no'}}}");
    PopAndApply(view, "s");
    EXPECT_EQ(Eval("next(s.commands)"), "nil");
    EXPECT_EQ(Eval("s.normalizedPositionChanged"), "false");
    EXPECT_FALSE(view.vertical);
    EXPECT_FALSE(view.horizontal) << "a wrong type reads as absent: false";
    Run("s.commands = nil");
    PopAndApply(view, "s");
    EXPECT_FALSE(view.vertical);
}

}  // namespace
}  // namespace qor
