#include "platform/media/movie_player.h"

namespace qor::media {

void MoviePlayer::SetFile(const MovieFileBinder* binder, const std::string& path, MovieSetMode) {
    file_ = binder != nullptr ? binder->Resolve(path) : path;
}

void MoviePlayer::PrepareForRendering() { SetStatus(MovieStatus::Prep); }

void MoviePlayer::FinishPreparing(int width, int height) {
    if (status_ != MovieStatus::Prep) return;
    width_ = width;
    height_ = height;
    SetStatus(MovieStatus::Ready);
}

void MoviePlayer::Start() { SetStatus(MovieStatus::Playing); }

void MoviePlayer::Stop() { SetStatus(MovieStatus::Stop); }

void MoviePlayer::SetStatus(MovieStatus status) {
    status_ = status;
    // A callback may add callbacks: walk by index.
    for (std::size_t i = 0; i < callbacks_.size(); ++i) callbacks_[i](status);
}

}  // namespace qor::media
