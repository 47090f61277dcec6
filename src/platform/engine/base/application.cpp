#include "platform/engine/base/application.h"

namespace qor::engine {

namespace {
bool& Playing() {
    static bool playing = true;
    return playing;
}
}  // namespace

bool Application::isPlaying() { return Playing(); }
void Application::SetPlaying(bool playing) { Playing() = playing; }

}  // namespace qor::engine
