/*
 * Keeps an ordered list of folders and turns a relative movie path into one under the first of
 * them; the process-wide binder sits in a static slot that starts empty and is emptied again by a
 * registered reset.
 */
#include "platform/media/movie_file_binder.h"

#include "platform/engine/base/process_state.h"

namespace qor::media {

namespace {
std::shared_ptr<MovieFileBinder>& Shared() {
    static std::shared_ptr<MovieFileBinder> binder;
    return binder;
}
}  // namespace

const std::shared_ptr<MovieFileBinder>& MovieFileBinder::shared() { return Shared(); }

void MovieFileBinder::SetShared(std::shared_ptr<MovieFileBinder> binder) { Shared() = std::move(binder); }

int MovieFileBinder::BindDirectory(const std::string& folder) {
    folders_.push_back(folder);
    return static_cast<int>(folders_.size());
}

std::string MovieFileBinder::Resolve(const std::string& path) const {
    if (folders_.empty()) return path;
    // Folders bound later get an id but are not searched here.
    const std::string& base = folders_.front();
    // Both "movies" and "movies/" turn "a.bin" into "movies/a.bin"; an empty folder leaves the
    // path unchanged.
    if (base.empty() || base.back() == '/') return base + path;
    return base + "/" + path;
}

namespace {

const int kProcessState = engine::ProcessState::Register([] { MovieFileBinder::SetShared(nullptr); });

}  // namespace

}  // namespace qor::media
