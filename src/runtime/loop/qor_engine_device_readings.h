#pragma once
// Device readings taken from the running host loop (battery, times, screen).
#include "runtime/loop/qor_device_frame.h"

namespace qor {

class QorEngineDeviceReadings final : public QorDeviceReadings {
public:
    // Without a host loop every reading is that of a device that reports nothing.
    float batteryLevel() const override;
    float timeSinceStart() const override;
    float realtimeSinceStartup() const override;
    int screenWidth() const override;
    int screenHeight() const override;
};

}  // namespace qor
