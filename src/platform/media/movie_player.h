#pragma once
// The movie middleware's player and its controllers, record-only. A controller
// sits on an engine object and owns one player: the surface controller draws on a
// scene surface, the interface controller into an interface rectangle. Headless
// nothing is decoded: the host (or a test) says when a prepared movie is ready
// and how large it is, and the player tells its status callbacks.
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

class MoviePlayer {
public:
    using StatusCallback = std::function<void(MovieStatus)>;
    void AddStatusCallback(StatusCallback callback) { callbacks_.push_back(std::move(callback)); }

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
    engine::Handle<engine::RectTransform> target;
};

}  // namespace qor::media
