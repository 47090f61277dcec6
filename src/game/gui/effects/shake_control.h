#pragma once
// Shakes the control's object around its place: `number` half-sine pulses over
// `duration` seconds, each toward its own random point (the engine's random
// numbers), ending exactly where it started. A Shake during a shake puts the
// object back where the running one started and starts anew from there.
#include <memory>
#include <vector>

#include "foundation/math/fix.h"
#include "gui/core/qor_gui_control.h"
#include "platform/engine/base/math_types.h"
#include "platform/engine/core/routine.h"

namespace qor {

class ShakeControl final : public QorGuiControl {
public:
    enum class CommandType : int { Shake = 0 };

    class Data : public QorGuiControlData {
    public:
        std::vector<CommandType> commands;
        fix duration, verticalMax = fix(1), verticalMin, horizontalMax = fix(1), horizontalMin;
        int number = 0;
    };

    ShakeControl() = default;
    ShakeControl(const ShakeControl& other);
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<ShakeControl>(*this); }

    float duration = 0.0f;
    int number = 0;
    float verticalMax = 1.0f;
    float verticalMin = 0.0f;
    float horizontalMax = 1.0f;
    float horizontalMin = 0.0f;

    void Shake();
    bool shaking() const;
    // The drawn points of the running (or last) shake.
    const std::vector<engine::Vector2>& points() const { return points_; }
    // One shake point from four uniform numbers in 0..1.
    engine::Vector2 Point(float r1, float r2, float r3, float r4) const;

    std::string luaMetaTableName() const override { return "ShakeControl"; }
    QorGuiControlData& csharpData() override { return csharpData_; }
    QorGuiControlData& luaData() override { return luaData_; }
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;

private:
    // One frame of the shake; false once it has ended.
    bool Step(float deltaTime);

    engine::Routines::Id shake_ = 0;
    float currentTime_ = 0.0f;
    engine::Vector3 source_;
    std::vector<engine::Vector2> points_;
    Data csharpData_, luaData_;
};

}  // namespace qor
