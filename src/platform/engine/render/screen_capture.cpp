/*
 * Keeps the host's picture and clear colour in one process-wide record and answers captures from
 * it. The setters write the record, and a capture copies from it into a new texture. Sizes are
 * compared at capture time, so a picture set for another screen size stays stored and shows once
 * the screen has that size.
 */
#include "platform/engine/render/screen_capture.h"

#include <string>
#include <utility>

#include "platform/engine/base/engine_error.h"
#include "platform/engine/base/process_state.h"
#include "platform/engine/core/screen.h"

namespace qor::engine {

namespace {

struct HostScreen {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
    Color clear{0.0f, 0.0f, 0.0f, 1.0f};
};

HostScreen& State() {
    static HostScreen screen;
    return screen;
}

const int kProcessState = ProcessState::Register(&ScreenCapture::Reset);

}  // namespace

Handle<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
    const int w = Screen::width();
    const int h = Screen::height();
    if (w < 1 || h < 1) return {};
    Handle<Texture2D> texture = Texture2D::Create("Screenshot", w, h, TextureFormat::RGBA32, false, false);
    const HostScreen& host = State();
    // Both sides must match, not just the pixel count: a 4 x 2 picture has enough pixels for a 2 x
    // 4 screen, but its rows would break in the wrong places.
    if (host.width == w && host.height == h)
        texture->pixels = host.pixels;
    else
        texture->pixels.assign(texture->pixels.size(), host.clear);
    return texture;
}

void ScreenCapture::SetScreenPixels(int width, int height, std::vector<Color> pixels) {
    // Negative sides are refused before the casts: -1 x -1 would wrap round to 1 and accept a
    // single pixel. The throw comes before the record is touched, so the previous picture stays.
    if (width < 0 || height < 0 || pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw EngineArgumentError("Screen pixels of " + std::to_string(pixels.size()) + " colours do not fill " +
                                  std::to_string(width) + " x " + std::to_string(height) + ".");
    HostScreen& host = State();
    host.width = width;
    host.height = height;
    host.pixels = std::move(pixels);
}

void ScreenCapture::SetClearColor(const Color& color) { State().clear = color; }

void ScreenCapture::Reset() { State() = HostScreen{}; }

}  // namespace qor::engine
