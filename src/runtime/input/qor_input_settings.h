#pragma once
// The input settings object and the flags of the input manager's mode.
#include <cstdint>
#include <span>

#include "foundation/defs/def_describe.h"
#include "platform/engine/assets/resources.h"
#include "runtime/input/qor_gesture_settings.h"

namespace qor {

enum class QorInputMode : std::int32_t { None = 0, Game = 1, UI = 2, Gesture = 4 };

constexpr QorInputMode operator|(QorInputMode a, QorInputMode b) {
    return static_cast<QorInputMode>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr QorInputMode operator&(QorInputMode a, QorInputMode b) {
    return static_cast<QorInputMode>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

// Loaded by name from the engine's resources; every field the stored form does not
// set keeps its default.
class QorInputSettings : public engine::DataAsset {
public:
    static constexpr const char* Name = "QorInputSettings";
    static constexpr const char* Path = "Assets/Qor/Resources/QorInputSettings.asset";

    QorInputSettings() : DataAsset(Name) {}

    QorGestureSettings gesture;

    // The stored form: JSON, {"gesture": {<field>: <value>, ...}} with the gesture
    // settings' field names; "backendType" is "Touch", "InputSystem" or its number.
    // A field of the wrong kind is logged and keeps its default. Not JSON:
    // FormatError.
    void Read(std::span<const std::uint8_t> bytes) override;
};

}  // namespace qor

QOR_DEF_ENUM(qor::QorGestureBackendType, QOR_ENUM_VALUE(Touch), QOR_ENUM_VALUE(InputSystem));
// The touch host template is the program's, never stored.
QOR_DEF(qor::QorGestureSettings, "QorGestureSettings", void, QOR_FIELD(backendType), QOR_FIELD(maxTapDuration),
        QOR_FIELD(maxTapDrift), QOR_FIELD(maxSwipeDuration), QOR_FIELD(minSwipeDistance),
        QOR_FIELD(swipeDirectionSamenessThreshold), QOR_FIELD(jitterThreshold), QOR_FIELD(pointerMapName),
        QOR_FIELD(pointActionNames), QOR_FIELD(simulatePinch), QOR_FIELD(simulateMapName),
        QOR_FIELD(simulatePinchScaleActionName), QOR_FIELD(simulatePinchBeginEndActionName));
QOR_DEF(qor::QorInputSettings, "QorInputSettings", void, QOR_FIELD(gesture));
