#pragma once
// The screen's size in pixels: the device's, as the host loop holds it (0 without
// a loop). In a replay the program sets it to the recorded size, so what is
// derived from it (camera pixel sizes) matches the recorded run.
namespace qor::engine {

class Screen {
public:
    static int width();
    static int height();
    // Without a host loop nothing changes.
    static void SetResolution(int width, int height);
};

}  // namespace qor::engine
