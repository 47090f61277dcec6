#pragma once
// Device and system information as the host reports it. Headless: every value is
// settable, so a test or the program decides what the device looks like.
#include <cstdint>
#include <string>

#include "platform/engine/base/math_types.h"

namespace qor::engine {

// What the device reports of its way to the internet.
enum class NetworkReachability : int {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

struct DeviceInfo {
    std::string deviceModel = "Headless";
    std::string deviceName = "headless";
    std::string deviceUniqueIdentifier = "00000000000000000000000000000000";
    std::string operatingSystem = "Headless";
    int systemMemorySizeMB = 8192;
    int processorCount = 8;
    std::string graphicsDeviceName = "None";
    std::string graphicsDeviceType = "Null";
    // "Handheld", "Console", "Desktop" or "Unknown".
    std::string deviceType = "Desktop";
    int graphicsMemorySizeMB = 0;
    int graphicsShaderLevel = 0;
    bool usesReversedZBuffer = false;
    // Fraction 0..1; negative when the device does not report one.
    float batteryLevel = -1.0f;
    // Screen size in pixels (dots per inch are kept with the input screen).
    int screenWidth = 1920;
    int screenHeight = 1080;
    // The part of the screen free of notches and rounded corners, in pixels;
    // a negative width stands for the whole screen.
    Rect safeArea{0.0f, 0.0f, -1.0f, -1.0f};
    // The engine's screen orientation: portrait 1, upside down 2, landscape
    // left 3, landscape right 4, auto-rotation 5.
    int orientation = 3;
    // Seconds of no input before the screen dims: never -1, the system's
    // setting -2.
    int sleepTimeout = -2;
    // Bytes in use on the program's collected heap, as last measured.
    std::int64_t gcHeapBytes = 0;
    NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};

}  // namespace qor::engine
