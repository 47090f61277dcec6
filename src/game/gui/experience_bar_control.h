#pragma once
// The level and experience bar: the scripts give the level and fill before and
// after a gain, and the bar fills level by level at a fixed speed, counting the
// level text up as each level passes. The levels still to fill are kept as a
// range, so a level far above the start costs nothing.
#include <cstdint>
#include <memory>

#include "foundation/math/fix.h"
#include "gui/controls/qor_gui_slider.h"
#include "gui/core/qor_gui_control.h"
#include "gui/toolkit/graphics/rich_text.h"

namespace qor {

class ExperienceBarControl final : public QorGuiControl {
public:
    class Data : public QorGuiControlData {
    public:
        bool setExp = false;
        int startLevel = 0, level = 0;
        fix startPer, per;
        int exp = 0;
    };

    ExperienceBarControl() = default;
    ExperienceBarControl(const ExperienceBarControl& other);
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<ExperienceBarControl>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    engine::Handle<RichText> levelText, expText;
    engine::Handle<QorGuiSlider> slider;
    // Slider units a second.
    float sliderSpeed = 1.0f;

    void SetExp(int startLevel, int level, fix startPer, fix per, int exp);
    // One engine frame of the given (scaled) length.
    void Tick(float deltaTime);
    // Levels still to fill, the current one included.
    std::int64_t queuedLevels() const { return queued_ && startLevel_ <= endLevel_ ? endLevel_ - startLevel_ + 1 : 0; }

    std::string luaMetaTableName() const override { return "ExpBarControl"; }
    QorGuiControlData& csharpData() override { return csharpData_; }
    QorGuiControlData& luaData() override { return luaData_; }
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;
    void ThreadedPushToLua(lua_State* L, QorGuiControlData& data) override;

protected:
    void OnEnabled() override;
    void OnUpdate() override;

private:
    void Reset();
    void SetSlider(float value);

    Data csharpData_, luaData_;
    // The segment being filled is the start level's; wide, so counting up to
    // the largest level cannot overflow.
    std::int64_t startLevel_ = 0, endLevel_ = 0;
    bool queued_ = false;
    double segmentStart_ = 0.0;
    double endPer_ = 0.0;
};

}  // namespace qor
