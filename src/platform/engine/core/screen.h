#pragma once
// The screen's size in pixels: the device's, as the host loop holds it (0 without
// a loop). In a replay the program sets it to the recorded size, so what is
// derived from it (camera pixel sizes) matches the recorded run. The safe area,
// the orientation and the sleep time-out are the device's too; tests and the
// program set them.
#include "platform/engine/base/math_types.h"

namespace qor::engine {

enum class ScreenOrientation : int {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};

class Screen {
public:
    static int width();
    static int height();
    // Without a host loop nothing changes.
    static void SetResolution(int width, int height);
    // The whole screen until one is set; all zero without a loop.
    static Rect safeArea();
    static void SetSafeArea(const Rect& area);
    // Landscape left without a loop.
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation value);
    // Seconds without input before the screen sleeps, or one of the two marks.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;
    // The system's setting without a loop.
    static int sleepTimeout();
    static void SetSleepTimeout(int value);
};

}  // namespace qor::engine
