/*
 * Integrates the arrow keys into the two angular velocities once per frame: OnUpdate hands the
 * loop's frame time to Step, which raises or declines each axis on its own and then limits both.
 * Gravity stays as it was set.
 */
#include "game/gui/gyro/gyro_simulator.h"

#include <algorithm>

#include "platform/engine/core/host_loop.h"

namespace qor {

namespace {

using engine::Key;

// Moves `value` toward zero by `amount`, never past it.
float Decline(float value, float amount) {
    // Stopping at zero matters: 0.2 less 0.3 gives 0, where -0.1 would make the value swing around
    // zero.
    if (value > 0.0f) return std::max(0.0f, value - amount);
    if (value < 0.0f) return std::min(0.0f, value + amount);
    return value;
}

float Held(const engine::Keyboard& keys, Key key) { return keys.IsHeld(key) ? 1.0f : 0.0f; }

}  // namespace

void GyroSimulator::OnUpdate() {
    if (engine::HostLoop* loop = engine::HostLoop::instance()) Step(loop->time().deltaTime());
}

void GyroSimulator::Step(float seconds) {
    engine::HostLoop* loop = engine::HostLoop::instance();
    const engine::Keyboard* keys = loop != nullptr ? &loop->keyboard() : nullptr;
    const bool steering = keys != nullptr && keys->IsHeld(Key::G);
    bool yKeys = false;
    bool xKeys = false;
    if (steering) {
        const float up = Held(*keys, Key::UpArrow);
        const float down = Held(*keys, Key::DownArrow);
        const float right = Held(*keys, Key::RightArrow);
        const float left = Held(*keys, Key::LeftArrow);
        yKeys = up != 0.0f || down != 0.0f;
        xKeys = right != 0.0f || left != 0.0f;
        angularVelocityY += (up - down) * seconds * keyboardSpeed.y;
        angularVelocityX += (right - left) * seconds * keyboardSpeed.x;
    }
    // An axis declines in a frame without its own keys, also when G is up or there is no loop;
    // with both opposite keys held it keeps its value. At the defaults two seconds of one key
    // reach the limit of 10, and two thirds of a second bring it back to zero.
    if (!yKeys) angularVelocityY = Decline(angularVelocityY, angularVelocityDeclineSpeed.y * seconds);
    if (!xKeys) angularVelocityX = Decline(angularVelocityX, angularVelocityDeclineSpeed.x * seconds);
    angularVelocityX = std::clamp(angularVelocityX, -kMaxAngularVelocity, kMaxAngularVelocity);
    angularVelocityY = std::clamp(angularVelocityY, -kMaxAngularVelocity, kMaxAngularVelocity);
}

}  // namespace qor
