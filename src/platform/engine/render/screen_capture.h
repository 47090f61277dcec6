#pragma once
// The host's screen read back as a texture. Headless nothing is drawn: the
// screen shows the host's pixels when it set them for the current screen size,
// else the cleared colour (opaque black unless set).
#include <vector>

#include "platform/engine/base/math_types.h"
#include "platform/engine/render/render_objects.h"

namespace qor::engine {

class ScreenCapture {
public:
    // A new readable RGBA texture of the screen's size (Screen::width/height),
    // owned by the caller; none while the screen has no pixels on an axis.
    static Handle<Texture2D> CaptureScreenshotAsTexture();

    // The host's picture, row by row from the bottom; used while its size is the
    // screen's. EngineArgumentError when the count does not match the size.
    static void SetScreenPixels(int width, int height, std::vector<Color> pixels);
    static void SetClearColor(const Color& color);
    // No pixels, black clear colour (a fresh process).
    static void Reset();
};

}  // namespace qor::engine
