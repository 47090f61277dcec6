/*
 * Each shake moves the object out toward a random offset and back on a half-sine, once per drawn
 * point. Script fields are popped into `luaData_`; `SetLuaData` copies them into the public
 * settings and then runs the popped commands. `Shake` draws the points, records the source
 * position and takes the first step itself, then leaves the later frames to a routine that calls
 * `Step`. `Step` works from `points_`, `source_` and `currentTime_`, so these must be set before
 * the first step.
 */
#include "game/gui/effects/shake_control.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "gui/controls/qor_gui_lua_fields.h"
#include "platform/engine/base/random.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/transform.h"
#include "script/qor_lua_lib.h"
#include "script/qor_lua_value.h"

namespace qor {

namespace {

using Lua = QorLuaLib;

float ScaledDelta() {
    const engine::HostLoop* loop = engine::HostLoop::instance();
    return loop != nullptr ? loop->time().deltaTime() : 0.0f;
}

}  // namespace

ShakeControl::ShakeControl(const ShakeControl& other)
    : QorGuiControl(other),
      duration(other.duration),
      number(other.number),
      verticalMax(other.verticalMax),
      verticalMin(other.verticalMin),
      horizontalMax(other.horizontalMax),
      horizontalMin(other.horizontalMin) {}

// A non-zero id is not enough: the routine it names must still be running.
bool ShakeControl::shaking() const { return shake_ != 0 && engine::Routines::instance().IsRunning(shake_); }

// r2 and r4 pick the size on each axis, r1 and r3 the sign. With `verticalMin` 0.2, `verticalMax`
// 1, r2 0.5 and r1 0.3, y is 0.2 + 0.8 * 0.5 = 0.6, turned to -0.6. A maximum below its minimum
// counts as equal to it, so the size is then the minimum.
engine::Vector2 ShakeControl::Point(float r1, float r2, float r3, float r4) const {
    const float v = std::max(verticalMax, verticalMin) - verticalMin;
    const float h = std::max(horizontalMax, horizontalMin) - horizontalMin;
    const float y = verticalMin + v * r2;
    const float x = horizontalMin + h * r4;
    return {r3 > 0.5f ? x : -x, r1 > 0.5f ? y : -y};
}

void ShakeControl::Shake() {
    if (shaking()) {
        engine::Routines::instance().Stop(shake_);
        // Must come before `source_` is read again below; otherwise the displaced position would
        // become the new home and repeated shakes would drift.
        transform().SetPosition(source_);
    }
    shake_ = 0;
    currentTime_ = 0.0f;
    points_.clear();
    for (int i = 0; i < number; ++i) {
        // Drawn in separate statements because C++ does not fix the order in which call arguments
        // are evaluated, and a seeded run depends on that order.
        const float r1 = engine::Random::value();
        const float r2 = engine::Random::value();
        const float r3 = engine::Random::value();
        const float r4 = engine::Random::value();
        points_.push_back(Point(r1, r2, r3, r4));
    }
    source_ = transform().position();
    // The clock is still 0 here, so only a negative duration ends the shake at once and starts no
    // routine.
    if (!Step(ScaledDelta())) return;
    bool started = false;
    shake_ = engine::Routines::instance().Start(*this, [this, started]() mutable {
        // The first frame was stepped above.
        if (!started) {
            started = true;
            return engine::RoutineWait::NextFrame();
        }
        return Step(ScaledDelta()) ? engine::RoutineWait::NextFrame() : engine::RoutineWait::Done();
    });
}

bool ShakeControl::Step(float deltaTime) {
    // Tested before the time is added, so the frame that passes the end is still drawn and the
    // next call finishes. With duration 1, two points and frames of 0.4, the calls reach 0.4
    // (point 0, sine 0.59), 0.8 (point 1, sine 0.95) and 1.2 (back at the source); the fourth call
    // ends the shake.
    if (currentTime_ > duration) {
        transform().SetPosition(source_);
        shake_ = 0;
        return false;
    }
    currentTime_ += deltaTime;
    // The points drawn at the start: settings applied during the shake change no count.
    const int count = static_cast<int>(points_.size());
    // `duration` is read live, so a new value applied during a shake changes the length of its
    // pulses.
    const float segment = count > 0 ? duration / static_cast<float>(count) : 0.0f;
    // A shake of no length or no points stays at its source until it ends.
    engine::Vector3 at = source_;
    if (segment > 0.0f) {
        const float pulses = std::floor(currentTime_ / segment);
        // Compared as floats before the cast, because a tiny segment can give a quotient too large
        // for an int. k equal to `count` means the last pulse is over and the object rests at its
        // source.
        const int k = pulses < static_cast<float>(count) ? std::max(0, static_cast<int>(pulses)) : count;
        if (k < count) {
            // The sine runs from 0 to 1 and back to 0 within one segment, so neighbouring pulses
            // meet at the source without a jump.
            const float s =
                std::sin((currentTime_ - segment * static_cast<float>(k)) / segment * std::numbers::pi_v<float>);
            const engine::Vector2& p = points_[static_cast<std::size_t>(k)];
            at.x += p.x * s;
            at.y += p.y * s;
        }
    }
    transform().SetPosition(at);
    return true;
}

void ShakeControl::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                    const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    // The base call leaves the control's table on top of the stack, and the fields below are set
    // on it.
    QorGuiControl::ThreadedRegister(L, objectId, prototypeId, data);
    QorSetEmptyTableField(L, "commands");
    const std::pair<const char*, float> settings[] = {{"duration", duration},
                                                      {"verticalMax", verticalMax},
                                                      {"verticalMin", verticalMin},
                                                      {"horizontalMax", horizontalMax},
                                                      {"horizontalMin", horizontalMin}};
    for (const auto& [key, value] : settings) {
        Lua::lua_pushnumber(L, fix(value));
        Lua::lua_setfield(L, -2, key);
    }
    Lua::lua_pushinteger(L, number);
    Lua::lua_setfield(L, -2, "number");
}

