#pragma once
// The movie player's view of the movie middleware: it opens movies through the
// shared file binder, which the asset loader's start-up creates and binds to the
// downloaded resources. The player only reads it.
#include <memory>
#include <string>

#include "platform/media/movie_file_binder.h"

namespace qor {

class QorUnityVideoPlayer {
public:
    // None until the loader has started; valid until the binder is replaced.
    static const std::shared_ptr<media::MovieFileBinder>& fsBinder() { return media::MovieFileBinder::shared(); }

    // The name a movie is opened under: "Videos/" and the movie path with ".mp4"
    // replaced by ".usm".
    static std::string MovieFileName(const std::string& moviePath) {
        std::string name = moviePath;
        for (std::size_t at = name.find(".mp4"); at != std::string::npos; at = name.find(".mp4", at + 4)) {
            name.replace(at, 4, ".usm");
        }
        return "Videos/" + name;
    }
};

}  // namespace qor
