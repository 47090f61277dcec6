#pragma once
// The input settings object and the flags of the input manager's mode.
#include <cstdint>

#include "runtime/input/qor_gesture_settings.h"

namespace qor {

enum class QorInputMode : std::int32_t { None = 0, Game = 1, UI = 2, Gesture = 4 };

constexpr QorInputMode operator|(QorInputMode a, QorInputMode b) {
    return static_cast<QorInputMode>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr QorInputMode operator&(QorInputMode a, QorInputMode b) {
    return static_cast<QorInputMode>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

struct QorInputSettings {
    static constexpr const char* Name = "QorInputSettings";
    static constexpr const char* Path = "Assets/Qor/Resources/QorInputSettings.asset";

    QorGestureSettings gesture;
};

}  // namespace qor
