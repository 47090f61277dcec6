/*
 * Reads and writes the screen fields of the device record that the host loop holds; no state is
 * kept here. Each call looks the loop up afresh: without one, the getters return a fixed fallback
 * and the setters drop the value.
 */
#include "platform/engine/core/screen.h"

#include "platform/engine/core/host_loop.h"

namespace qor::engine {

int Screen::width() { return HostLoop::instance() != nullptr ? HostLoop::instance()->device().screenWidth : 0; }
int Screen::height() { return HostLoop::instance() != nullptr ? HostLoop::instance()->device().screenHeight : 0; }

void Screen::SetResolution(int width, int height) {
    if (HostLoop* loop = HostLoop::instance()) {
        loop->device().screenWidth = width;
        loop->device().screenHeight = height;
    }
}

Rect Screen::safeArea() {
    HostLoop* loop = HostLoop::instance();
    if (loop == nullptr) return {};
    const DeviceInfo& device = loop->device();
    // A negative width means no area is set. The full screen is then built from the current size,
    // so it follows SetResolution: 1920 by 1080 gives {0, 0, 1920, 1080}. A zero width counts as
    // set.
    if (device.safeArea.width < 0.0f)
        return {0.0f, 0.0f, static_cast<float>(device.screenWidth), static_cast<float>(device.screenHeight)};
    return device.safeArea;
}

void Screen::SetSafeArea(const Rect& area) {
    if (HostLoop* loop = HostLoop::instance()) loop->device().safeArea = area;
}

ScreenOrientation Screen::orientation() {
    HostLoop* loop = HostLoop::instance();
    return loop != nullptr ? static_cast<ScreenOrientation>(loop->device().orientation)
                           : ScreenOrientation::LandscapeLeft;
}

void Screen::SetOrientation(ScreenOrientation value) {
    if (HostLoop* loop = HostLoop::instance()) loop->device().orientation = static_cast<int>(value);
}

int Screen::sleepTimeout() {
    HostLoop* loop = HostLoop::instance();
    return loop != nullptr ? loop->device().sleepTimeout : kSystemSetting;
}

void Screen::SetSleepTimeout(int value) {
    if (HostLoop* loop = HostLoop::instance()) loop->device().sleepTimeout = value;
}

}  // namespace qor::engine
