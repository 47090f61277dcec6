/*
 * Turns the attitude sensor on and off with the component and copies its reading into `attitude_`
 * on each update; `initialized_`, set on enabling only if the sensor is present, decides whether
 * that copy or identity is handed out.
 */
#include "game/gui/gyro/gyro_rotation.h"

#include "platform/engine/base/motion_sensors.h"

namespace qor {

namespace {

engine::MotionSensor<engine::Quaternion>* Attitude() { return &engine::MotionSensors::device().attitude; }

}  // namespace

void GyroRotation::OnEnabled() {
    engine::MotionSensor<engine::Quaternion>* sensor = Attitude();
    if (sensor != nullptr) sensor->Enable();
    initialized_ = sensor != nullptr && sensor->present;
}

void GyroRotation::OnDisabled() {
    if (engine::MotionSensor<engine::Quaternion>* sensor = Attitude()) sensor->Disable();
    initialized_ = false;
}

void GyroRotation::OnUpdate() {
    if (const engine::MotionSensor<engine::Quaternion>* sensor = Attitude()) attitude_ = sensor->Read();
}

}  // namespace qor
