#pragma once
// The video playback package's static load-path hook: the package asks it for
// the file path of a resource name before it opens a video.
#include <functional>
#include <string>

namespace qor::media {

class VideoPlayback {
public:
    using PathHook = std::function<std::string(const std::string& name)>;

    // Replaces the hook; an empty one removes it.
    static void SetLoadPathHook(PathHook hook);
    static bool hasLoadPathHook();
    // The path the package opens for `name`: the hook's answer, or the name itself
    // without a hook. A hook that fails gives the name itself too.
    static std::string ResolvePath(const std::string& name);
};

}  // namespace qor::media
