/*
 * Fills a slider from one level and fraction to another over several frames. Scripts raise
 * `setExp` with the numbers; `SetLuaData` passes them to `SetExp`, which sets the texts and the
 * range of levels, and each update's `Tick` moves the slider along. `startLevel_` is the level
 * being filled and climbs until it passes `endLevel_`, which ends the fill. Enabling the control
 * drops an unfinished fill and empties the slider.
 */
#include "game/gui/experience_bar_control.h"

#include <algorithm>
#include <string>
#include <vector>

#include "gui/controls/qor_gui_lua_fields.h"
#include "platform/engine/core/host_loop.h"
#include "script/qor_lua_lib.h"
#include "script/qor_lua_value.h"

namespace qor {

namespace {

using Lua = QorLuaLib;

void SetParameter(const engine::Handle<RichText>& text, const std::string& value) {
    if (RichText* t = text.get()) t->SetParamArray(std::vector<std::string>{value});
}

}  // namespace

// Copies the references and the speed only, so a clone of a filling bar starts idle.
ExperienceBarControl::ExperienceBarControl(const ExperienceBarControl& other)
    : QorGuiControl(other),
      levelText(other.levelText),
      expText(other.expText),
      slider(other.slider),
      sliderSpeed(other.sliderSpeed) {}

void ExperienceBarControl::RemapReferences(const engine::ObjectRemap& remap) {
    QorGuiControl::RemapReferences(remap);
    remap(levelText);
    remap(expText);
    remap(slider);
}

void ExperienceBarControl::SetSlider(float value) {
    if (QorGuiSlider* s = slider.get()) s->SetValue(value);
}

void ExperienceBarControl::Reset() {
    queued_ = false;
    startLevel_ = endLevel_ = 0;
    SetSlider(0.0f);
}

void ExperienceBarControl::SetExp(int startLevel, int level, fix startPer, fix per, int exp) {
    queued_ = false;
    startLevel_ = startLevel;
    endLevel_ = level;
    // A start level of 100 shows a full bar and queues nothing, whatever the other arguments.
    if (startLevel == 100) {
        SetParameter(expText, "Max");
        SetParameter(levelText, "100");
        SetSlider(1.0f);
        return;
    }
    // An end level below the start queues nothing: the texts change but the slider stays where it
    // is.
    queued_ = level >= startLevel;
    segmentStart_ = static_cast<double>(startPer);
    endPer_ = static_cast<double>(per);
    SetParameter(expText, std::to_string(exp));
    SetParameter(levelText, std::to_string(startLevel));
}

// Each call fills at most one level. From level 3 at 0.5 to level 5 at 0.2, with speed 1 and
// frames of 0.3, the slider shows 0.8, then 1 as the sum reaches 1.1. The extra 0.1 is dropped,
// level 4 starts from 0, and level 5 stops at 0.2.
void ExperienceBarControl::Tick(float deltaTime) {
    if (queuedLevels() == 0) return;
    // Only the last level stops at the given fraction; the ones before it fill completely.
    const double end = startLevel_ == endLevel_ ? endPer_ : 1.0;
    const double value = std::max(0.0, segmentStart_ + static_cast<double>(sliderSpeed) * deltaTime);
    SetSlider(static_cast<float>(std::min(value, end)));
    if (end > value) {
        segmentStart_ = value;
        return;
    }
    // The next level fills from empty.
    segmentStart_ = 0.0;
    ++startLevel_;
    // Past the last level the text is left alone, so it keeps showing the level reached.
    if (endLevel_ >= startLevel_) SetParameter(levelText, std::to_string(startLevel_));
}

void ExperienceBarControl::OnEnabled() {
    QorGuiControl::OnEnabled();
    Reset();
}

void ExperienceBarControl::OnUpdate() {
    if (const engine::HostLoop* loop = engine::HostLoop::instance()) Tick(loop->time().deltaTime());
}

void ExperienceBarControl::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                            const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    QorGuiControl::ThreadedRegister(L, objectId, prototypeId, data);
    Lua::lua_pushboolean(L, false);
    Lua::lua_setfield(L, -2, "setExp");
    for (const char* key : {"startLevel", "level", "startPer", "per", "exp"}) {
        Lua::lua_pushinteger(L, 0);
        Lua::lua_setfield(L, -2, key);
    }
}

QorGuiControlData& ExperienceBarControl::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    const std::string owner = ObjectName();
    Lua::lua_getfield(L, -1, "setExp");
    // Lua truth applies: nil and false give false, while any other value, even 0, gives true.
    luaData_.setExp = Lua::lua_toboolean(L, -1) != 0;
    Lua::lua_pop(L, 1);
    const auto integer = [&](const char* key, int& out) {
        QorReadLuaField(L, key, Lua::LUA_TNUMBER, owner, [&] { out = QorLuaValueHelper::ToInteger(L, -1); });
    };
    const auto number = [&](const char* key, fix& out) {
        QorReadLuaField(L, key, Lua::LUA_TNUMBER, owner, [&] { out = QorLuaValueHelper::ToNumber(L, -1); });
    };
    integer("startLevel", luaData_.startLevel);
    integer("level", luaData_.level);
    number("startPer", luaData_.startPer);
    number("per", luaData_.per);
    integer("exp", luaData_.exp);
    return QorGuiControl::ThreadedPopFromLua(L);
}

void ExperienceBarControl::SetLuaData(QorGuiControlData& data) {
    auto& d = static_cast<Data&>(data);
    QorGuiControl::SetLuaData(data);
    if (!d.setExp) return;
    SetExp(d.startLevel, d.level, d.startPer, d.per, d.exp);
    // The request counts once; left set, applying the same data again would restart the fill.
    d.setExp = false;
}

void ExperienceBarControl::ThreadedPushToLua(lua_State* L, QorGuiControlData& data) {
    QorLuaStackCheck check(L);
    QorGuiControl::ThreadedPushToLua(L, data);
    if (!PushTable(L)) return;
    // Lowers the flag in the scripts' table too, or the next pop would read the old request as a
    // new one.
    Lua::lua_pushboolean(L, false);
    Lua::lua_setfield(L, -2, "setExp");
    Lua::lua_pop(L, 1);
}

}  // namespace qor
