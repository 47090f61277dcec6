#pragma once
// The video service: plays movies in the interface for the scripts. A movie is
// opened by its path (a script's "<name>.mp4" plays "Videos/<name>.usm" of the
// downloaded content, through the shared file binder) and shown on a channel, a
// video window registered under an integer id. The scripts hear through
// QorVideoPlayerEvent (Open when a movie is ready, Finished when it ends). One
// player lives in the game scene (`instance`); a second one is refused.
//
// Movie paths stay inside the binder's folder: a path that would leave it (an
// absolute one, "..", a backslash) is refused with an error and opens nothing.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/math/fix.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/component.h"
#include "platform/media/movie_file_binder.h"
#include "platform/media/movie_player.h"
#include "services/media/qor_media_comps.h"

namespace qor {

class QorSystemTable;

// A place movies are shown in; its media is the rectangle the movie draws into.
class QorVideoChannel {
public:
    virtual ~QorVideoChannel() = default;
    ScaleMode scaleMode = ScaleMode::Crop;
    std::int32_t direction = 0;

    virtual void SetMedia(const engine::Handle<engine::RectTransform>& graphic) = 0;
    // Valid while the channel's window lives.
    virtual engine::Handle<engine::RectTransform> GetMedia() const = 0;
    virtual void ChangeScaleMode(ScaleMode mode) = 0;
    virtual void ChangeAlpha(fix alpha) = 0;
    virtual void ChangeDirection(std::int32_t sign) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// Makes and destroys the movie controllers, under the player's own object.
class QorMediaPool {
public:
    explicit QorMediaPool(engine::Transform* container) : container_(container) {}
    engine::Handle<media::MovieControllerUI> GetMedia();
    void PutMedia(const engine::Handle<media::MovieControllerUI>& controller);

private:
    engine::Transform* container_;
    std::vector<engine::Handle<media::MovieControllerUI>> usingList_;
    std::vector<engine::Handle<media::MovieControllerUI>> idleList_;
};

class QorUnityVideoPlayer final : public engine::Behaviour {
public:
    static constexpr const char* VIDEO_ERROR = "VexaVideoError";

    // The live player, or null; valid until it is destroyed.
    static QorUnityVideoPlayer* instance;

    // None until the loader has started; valid until the binder is replaced.
    static const std::shared_ptr<media::MovieFileBinder>& fsBinder() { return media::MovieFileBinder::shared(); }
    // "Videos/" and the movie path with every ".mp4" replaced by ".usm".
    static std::string MovieFileName(const std::string& moviePath) {
        std::string name = moviePath;
        for (std::size_t at = name.find(".mp4"); at != std::string::npos; at = name.find(".mp4", at + 4)) {
            name.replace(at, 4, ".usm");
        }
        return "Videos/" + name;
    }

    struct MediaCeil {
        engine::Handle<media::MovieControllerUI> media1;
        std::string path;
        bool open = true;
        float duration = 0.0f;
        std::int32_t currentChannel = 0;
        bool loop = false;
    };

    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorUnityVideoPlayer>(); }

    // The windows' channels by id.
    std::map<std::int32_t, std::shared_ptr<QorVideoChannel>> channels;
    const std::vector<MediaCeil>& mediaCeils() const { return mediaCeils_; }
    bool isVideoError() const { return isVideoError_; }

    // Nothing when a movie of that path is open already.
    void Open(const std::string& path, bool loop);
    // Shows the first open movie of that path on the channel and starts or resumes it.
    void PlayTheOpened(const std::string& path, std::int32_t channelID);
    void Pause(const std::string& path);
    void Stop(const std::string& path);
    void Close(const std::string& path);
    // Last opened first.
    void CloseAll();
    // Seconds; -1 when no open movie draws into the channel.
    float GetPlayingTimeByChannel(const QorVideoChannel& channel) const;
    // Seconds; 0 unless the movie plays.
    float GetDurationByChannel(const QorVideoChannel& channel) const;

protected:
    void OnCreated() override;
    // Host time: the open movies' players.
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void OnStatus(const MediaCeil& ceil, media::MovieStatus status);
    const MediaCeil* MovieOn(const QorVideoChannel& channel) const;
    std::size_t IndexOf(const std::string& path) const;

    std::vector<MediaCeil> mediaCeils_;
    std::unique_ptr<QorMediaPool> mediaPool_;
    bool isVideoError_ = false;
    bool refused_ = false;
};

// The video systems: channels follow their comps, the comps get the movie's times,
// and the end of a run closes every movie and forgets the channels.
void AddVideoSystems(QorSystemTable& table);

// The object template kinds "QorUnityVideoPlayer", the movie middleware's
// "MovieController" and "MovieControllerUI", and the engine's "VideoPlayer" and
// "VideoDisplay".
void RegisterVideoTemplates();
void UnregisterVideoTemplates();

}  // namespace qor
