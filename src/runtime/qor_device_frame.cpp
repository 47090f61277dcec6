/*
 * Samples the device's battery, clocks and screen size into a fixed-point frame, which can be
 * written to a stream, read back or turned into a Lua table. The manager does the sampling through
 * a readings interface, and one process-wide manager is reachable through instance between
 * InitializeInstance and DestroyInstance.
 */
#include "runtime/qor_device_frame.h"

namespace qor {

QorDeviceManager* QorDeviceManager::instance = nullptr;
QorFixedDeviceReadings QorDeviceManager::noDevice_;

namespace {
std::unique_ptr<QorDeviceManager> g_deviceManager;
}

// Stores raw fixed-point values, so a round trip is exact. Read depends on this field order;
// change both together.
void QorDeviceFrame::Write(BinaryWriter& writer) const {
    writer.WriteInt64(batteryLevel.RawValue());
    writer.WriteInt64(time.RawValue());
    writer.WriteInt64(realTime.RawValue());
    writer.WriteInt64(screen.width.RawValue());
    writer.WriteInt64(screen.height.RawValue());
}

void QorDeviceFrame::Read(BinaryReader& reader) {
    // All five are read before any is stored, so a short read changes nothing.
    const std::int64_t b = reader.ReadInt64(), t = reader.ReadInt64(), r = reader.ReadInt64();
    const std::int64_t w = reader.ReadInt64(), h = reader.ReadInt64();
    batteryLevel = fix::FromRaw(b);
    time = fix::FromRaw(t);
    realTime = fix::FromRaw(r);
    screen.width = fix::FromRaw(w);
    screen.height = fix::FromRaw(h);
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
    // Releases this local handle once the parent table has the entry.
    screenTable.Dispose();
    return table;
}

// A second call destroys the earlier manager, so pointers taken from instance before it must not
// be kept.
void QorDeviceManager::InitializeInstance(const QorDeviceReadings* readings) {
    g_deviceManager = std::make_unique<QorDeviceManager>(readings);
    instance = g_deviceManager.get();
}

void QorDeviceManager::DestroyInstance() {
    // Cleared first, so instance does not point at a manager being destroyed.
    instance = nullptr;
    g_deviceManager.reset();
}

// Readings are not owned and must outlive the manager; null selects the shared noDevice_ readings.
QorDeviceManager::QorDeviceManager(const QorDeviceReadings* readings)
    : readings_(readings != nullptr ? readings : &noDevice_) {}

// Floats become fixed-point here, before anything is recorded or handed to scripts.
void QorDeviceManager::CollectDeviceFrame(QorDeviceFrame& deviceFrame) const {
    deviceFrame.batteryLevel = fix::FromFloat(readings_->batteryLevel());
    deviceFrame.time = fix::FromFloat(readings_->timeSinceStart());
    deviceFrame.realTime = fix::FromFloat(readings_->realtimeSinceStartup());
    deviceFrame.screen.width = fix(readings_->screenWidth());
    deviceFrame.screen.height = fix(readings_->screenHeight());
}

}  // namespace qor
