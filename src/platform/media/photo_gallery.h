#pragma once
// The device's photo album, headless: a picture saved into an album becomes a
// PNG file "<data folder>/Album/<album>/<file name>" (the host loop's data
// folder). The permission to write it is the host's setting (granted unless
// set). A save answers the permission at once; a granted one writes the file
// and tells its completion (success, path) in the next engine frame, on the main
// thread. In playback nothing is written and the answers are those a live run
// gets with the same settings, so what the scripts see replays.
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/render/render_objects.h"

namespace qor::media {

enum class GalleryPermission : int { Denied = 0, Granted = 1, ShouldAsk = 2 };

class PhotoGallery {
public:
    using Completion = std::function<void(bool success, const std::string& path)>;

    // The texture must be readable. A file name or album that would leave the
    // album folder (a separator, "..", empty) fails the completion.
    static GalleryPermission SaveImageToGallery(const engine::Texture2D& texture, const std::string& album,
                                                const std::string& fileName, Completion completion);

    static void SetPermission(GalleryPermission permission);
    static GalleryPermission permission();
    // Whether the platform can open the app's system settings (it can unless set),
    // and the requests to open them (recorded only).
    static bool CanOpenSettings();
    static void SetCanOpenSettings(bool can);
    static void OpenSettings();
    static int settingsOpenCount();

    static void SetPlayingBack(bool playingBack);
    static bool playingBack();

    // The device's local date and time: the set one, else the machine's.
    static std::tm LocalTime();
    static void SetLocalTime(std::optional<std::tm> time);

    // The PNG bytes of a readable texture (8-bit RGBA, top row first); empty
    // when the texture is not readable or its pixels do not match its size.
    static std::vector<std::uint8_t> EncodePng(const engine::Texture2D& texture);

    // Delivers the completions of earlier frames; the host loop calls it.
    static void DeliverCompletions();
    // Completions not yet told.
    static std::size_t pendingCount();
    // Settings back to their defaults, completions dropped (a fresh process).
    static void Reset();
};

}  // namespace qor::media
