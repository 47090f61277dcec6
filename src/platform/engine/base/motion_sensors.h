#pragma once
// The device's motion sensors as the host reports them. Headless: a test or the
// program says which sensors the device has and what they read; switching one on
// or off is only recorded, and a sensor reads its value whether on or not. The
// interface alone reads them, never the simulation.
#include "platform/engine/base/math_types.h"

namespace qor::engine {

template <class T>
struct MotionSensor {
    // False on a device without this sensor; it then reads `T{}` (identity for
    // an attitude).
    bool present = false;
    bool enabled = false;
    T value{};

    T Read() const { return present ? value : T{}; }
    void Enable() {
        if (present) enabled = true;
    }
    void Disable() { enabled = false; }
};

struct MotionSensors {
    // Radians per second about x, y and z.
    MotionSensor<Vector3> gyroscope;
    // In units of g, pointing down in the device's frame.
    MotionSensor<Vector3> gravity;
    // The device's orientation in space.
    MotionSensor<Quaternion> attitude;

    // The device's sensors, for the life of the process: none present, as a
    // fresh process has them after ProcessState::ResetAll. Main thread only.
    static MotionSensors& device();
};

}  // namespace qor::engine
