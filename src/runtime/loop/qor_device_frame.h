#pragma once
// Device state of one step: battery, engine time, real time and screen size, all
// converted to fix when collected so the simulation never reads the device itself.
#include <memory>

#include "foundation/defs/def_record_bytes.h"
#include "foundation/math/fix.h"
#include "foundation/stream/binary_stream.h"
#include "script/qor_lua_record.h"
#include "script/qor_lua_value.h"

namespace qor {

class QorDeviceFrame : public QorRecordBytes<QorDeviceFrame>, public QorRecordLua<QorDeviceFrame> {
public:
    struct Screen {
        fix width;
        fix height;
        friend bool operator==(const Screen&, const Screen&) = default;
    };

    fix batteryLevel;
    // Seconds of engine time since start.
    fix time;
    // Seconds of real time since the application started.
    fix realTime;
    Screen screen;

    void Reset() { *this = QorDeviceFrame{}; }
    // Write and Read (five raw fix values: batteryLevel, time, realTime, screen
    // width, screen height) come from the description.
    // The scripts' "device" table: batteryLevel, time, realTime and screen {width,
    // height}, all numbers, from the description. A new held table the caller releases.
    QorLuaTable Convert(QorLuaManager& manager) const { return ToTable(manager); }

    friend bool operator==(const QorDeviceFrame&, const QorDeviceFrame&) = default;
};

// What the device reports, as the engine gives it (floats and ints). The driver
// installs the engine-backed readings; tests install their own.
class QorDeviceReadings {
public:
    virtual ~QorDeviceReadings() = default;
    // Fraction 0..1; negative when the device does not report it.
    virtual float batteryLevel() const = 0;
    virtual float timeSinceStart() const = 0;
    virtual float realtimeSinceStartup() const = 0;
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
};

// Fixed readings, for runs without a device.
class QorFixedDeviceReadings final : public QorDeviceReadings {
public:
    float battery = -1.0f;
    float time = 0.0f;
    float realTime = 0.0f;
    int width = 0;
    int height = 0;

    float batteryLevel() const override { return battery; }
    float timeSinceStart() const override { return time; }
    float realtimeSinceStartup() const override { return realTime; }
    int screenWidth() const override { return width; }
    int screenHeight() const override { return height; }
};

// Lives from the play mode's Start to its Stop; `instance` is set for that time.
class QorDeviceManager {
public:
    static QorDeviceManager* instance;

    // Uses `readings` (not owned; must outlive the manager), or fixed empty readings when null.
    static void InitializeInstance(const QorDeviceReadings* readings = nullptr);
    static void DestroyInstance();

    explicit QorDeviceManager(const QorDeviceReadings* readings);
    void CollectDeviceFrame(QorDeviceFrame& deviceFrame) const;

private:
    static QorFixedDeviceReadings noDevice_;
    const QorDeviceReadings* readings_;
};

}  // namespace qor

QOR_DEF(qor::QorDeviceFrame::Screen, "QorDeviceFrame.Screen", void, QOR_FIELD(width, qor::mark::luaPush),
        QOR_FIELD(height, qor::mark::luaPush));
QOR_DEF(qor::QorDeviceFrame, "QorDeviceFrame", void, QOR_FIELD(batteryLevel, qor::mark::luaPush),
        QOR_FIELD(time, qor::mark::luaPush), QOR_FIELD(realTime, qor::mark::luaPush),
        QOR_FIELD(screen, qor::mark::luaPush));
