#pragma once
// The movie middleware's player and its controllers, record-only. A controller
// sits on an engine object and owns one player: the surface controller draws on a
// scene surface, the interface controller into an interface rectangle. Headless
// nothing is decoded. A movie file starts with a small header of ours, read by
// ReadHeader (little-endian):
//   "QMOV", uint32 frames, uint32 rate numerator, uint32 rate denominator,
//   uint32 width, uint32 height                                  (24 bytes)
// Only those bytes are read. With a header, a prepared movie becomes ready at the
// next Update and a started one plays its frames on host time (frame = elapsed x
// numerator / denominator), ending (or looping) at the last; without one the host
// (or a test) says when it is ready and how large it is (FinishPreparing).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/component.h"
#include "platform/media/movie_file_binder.h"

namespace qor::media {

enum class MovieStatus : int { Stop = 0, Dechead, WaitPrep, Prep, Ready, Playing, PlayEnd, Error };
enum class MovieSetMode : int { New = 0, Append, AppendRepeatedly };

struct MovieHeader {
    std::uint32_t frames = 0;
    std::uint32_t rateNumerator = 0;
    std::uint32_t rateDenominator = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The header of the movie file at `path`; false with `error` naming the file
// for a missing file, a cut header, a wrong mark or a rate of 0.
bool ReadMovieHeader(const std::string& path, MovieHeader& header, std::string& error);

class MoviePlayer {
public:
    static constexpr std::size_t kHeaderBytes = 24;

    MoviePlayer();
    ~MoviePlayer();
    MoviePlayer(const MoviePlayer&) = delete;
    MoviePlayer& operator=(const MoviePlayer&) = delete;

    using StatusCallback = std::function<void(MovieStatus)>;
    void AddStatusCallback(StatusCallback callback) { callbacks_.push_back(std::move(callback)); }
    void ClearStatusCallbacks() { callbacks_.clear(); }

    // The movie file, resolved through the binder's folders.
    void SetFile(const MovieFileBinder* binder, const std::string& path, MovieSetMode mode);
    const std::string& file() const { return file_; }
    // Starts decoding the header, so the movie can be drawn once ready.
    void PrepareForRendering();
    // The host's answer to a preparation: the movie's size; the player becomes
    // Ready and says so. Without a preparation under way nothing happens.
    void FinishPreparing(int width, int height);
    void Start();
    void Stop();
    void Pause(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }
    // Stops the player and forgets its file and callbacks.
    void Dispose();

    // Reads the file's header; false (status Error, `lastError` naming the file)
    // for a missing file, a cut header, a wrong mark or a rate of 0.
    bool ReadHeader();
    const std::string& lastError() const { return lastError_; }
    bool hasMovieInfo() const { return hasHeader_; }
    const MovieHeader& header() const { return header_; }
    // Frames shown since the start; none before the movie plays.
    bool hasFrameInfo() const { return hasHeader_ && status_ == MovieStatus::Playing; }
    std::uint64_t frameNumber() const { return frame_; }

    // Host time: readiness and playing of the players with a header.
    void Update(double seconds);
    // Every live player, in creation order.
    static void UpdateAll(double seconds);

    MovieStatus status() const { return status_; }
    int movieWidth() const { return width_; }
    int movieHeight() const { return height_; }

private:
    void SetStatus(MovieStatus status);

    std::vector<StatusCallback> callbacks_;
    std::string file_;
    MovieStatus status_ = MovieStatus::Stop;
    int width_ = 0;
    int height_ = 0;
    bool paused_ = false;
    bool loop_ = false;
    bool hasHeader_ = false;
    MovieHeader header_;
    double elapsed_ = 0.0;
    std::uint64_t frame_ = 0;
    std::string lastError_;
};

// Draws its player's movie on the object's surface.
class MovieController : public engine::Component {
public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<MovieController>(); }
    // Valid while the controller lives.
    MoviePlayer& player() { return *player_; }

private:
    std::shared_ptr<MoviePlayer> player_ = std::make_shared<MoviePlayer>();
};

// Draws its player's movie into an interface rectangle.
class MovieControllerUI final : public MovieController {
public:
    std::shared_ptr<engine::Component> Clone() const override {
        auto copy = std::make_shared<MovieControllerUI>();
        copy->target = target;
        return copy;
    }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(target); }
    engine::Handle<engine::RectTransform> target;
};

}  // namespace qor::media
