#pragma once
// The input settings object and the flags of the input manager's mode.
#include <cstdint>
#include <span>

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
    // StoredFormatError.
    void Read(std::span<const std::uint8_t> bytes) override;
};

}  // namespace qor
