#pragma once
// The engine's video player and the element that shows its picture in the
// interface, headless: nothing is decoded. A file is opened by its path relative
// to the shipped assets folder; its length is the one the host set for that path
// (SetFileLength), else the one its movie header gives (movie_player.h). An open
// file is prepared at the player's next update; a playing one advances by the
// frame's unscaled time and finishes once it reaches its length. Events reach
// the listeners in the order added, from the player's update, on the main thread.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/base/callback_list.h"
#include "platform/engine/core/component.h"
#include "platform/engine/render/render_objects.h"

namespace qor::media {

enum class VideoPlayerError : int { None = 0, FileNotFound = 1, UnsupportedFormat = 2 };
const char* VideoPlayerErrorName(VideoPlayerError error);

enum class VideoPlayerEventKind : int { Prepared = 0, FinishedPlaying = 1, Error = 2 };
const char* VideoPlayerEventKindName(VideoPlayerEventKind kind);

class VideoPlayer final : public engine::Behaviour {
public:
    using Handler = std::function<void(VideoPlayerEventKind, VideoPlayerError)>;

    VideoPlayer() = default;
    // A copy keeps the settings; it has no file open and no listener.
    VideoPlayer(const VideoPlayer& other) : Behaviour(other), playOnAwake(other.playOnAwake) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<VideoPlayer>(*this); }

    // Whether an opened file starts playing once prepared.
    bool playOnAwake = true;

    // Closes what was open and opens `path` (relative to the shipped folder).
    void Open(const std::string& path);
    // Plays once prepared; resumes a paused player.
    void Play();
    void Pause();
    // Back to the start, not playing; the file stays open.
    void Stop();
    // Forgets the file.
    void Close();

    // A token for RemoveListener; a listener may add or remove listeners.
    int AddListener(Handler handler) { return listeners_.Add(std::move(handler)); }
    void RemoveListener(int token) { listeners_.Remove(token); }
    void RemoveAllListeners() { listeners_.Clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    const std::string& path() const { return path_; }
    bool isOpen() const { return !path_.empty(); }
    bool isPrepared() const { return prepared_; }
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    double time() const { return time_; }
    double length() const { return length_; }
    // Opens since creation, so a test can tell a reopen from none.
    int openCount() const { return opens_; }

    // The folder paths are relative to; the shipped files' root until set.
    static void SetAssetsFolder(std::filesystem::path folder);
    static std::filesystem::path assetsFolder();
    // The host's length of the file at `path` in seconds (a negative one is 0).
    static void SetFileLength(const std::string& path, double seconds);
    // Forgets the folder and the lengths (a fresh process).
    static void ResetHost();

    // One update of the player: what the engine does each frame.
    void Advance(double seconds);

protected:
    void OnUpdate() override;

private:
    void Raise(VideoPlayerEventKind kind, VideoPlayerError error = VideoPlayerError::None);

    engine::CallbackList<VideoPlayerEventKind, VideoPlayerError> listeners_;
    std::string path_;
    bool opening_ = false;
    bool prepared_ = false;
    bool playing_ = false;
    bool paused_ = false;
    VideoPlayerError pendingError_ = VideoPlayerError::None;
    double time_ = 0.0;
    double length_ = 0.0;
    int opens_ = 0;
};

// Shows the player's picture in the interface; until the video shows, its
// default texture, unless told to show none.
class VideoDisplay final : public engine::Behaviour {
public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<VideoDisplay>(*this); }
    engine::Handle<engine::Texture2D> defaultTexture;
    bool noDefaultDisplay = false;
};

}  // namespace qor::media
