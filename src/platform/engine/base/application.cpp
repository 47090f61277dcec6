/*
 * Keeps the application's state in one process-wide object that the static methods read and change
 * without locking. Quitting and opening addresses are only recorded here, for other code to act
 * on.
 */
#include "platform/engine/base/application.h"

#include "platform/engine/base/process_state.h"

namespace qor::engine {

namespace {
struct State {
    bool playing = true;
    bool quit = false;
    int exitCode = 0;
    std::deque<std::string> urls;
    std::string clipboard;
    PlatformFlags platform;
    std::string productName = "Qor";
};
// Built on first use, so static initializers in other files may call in at any time.
State& Current() {
    static State state;
    return state;
}
}  // namespace

bool Application::isPlaying() { return Current().playing; }
void Application::SetPlaying(bool playing) { Current().playing = playing; }

void Application::Quit(int exitCode) {
    // Quit(3) followed by Quit(5) leaves the exit code at 3.
    if (Current().quit) return;
    Current().quit = true;
    Current().exitCode = exitCode;
}
bool Application::quitRequested() { return Current().quit; }
int Application::exitCode() { return Current().exitCode; }

void Application::OpenURL(const std::string& url) {
    std::deque<std::string>& urls = Current().urls;
    // Dropping the oldest first keeps the list at 64 when a 65th address arrives.
    if (urls.size() == kMaxOpenedUrls) urls.pop_front();
    urls.push_back(url);
}
const std::deque<std::string>& Application::openedUrls() { return Current().urls; }

void Application::Reset() {
    // The playing flag is carried across, since a fresh State would set it to true.
    const bool playing = Current().playing;
    Current() = State();
    Current().playing = playing;
}

void Application::SetClipboard(const std::string& text) { Current().clipboard = text; }
const std::string& Application::clipboard() { return Current().clipboard; }
PlatformFlags& Application::platform() { return Current().platform; }
const std::string& Application::productName() { return Current().productName; }
void Application::SetProductName(const std::string& name) { Current().productName = name; }

namespace {

const int kProcessState = ProcessState::Register(&Application::Reset);

}  // namespace

}  // namespace qor::engine
