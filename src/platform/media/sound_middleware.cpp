#include "platform/media/sound_middleware.h"

namespace qor::media {

SoundMiddleware& SoundMiddleware::instance() {
    static SoundMiddleware middleware;
    return middleware;
}

void SoundMiddleware::Reset() { *this = SoundMiddleware(); }

std::string SoundMiddleware::NormalizeSlashes(const std::string& path) {
    std::string out = path;
    for (char& c : out) {
        if (c == '\\') c = '/';
    }
    return out;
}

int SoundMiddleware::AddBasePath(const std::string& folder) {
    if (folder.empty()) return kFail;
    basePaths_.push_back(folder);
    return kSuccess;
}

void SoundMiddleware::LoadInitBank(bool) { ++initBankLoads_; }

}  // namespace qor::media
