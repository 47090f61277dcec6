#include "runtime/loop/qor_device_frame.h"

namespace qor {

QorDeviceManager* QorDeviceManager::instance = nullptr;
QorFixedDeviceReadings QorDeviceManager::noDevice_;

namespace {
std::unique_ptr<QorDeviceManager> g_deviceManager;
}

QorLuaTable QorDeviceFrame::Convert(QorLuaManager& manager) const {
    QorLuaTable table = QorLuaTable::CreateEmpty(manager);
    table.SetFixField("batteryLevel", batteryLevel);
    table.SetFixField("time", time);
    table.SetFixField("realTime", realTime);
    QorLuaTable screenTable = QorLuaTable::CreateEmpty(manager);
    screenTable.SetFixField("width", screen.width);
    screenTable.SetFixField("height", screen.height);
    table.SetTableField("screen", screenTable);
    screenTable.Dispose();
    return table;
}

void QorDeviceManager::InitializeInstance(const QorDeviceReadings* readings) {
    g_deviceManager = std::make_unique<QorDeviceManager>(readings);
    instance = g_deviceManager.get();
}

void QorDeviceManager::DestroyInstance() {
    instance = nullptr;
    g_deviceManager.reset();
}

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
