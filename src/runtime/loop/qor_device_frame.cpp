/*
 * Keeps one process-wide device manager and turns raw device readings into the fix values stored
 * with a step. Collection reads whichever readings object the manager was built with, so a real
 * device and fixed values take the same path.
 */
#include "runtime/loop/qor_device_frame.h"

namespace qor {

QorDeviceManager* QorDeviceManager::instance = nullptr;
QorFixedDeviceReadings QorDeviceManager::noDevice_;

namespace {
std::unique_ptr<QorDeviceManager> g_deviceManager;
}

void QorDeviceManager::InitializeInstance(const QorDeviceReadings* readings) {
    g_deviceManager = std::make_unique<QorDeviceManager>(readings);
    instance = g_deviceManager.get();
}

void QorDeviceManager::DestroyInstance() {
    instance = nullptr;
    g_deviceManager.reset();
}

// A null argument selects noDevice_, so readings_ is never null and CollectDeviceFrame needs no
// check; an untouched noDevice_ yields battery -1 and zeros.
QorDeviceManager::QorDeviceManager(const QorDeviceReadings* readings)
    : readings_(readings != nullptr ? readings : &noDevice_) {}

void QorDeviceManager::CollectDeviceFrame(QorDeviceFrame& deviceFrame) const {
    deviceFrame.batteryLevel = fix::FromFloat(readings_->batteryLevel());
    deviceFrame.time = fix::FromFloat(readings_->timeSinceStart());
    deviceFrame.realTime = fix::FromFloat(readings_->realtimeSinceStartup());
    deviceFrame.screen.width = fix(readings_->screenWidth());
    deviceFrame.screen.height = fix(readings_->screenHeight());
}

}  // namespace qor
