#pragma once
// The sound middleware as the content start-up uses it: the sound-bank sub-path
// of its active platform settings, base paths where banks are looked up, and the
// initialisation bank. Records every call.
#include <string>
#include <vector>

namespace qor::media {

class SoundMiddleware {
public:
    static constexpr int kSuccess = 1;
    static constexpr int kFail = 2;

    // The one instance; valid for the whole run.
    static SoundMiddleware& instance();
    // Back to the state at start (tests).
    void Reset();

    // Of the active platform settings, relative to the content folder.
    std::string soundBankSubPath = "Audio/GeneratedSoundBanks";

    // The middleware's own slash rule: every "\" becomes "/".
    static std::string NormalizeSlashes(const std::string& path);
    // kSuccess, or kFail for an empty path.
    int AddBasePath(const std::string& folder);
    void LoadInitBank(bool decodeBank);

    const std::vector<std::string>& basePaths() const { return basePaths_; }
    int initBankLoads() const { return initBankLoads_; }

private:
    std::vector<std::string> basePaths_;
    int initBankLoads_ = 0;
};

}  // namespace qor::media
