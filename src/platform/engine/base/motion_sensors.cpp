/*
 * Holds one shared set of sensors and registers a reset that assigns a default-constructed set, so
 * each sensor is absent and off again.
 */
#include "platform/engine/base/motion_sensors.h"

#include "platform/engine/base/process_state.h"

namespace qor::engine {

MotionSensors& MotionSensors::device() {
    static MotionSensors sensors;
    return sensors;
}

namespace {
const int kProcessState = ProcessState::Register([] { MotionSensors::device() = {}; });
}  // namespace

}  // namespace qor::engine
