#pragma once
// The loader and the media stand-ins it hooks, back to their start (before and
// after a test that initialises the library).
#include "assets/runtime/zub_asset_library.h"
#include "assets/update/zub_loader.h"
#include "platform/media/movie_file_binder.h"
#include "platform/media/sound_middleware.h"
#include "platform/media/video_playback.h"

namespace qor::test {

inline void ResetLoaderAndMedia() {
    ZubLoader::Reset();
    media::SoundMiddleware::instance().Reset();
    media::MovieFileBinder::SetShared(nullptr);
    media::VideoPlayback::SetLoadPathHook({});
}

// After a test: the loader, the media and the built library.
inline void DropLoadedLibrary() {
    ResetLoaderAndMedia();
    ZubAssetLibrary::ClearInstance();
}

}  // namespace qor::test
