/*
 * Runs the movie player as a status machine driven by host time, without decoding pictures. Each
 * player enters itself in a static list on construction and leaves it on destruction, and
 * UpdateAll walks that list. Once ReadHeader has succeeded, Update moves a prepared player to
 * Ready and turns the elapsed time of a started one into a frame number; without a header Update
 * does nothing and FinishPreparing supplies the size. Status changes go through SetStatus, which
 * tells the callbacks, except in Dispose.
 */
#include "platform/media/movie_player.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>

namespace qor::media {

namespace {
std::vector<MoviePlayer*>& Live() {
    static std::vector<MoviePlayer*> players;
    return players;
}

// Goes through unsigned char so that a byte of 0x80 or more is not sign-extended over the higher
// bits. The bytes 2C 01 00 00 give 44 + 1 * 256 = 300.
std::uint32_t U32(const std::array<char, MoviePlayer::kHeaderBytes>& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return v;
}
}  // namespace

MoviePlayer::MoviePlayer() { Live().push_back(this); }

MoviePlayer::~MoviePlayer() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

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

void MoviePlayer::Start() {
    elapsed_ = 0.0;
    frame_ = 0;
    paused_ = false;
    SetStatus(MovieStatus::Playing);
}

void MoviePlayer::Stop() { SetStatus(MovieStatus::Stop); }

// Writes the status directly, so disposing tells no callback. The loop and pause settings are
// kept.
void MoviePlayer::Dispose() {
    callbacks_.clear();
    status_ = MovieStatus::Stop;
    file_.clear();
    hasHeader_ = false;
}

bool ReadMovieHeader(const std::string& path, MovieHeader& header, std::string& error) {
    std::array<char, MoviePlayer::kHeaderBytes> bytes{};
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "Movie file '" + path + "' cannot be opened.";
    } else if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        error = "Movie file '" + path + "' is cut short: its header needs 24 bytes.";
    } else if (std::string(bytes.data(), 4) != "QMOV") {
        error = "Movie file '" + path + "' is not a movie of this program.";
    } else {
        header = {U32(bytes, 4), U32(bytes, 8), U32(bytes, 12), U32(bytes, 16), U32(bytes, 20)};
        // Update divides by both rate numbers, so a header with either at 0 is refused here.
        if (header.rateNumerator != 0 && header.rateDenominator != 0) {
            error.clear();
            return true;
        }
        error = "Movie file '" + path + "' has a frame rate of 0.";
    }
    return false;
}

bool MoviePlayer::ReadHeader() {
    hasHeader_ = ReadMovieHeader(file_, header_, lastError_);
    if (!hasHeader_) SetStatus(MovieStatus::Error);
    return hasHeader_;
}

void MoviePlayer::Update(double seconds) {
    if (!hasHeader_) return;
    if (status_ == MovieStatus::Prep) {
        // The cap keeps a large unsigned size from turning negative as an int.
        width_ = static_cast<int>(std::min<std::uint32_t>(header_.width, 1u << 30));
        height_ = static_cast<int>(std::min<std::uint32_t>(header_.height, 1u << 30));
        SetStatus(MovieStatus::Ready);
        return;
    }
    if (status_ != MovieStatus::Playing || paused_) return;
    // A negative step counts as 0, so movie time does not run backwards.
    elapsed_ += std::max(seconds, 0.0);
    const double frames = std::floor(elapsed_ * header_.rateNumerator / header_.rateDenominator);
    // A header with 0 frames has no known end: the frame number just keeps growing.
    if (header_.frames == 0 || frames < static_cast<double>(header_.frames)) {
        frame_ = static_cast<std::uint64_t>(frames);
        return;
    }
    if (loop_) {
        // Keeps the time past the end, so a loop does not drift: 60 frames at 30/1 last 2 s, and
        // an elapsed 2.5 s becomes 0.5 s, frame 15.
        const double length = static_cast<double>(header_.frames) * header_.rateDenominator / header_.rateNumerator;
        elapsed_ = std::fmod(elapsed_, length);
        frame_ = static_cast<std::uint64_t>(std::floor(elapsed_ * header_.rateNumerator / header_.rateDenominator));
        return;
    }
    frame_ = header_.frames;
    SetStatus(MovieStatus::PlayEnd);
}

void MoviePlayer::UpdateAll(double seconds) {
    // A status callback may make or drop players: walk a copy.
    const std::vector<MoviePlayer*> players = Live();
    for (MoviePlayer* p : players) {
        // The copy may hold a player that an earlier callback destroyed, so each pointer is looked
        // up in the live list before use. Players made during the walk wait for the next call.
        if (std::find(Live().begin(), Live().end(), p) != Live().end()) p->Update(seconds);
    }
}

void MoviePlayer::SetStatus(MovieStatus status) {
    status_ = status;
    // A callback may add callbacks: walk by index.
    for (std::size_t i = 0; i < callbacks_.size(); ++i) callbacks_[i](status);
}

}  // namespace qor::media