QorGuiControlData& ShakeControl::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    const std::string owner = ObjectName();
    const auto read = [&](const char* key, fix& out) {
        QorReadLuaField(L, key, Lua::LUA_TNUMBER, owner, [&] { out = QorLuaValueHelper::ToNumber(L, -1); });
    };
    read("duration", luaData_.duration);
    read("verticalMax", luaData_.verticalMax);
    read("verticalMin", luaData_.verticalMin);
    read("horizontalMax", luaData_.horizontalMax);
    read("horizontalMin", luaData_.horizontalMin);
    QorReadLuaField(L, "number", Lua::LUA_TNUMBER, owner,
                    [&] { luaData_.number = QorLuaValueHelper::ToInteger(L, -1); });
    // Commands from an earlier pop that were not applied yet are dropped here.
    luaData_.commands.clear();
    // Every entry shakes, whatever its "type".
    QorDrainLuaList(L, "commands", owner, [&] { luaData_.commands.push_back(CommandType::Shake); });
    return QorGuiControl::ThreadedPopFromLua(L);
}

void ShakeControl::SetLuaData(QorGuiControlData& data) {
    auto& d = static_cast<Data&>(data);
    const std::vector<CommandType> commands = std::move(d.commands);
    // A moved-from vector has no guaranteed content; clearing it keeps the same data from shaking
    // twice.
    d.commands.clear();
    QorGuiControl::SetLuaData(data);
    duration = d.duration.AsFloat();
    number = d.number;
    verticalMax = d.verticalMax.AsFloat();
    verticalMin = d.verticalMin.AsFloat();
    horizontalMax = d.horizontalMax.AsFloat();
    horizontalMin = d.horizontalMin.AsFloat();
    // Runs after the settings are copied, since `Shake` draws its points from them. With two
    // commands the second restarts the shake from the same source.
    for (const CommandType c : commands)
        if (c == CommandType::Shake) Shake();
}

}  // namespace qor
