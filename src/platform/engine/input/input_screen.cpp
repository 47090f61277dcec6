/*
 * Keeps one DPI value for the whole process and falls back to 160 when it is unusable.
 */
#include "platform/engine/input/input_screen.h"

#include <cmath>

namespace qor::engine {

namespace {
float g_dpi = kDefaultScreenDpi;
}

float GetScreenDpi() { return g_dpi; }

void SetScreenDpi(float dpi) { g_dpi = dpi; }

float GetEffectiveScreenDpi() { return std::isfinite(g_dpi) && g_dpi > 0.0f ? g_dpi : kDefaultScreenDpi; }

}  // namespace qor::engine
