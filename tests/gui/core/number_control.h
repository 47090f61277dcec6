/*
 * Carries one integer between C++ and a control's Lua table. The push writes the number of the
 * record it is given, the pop stores the script's number in `in`, and the apply step keeps the
 * last number it received for inspection. The casts require every record passed in to be a Data.
 */
#pragma once
// The least control the GUI exchange needs: one number each way ("shown" out,
// "value" in), counting what the main phase applies.
#include <cstdint>
#include <memory>

#include "gui/core/qor_gui_manager.h"
#include "script/qor_lua_lib.h"

namespace qor::testing {

class NumberControl : public QorGuiControl {
public:
    struct Data : QorGuiControlData {
        std::int64_t value = 0;
    };
    NumberControl() = default;
    // Copies the base alone, so a clone starts with zeroed numbers and counters.
    NumberControl(const NumberControl& other) : QorGuiControl(other) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<NumberControl>(*this); }

    QorGuiControlData& csharpData() override { return out; }
    QorGuiControlData& luaData() override { return in; }
    void ThreadedPushToLua(lua_State* L, QorGuiControlData& data) override {
        QorGuiControl::ThreadedPushToLua(L, data);
        if (!PushTable(L)) return;
        QorLuaLib::lua_pushinteger(L, static_cast<Data&>(data).value);
        QorLuaLib::lua_setfield(L, -2, "shown");
        QorLuaLib::lua_settop(L, -2);
    }
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override {
        // Expects the control's table on top of the stack. A missing or non-numeric field reads as
        // 0.
        QorLuaLib::lua_getfield(L, -1, "value");
        in.value = QorLuaLib::lua_tointegerx(L, -1, nullptr);
        QorLuaLib::lua_settop(L, -2);
        return QorGuiControl::ThreadedPopFromLua(L);
    }
    void SetLuaData(QorGuiControlData& data) override {
        applied = static_cast<Data&>(data).value;
        ++applies;
        QorGuiControl::SetLuaData(data);
    }

    Data out, in;
    std::int64_t applied = 0;
    int applies = 0;
};

}  // namespace qor::testing
