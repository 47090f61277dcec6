#pragma once
// The application as the program sees it: whether it is playing (headless it
// always is unless a test or the program says otherwise), a request to quit with
// an exit code, which the program's frame loop honours after the frame, the
// addresses it was asked to open (recorded; headless nothing is opened) and the
// system clipboard (one text, kept in the process) and what kind of player runs.
#include <cstddef>
#include <deque>
#include <string>

namespace qor::engine {

// Headless the program is none of these; tests choose.
struct PlatformFlags {
    // An Android, iPhone or tvOS player.
    bool mobilePlayer = false;
    bool tvOS = false;
    // Command stands for Control in editing keys.
    bool macOS = false;
};

class Application {
public:
    static constexpr std::size_t kMaxOpenedUrls = 64;

    static bool isPlaying();
    static void SetPlaying(bool playing);

    // The first request wins; later ones keep its exit code.
    static void Quit(int exitCode = 0);
    static bool quitRequested();
    static int exitCode();
    // The latest kMaxOpenedUrls addresses, oldest first.
    static void OpenURL(const std::string& url);
    static const std::deque<std::string>& openedUrls();
    // Back to the start: no quit request, nothing opened, an empty clipboard,
    // no player flags, the default product name (tests).
    static void Reset();
    static PlatformFlags& platform();

    // The product name the app was built under ("Qor" unless set).
    static const std::string& productName();
    static void SetProductName(const std::string& name);

    static void SetClipboard(const std::string& text);
    static const std::string& clipboard();
};

}  // namespace qor::engine
