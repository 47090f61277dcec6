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

}  // namespace qor::engine
