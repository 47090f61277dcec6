#pragma once
// The screen's dots per inch, as the device reports it. Devices that do not know
// report 0; centimetre values then use the default instead of dividing by zero.
namespace qor::engine {

inline constexpr float kDefaultScreenDpi = 160.0f;

// The reported value, possibly 0.
float GetScreenDpi();
void SetScreenDpi(float dpi);
// The value to compute with: the reported one, or the default when it is not a
// positive finite number.
float GetEffectiveScreenDpi();

}  // namespace qor::engine
