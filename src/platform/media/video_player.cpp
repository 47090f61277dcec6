/*
 * Plays a video as a clock rather than a picture. Open finds the length or notes an error but
 * tells nobody; the next Advance reports Prepared or Error, and later calls add time until
 * FinishedPlaying. OnUpdate feeds Advance from the host loop. The assets folder and the preset
 * lengths are shared by all players through one static Host.
 */
#include "platform/media/video_player.h"

#include <map>
#include <utility>

#include "platform/engine/base/process_state.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/io/shipped_files.h"
#include "platform/media/movie_player.h"

namespace qor::media {

namespace {

struct Host {
    std::filesystem::path folder;
    // Tells a folder deliberately set to an empty path from one never set.
    bool folderSet = false;
    std::map<std::string, double> lengths;
};

Host& TheHost() {
    static Host host;
    return host;
}

const int kProcessState = engine::ProcessState::Register(&VideoPlayer::ResetHost);

}  // namespace

const char* VideoPlayerErrorName(VideoPlayerError error) {
    switch (error) {
        case VideoPlayerError::None: return "None";
        case VideoPlayerError::FileNotFound: return "FileNotFound";
        case VideoPlayerError::UnsupportedFormat: return "UnsupportedFormat";
    }
    // Reached for a value outside the enumerators, such as one cast from an int.
    return "Unknown";
}

const char* VideoPlayerEventKindName(VideoPlayerEventKind kind) {
    switch (kind) {
        case VideoPlayerEventKind::Prepared: return "Prepared";
        case VideoPlayerEventKind::FinishedPlaying: return "FinishedPlaying";
        case VideoPlayerEventKind::Error: return "Error";
    }
    return "Unknown";
}

void VideoPlayer::SetAssetsFolder(std::filesystem::path folder) {
    TheHost().folder = std::move(folder);
    TheHost().folderSet = true;
}

std::filesystem::path VideoPlayer::assetsFolder() {
    return TheHost().folderSet ? TheHost().folder : engine::ShippedFiles::root();
}

void VideoPlayer::SetFileLength(const std::string& path, double seconds) {
    TheHost().lengths[path] = seconds > 0.0 ? seconds : 0.0;
}

void VideoPlayer::ResetHost() { TheHost() = Host{}; }

void VideoPlayer::Open(const std::string& path) {
    // Clears the previous file's error, length and position first, so none of them carries over.
    // Listeners and the open count survive.
    Close();
    path_ = path;
    opening_ = true;
    ++opens_;
    // A preset length wins and the disk is not touched, so the file need not exist. The path must
    // match the preset's text exactly.
    const auto known = TheHost().lengths.find(path);
    if (known != TheHost().lengths.end()) {
        length_ = known->second;
        return;
    }
    const std::filesystem::path file = assetsFolder() / path;
    std::error_code ec;
    // The error_code overload does not throw; a failed query counts as a missing file.
    if (!std::filesystem::is_regular_file(file, ec)) {
        pendingError_ = VideoPlayerError::FileNotFound;
        return;
    }
    MovieHeader header;
    std::string error;
    if (!ReadMovieHeader(file.string(), header, error)) {
        pendingError_ = VideoPlayerError::UnsupportedFormat;
        return;
    }
    // Frames divided by the rate: 300 frames at 30000/1001 give 300 * 1001 / 30000 = 10.01
    // seconds. The cast comes first so that the product is computed in double.
    length_ = static_cast<double>(header.frames) * header.rateDenominator / header.rateNumerator;
}

void VideoPlayer::Play() {
    if (!isOpen()) return;
    // May be set before the file is prepared; Advance adds no time until it is.
    playing_ = true;
    paused_ = false;
}

void VideoPlayer::Pause() {
    if (playing_) paused_ = true;
}

void VideoPlayer::Stop() {
    playing_ = paused_ = false;
    time_ = 0.0;
}

void VideoPlayer::Close() {
    Stop();
    path_.clear();
    opening_ = prepared_ = false;
    pendingError_ = VideoPlayerError::None;
    length_ = 0.0;
}

void VideoPlayer::Raise(VideoPlayerEventKind kind, VideoPlayerError error) { listeners_.Invoke(kind, error); }

void VideoPlayer::Advance(double seconds) {
    if (opening_) {
        // Cleared before listeners run, so a listener that calls Open starts a new opening,
        // handled by the next Advance.
        opening_ = false;
        if (pendingError_ != VideoPlayerError::None) {
            const VideoPlayerError error = pendingError_;
            // Copied and cleared before raising; clearing afterwards would wipe the error of a
            // file the listener had just opened.
            pendingError_ = VideoPlayerError::None;
            Raise(VideoPlayerEventKind::Error, error);
            return;
        }
        prepared_ = true;
        if (playOnAwake) playing_ = true;
        Raise(VideoPlayerEventKind::Prepared);
        // The preparing update adds no time, so playback starts from 0 at the next one.
        return;
    }
    if (!prepared_ || !isPlaying()) return;
    time_ += seconds;
    if (time_ < length_) return;
    // Clamped so that time() does not pass the length: at length 1.0 with steps of 0.4, the third
    // step reaches 1.2 and is cut to 1.0. The state is settled before the event, so a listener may
    // restart or close the player.
    time_ = length_;
    playing_ = false;
    Raise(VideoPlayerEventKind::FinishedPlaying);
}

void VideoPlayer::OnUpdate() {
    if (const engine::HostLoop* loop = engine::HostLoop::instance()) Advance(loop->time().unscaledDeltaTime());
}

}  // namespace qor::media
