/*
 * Holds one process-wide hook that turns a resource name into a file path, falling back to the
 * name when there is no hook or it throws a std::exception.
 */
#include "platform/media/video_playback.h"

#include <exception>

#include "platform/engine/base/process_state.h"

namespace qor::media {

namespace {
// A function-local static, so the hook exists even when first used during static initialisation.
VideoPlayback::PathHook& Hook() {
    static VideoPlayback::PathHook hook;
    return hook;
}
}  // namespace

void VideoPlayback::SetLoadPathHook(PathHook hook) { Hook() = std::move(hook); }

bool VideoPlayback::hasLoadPathHook() { return static_cast<bool>(Hook()); }

std::string VideoPlayback::ResolvePath(const std::string& name) {
    if (!Hook()) return name;
    try {
        return Hook()(name);
    } catch (const std::exception&) {
        return name;
    }
}

namespace {

const int kProcessState = engine::ProcessState::Register([] { VideoPlayback::SetLoadPathHook({}); });

}  // namespace

}  // namespace qor::media
