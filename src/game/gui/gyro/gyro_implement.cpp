/*
 * Supplies the gyro manager with gravity and angular velocity from either the device's sensors or
 * a GyroSimulator component. The manager asks valid() first, then calls Initialize, which switches
 * on the gyroscope or adds the simulator, and later Uninitialize. A reading whose source is
 * missing comes back as a zero vector.
 */
#include "game/gui/gyro/gyro_implement.h"

#include "foundation/log/qor_logger.h"
#include "game/gui/gyro/gyro_manager.h"
#include "game/gui/gyro/gyro_simulator.h"
#include "platform/engine/base/motion_sensors.h"
#include "platform/engine/core/game_object.h"

namespace qor {

namespace {

engine::MotionSensors* Sensors() { return &engine::MotionSensors::device(); }

}  // namespace

// Only the gyroscope counts: a device with a gravity reading but no gyroscope is not valid, and
// the manager then leaves it uninitialized.
bool GyroRuntimeImplement::valid() const {
    const engine::MotionSensors* sensors = Sensors();
    return sensors != nullptr && sensors->gyroscope.present;
}

engine::Vector3 GyroRuntimeImplement::gravity() const {
    const engine::MotionSensors* sensors = Sensors();
    return sensors != nullptr ? sensors->gravity.Read() : engine::Vector3{};
}

engine::Vector3 GyroRuntimeImplement::angularVelocity() const {
    const engine::MotionSensors* sensors = Sensors();
    return sensors != nullptr ? sensors->gyroscope.Read() : engine::Vector3{};
}

void GyroRuntimeImplement::Initialize(GyroManager&) {
    if (engine::MotionSensors* sensors = Sensors()) sensors->gyroscope.Enable();
    QorLogger::Info({GyroManager::kLogTag}, "Gyro runtime implement initialized.");
}

void GyroRuntimeImplement::Uninitialize() {
    if (engine::MotionSensors* sensors = Sensors()) sensors->gyroscope.Disable();
    QorLogger::Info({GyroManager::kLogTag}, "Gyro runtime implement uninitialized.");
}

GyroSimulator* GyroSimulateImplement::simulator() const { return simulator_.get(); }

// The simulator has no z value for gravity, so z is always zero.
engine::Vector3 GyroSimulateImplement::gravity() const {
    const GyroSimulator* s = simulator();
    return s != nullptr ? engine::Vector3{s->gravityX, s->gravityY, 0.0f} : engine::Vector3{};
}

// Simulated velocities of 1 about X and 2 about Y come back as (2, 1, 0).
engine::Vector3 GyroSimulateImplement::angularVelocity() const {
    const GyroSimulator* s = simulator();
    return s != nullptr ? engine::Vector3{s->angularVelocityY, s->angularVelocityX, 0.0f} : engine::Vector3{};
}

void GyroSimulateImplement::Initialize(GyroManager& manager) {
    simulator_ = manager.gameObject().AddComponent<GyroSimulator>();
    QorLogger::Info({GyroManager::kLogTag}, "Gyro simulate implement initialized.");
}

// Leaves the simulator component on the manager's object; readings go on until that object is
// gone.
void GyroSimulateImplement::Uninitialize() {
    QorLogger::Info({GyroManager::kLogTag}, "Gyro simulate implement uninitialized.");
}

}  // namespace qor
