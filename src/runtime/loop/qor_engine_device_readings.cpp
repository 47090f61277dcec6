/*
 * Takes each device reading from the host loop that is current at the moment of the call; nothing
 * is cached, so a loop that appears or goes away shows in the next reading.
 */
#include "runtime/loop/qor_engine_device_readings.h"

#include "platform/engine/core/host_loop.h"

namespace qor {

using engine::HostLoop;

float QorEngineDeviceReadings::batteryLevel() const {
    // The fallback is -1 because 0 would read as an empty battery.
    return HostLoop::instance() != nullptr ? HostLoop::instance()->device().batteryLevel : -1.0f;
}
float QorEngineDeviceReadings::timeSinceStart() const {
    return HostLoop::instance() != nullptr ? HostLoop::instance()->time().timeSinceStart() : 0.0f;
}
float QorEngineDeviceReadings::realtimeSinceStartup() const {
    return HostLoop::instance() != nullptr ? HostLoop::instance()->time().realtimeSinceStartup() : 0.0f;
}
int QorEngineDeviceReadings::screenWidth() const {
    return HostLoop::instance() != nullptr ? HostLoop::instance()->device().screenWidth : 0;
}
int QorEngineDeviceReadings::screenHeight() const {
    return HostLoop::instance() != nullptr ? HostLoop::instance()->device().screenHeight : 0;
}

}  // namespace qor
