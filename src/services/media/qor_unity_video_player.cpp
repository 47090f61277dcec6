/*
 * Keeps a list of open movies, each with its own controller object, and drives their players once
 * a frame. Open adds an entry and prepares the file, PlayTheOpened points it at a channel's
 * rectangle and starts it, and Close undoes both. Status changes come back through OnStatus, which
 * sizes the picture and raises the script events. The systems find the one player through the
 * static instance: the update system pushes comp values to the channels, the post-update system
 * writes movie times back, and the stop system closes everything.
 */
#include "services/media/qor_unity_video_player.h"
#include "foundation/log/qor_log_once.h"

#include <set>

#include "assets/files/zub_file_name.h"
#include "ecs/system.h"
#include "ecs/system_table.h"
#include "ecs/world.h"
#include "foundation/defs/def_describe.h"
#include "foundation/defs/def_template_kind.h"
#include "foundation/log/qor_logger.h"
#include "platform/engine/assets/object_template.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"
#include "platform/media/video_player.h"
#include "runtime/script/qor_event_bus.h"

QOR_DEF(qor::QorUnityVideoPlayer, "QorUnityVideoPlayer", void);
QOR_DEF(qor::media::MovieController, "MovieController", void);
QOR_DEF(qor::media::MovieControllerUI, "MovieControllerUI", void, QOR_FIELD(target));
QOR_DEF(qor::media::VideoPlayer, "VideoPlayer", void, QOR_FIELD(playOnAwake));
QOR_DEF(qor::media::VideoDisplay, "VideoDisplay", void, QOR_FIELD(defaultTexture), QOR_FIELD(noDefaultDisplay));

namespace qor {

// Set by OnCreated and cleared by OnDestroyed, so code outside the player must test it for null at
// each use.
QorUnityVideoPlayer* QorUnityVideoPlayer::instance = nullptr;

engine::Handle<media::MovieControllerUI> QorMediaPool::GetMedia() {
    // Without a container the active scene is used and must exist. The number in the name is only
    // a count: with Media_0 and Media_1 open, closing the first makes the next one Media_1 again,
    // so the name is no key.
    engine::Scene& scene = container_ != nullptr ? container_->gameObject().scene() : *engine::Scene::active();
    auto object = scene.CreateObject("Media_" + std::to_string(idleList_.size() + usingList_.size()));
    if (container_ != nullptr) object->transform().SetParent(container_, false);
    auto controller = object->AddComponent<media::MovieControllerUI>();
    // The movie starts with a rectangle on its own object; PlayTheOpened replaces it with the
    // channel's.
    controller->target = object->AddComponent<engine::RectTransform>();
    controller->player().SetLoop(false);
    usingList_.push_back(controller);
    return controller;
}

void QorMediaPool::PutMedia(const engine::Handle<media::MovieControllerUI>& controller) {
    if (!controller) return;
    // The target may by now belong to a channel's window, which outlives the controller's object,
    // so it is hidden here and not destroyed.
    if (engine::RectTransform* target = controller->target.get()) target->gameObject().SetActive(false);
    controller->player().Dispose();
    engine::Destroy(controller->gameObject().handle());
    std::erase(usingList_, controller);
}

namespace {

void Raise(const std::string& path, VideoPlayerEventType type) {
    QorVideoPlayerEvent e;
    e.path = path;
    e.eventType = type;
    QorEventExtensions_Generated::Trigger(e);
}

const char* StatusName(media::MovieStatus status) {
    // The status value is the index, 0 for Stop up to 7 for Error. A status added to the enum
    // needs its name at the same place here, or the lookup reads past the array.
    constexpr const char* kNames[] = {"Stop", "Dechead", "WaitPrep", "Prep", "Ready", "Playing", "PlayEnd", "Error"};
    return kNames[static_cast<int>(status)];
}

}  // namespace

void QorUnityVideoPlayer::OnCreated() {
    if (instance != nullptr && instance != this) {
        // A refused player returns before its pool is made. Open and OnUpdate test this flag, and
        // as Open then never adds an entry, the calls that look up a path find nothing.
        refused_ = true;
        QorLogger::Error({"video"}, "A second video player on '{0}' is refused; the first one stays.",
                         gameObject().name());
        return;
    }
    instance = this;
    if (const engine::HostLoop* loop = engine::HostLoop::instance()) {
        // Read once, at creation; without a host loop the flag stays false.
        isVideoError_ = const_cast<engine::HostLoop*>(loop)->preferences().GetInt(VIDEO_ERROR) == 1;
    }
    mediaPool_ = std::make_unique<QorMediaPool>(&transform());
}

void QorUnityVideoPlayer::OnDestroyed() {
    // A refused second player also comes through here and must not clear the pointer to the first.
    if (instance == this) instance = nullptr;
}

void QorUnityVideoPlayer::OnUpdate() {
    if (refused_) return;
    const engine::HostLoop* loop = engine::HostLoop::instance();
    // Unscaled time keeps movies at their own speed when the game is slowed or halted through the
    // time scale.
    const double seconds = loop != nullptr ? loop->time().unscaledDeltaTime() : 0.0;
    // A status handler may close movies: walk the controllers of this frame.
    std::vector<engine::Handle<media::MovieControllerUI>> controllers;
    for (const MediaCeil& ceil : mediaCeils_) controllers.push_back(ceil.media1);
    for (const auto& controller : controllers) {
        if (controller) controller->player().Update(seconds);
    }
}

// No match gives the size of the list, which callers compare against. An index holds only until an
// entry is added or removed.
std::size_t QorUnityVideoPlayer::IndexOf(const std::string& path) const {
    for (std::size_t i = 0; i < mediaCeils_.size(); ++i) {
        if (mediaCeils_[i].path == path) return i;
    }
    return mediaCeils_.size();
}

void QorUnityVideoPlayer::Open(const std::string& path, bool loop) {
    // The path as given is the key, not the file name: "a.mp4" and "a.usm" both lead to
    // "Videos/a.usm" yet open as two movies.
    if (refused_ || IndexOf(path) != mediaCeils_.size()) return;
    const std::string file = MovieFileName(path);
    // The check is made on the finished name, since that is what the binder receives.
    if (!IsSafeZubFileName(file)) {
        QorLogger::Error({"video"}, "Movie path '{0}' is refused: it must name a file inside the downloaded content.",
                         path);
        return;
    }
    MediaCeil ceil{mediaPool_->GetMedia(), path, true, 0.0f, 0, loop};
    ceil.media1->player().SetLoop(loop);
    // The entry joins the list before the file is set, so a status raised during the calls below
    // already finds the movie open.
    mediaCeils_.push_back(ceil);
    media::MoviePlayer& player = ceil.media1->player();
    // The callback holds its own copy of the entry. A reference into the list would dangle once
    // the vector grows or Close erases from it.
    player.AddStatusCallback([this, ceil](media::MovieStatus status) { OnStatus(ceil, status); });
    engine::Log("Open " + file);
    player.SetFile(fsBinder().get(), file, media::MovieSetMode::New);
    if (player.ReadHeader()) player.PrepareForRendering();
    player.SetLoop(loop);
}

void QorUnityVideoPlayer::OnStatus(const MediaCeil& ceil, media::MovieStatus status) {
    media::MoviePlayer& player = ceil.media1->player();
    engine::Log(std::string("Movie '") + ceil.path + "' status " + StatusName(status));
    switch (status) {
        case media::MovieStatus::Playing:
            // The target is read when playback begins, so it is the channel's rectangle if
            // PlayTheOpened has set one by then.
            if (engine::RectTransform* target = ceil.media1->target.get()) {
                target->gameObject().SetActive(true);
                // A movie of no size keeps the target's.
                if (player.movieWidth() > 0 && player.movieHeight() > 0) {
                    // The width stays and the height follows the movie's shape: a target 800 wide
                    // showing 1920 x 1080 becomes 800 * 1080 / 1920 = 450 high.
                    const float width = target->rect().width;
                    target->SetSizeWithCurrentAnchors(
                        engine::RectTransform::Axis::Vertical,
                        width * static_cast<float>(player.movieHeight()) / static_cast<float>(player.movieWidth()));
                }
            }
            break;
        case media::MovieStatus::PlayEnd: Raise(ceil.path, VideoPlayerEventType::Finished); break;
        case media::MovieStatus::Ready: Raise(ceil.path, VideoPlayerEventType::Open); break;
        case media::MovieStatus::Error:
            // The middleware's error raises no event; the line names the file.
            engine::LogError("Movie '" + ceil.path + "' failed: " + player.lastError());
            break;
        default: break;
    }
}

void QorUnityVideoPlayer::PlayTheOpened(const std::string& path, std::int32_t channelID) {
    const std::size_t i = IndexOf(path);
    if (i == mediaCeils_.size()) return;
    MediaCeil& ceil = mediaCeils_[i];
    auto channel = channels.find(channelID);
    if (channel != channels.end()) {
        // Set before Start, because the Playing status shows and resizes whatever the target is at
        // that moment. With an unknown channel the movie still plays, on the target it had.
        ceil.media1->target = channel->second->GetMedia();
        channel->second->Show();
    } else {
        QorLogger::Warning({"video"}, "don't have this channel {0}", channelID);
    }
    media::MoviePlayer& player = ceil.media1->player();
    // A movie held by Pause while its status is still Playing goes on from where it stood; in
    // other states it is started.
    if (player.status() == media::MovieStatus::Playing) {
        player.Pause(false);
    } else {
        player.Start();
    }
}

void QorUnityVideoPlayer::Pause(const std::string& path) {
    const std::size_t i = IndexOf(path);
    if (i != mediaCeils_.size()) mediaCeils_[i].media1->player().Pause(true);
}

void QorUnityVideoPlayer::Stop(const std::string& path) {
    const std::size_t i = IndexOf(path);
    if (i != mediaCeils_.size()) mediaCeils_[i].media1->player().Stop();
}

void QorUnityVideoPlayer::Close(const std::string& path) {
    const std::size_t i = IndexOf(path);
    if (i == mediaCeils_.size()) return;
    // A copy, so the controller handle stays at hand whatever happens to the list entry.
    const MediaCeil ceil = mediaCeils_[i];
    media::MoviePlayer& player = ceil.media1->player();
    // Callbacks go first, so that Stop cannot reach OnStatus and raise an event for a movie being
    // closed.
    player.ClearStatusCallbacks();
    player.Stop();
    const engine::Handle<engine::RectTransform> target = ceil.media1->target;
    // Channels are matched by the rectangle they draw into, as the entry does not record which
    // channel it was played on.
    for (auto& [id, channel] : channels) {
        if (target && channel->GetMedia().get() == target.get()) channel->Hide();
    }
    engine::Log("Close " + path);
    mediaPool_->PutMedia(ceil.media1);
    // The index from the top is still used here, so nothing in between may add or remove entries.
    // CloseAll passes a path that lives inside this very entry, so the argument must not be read
    // after the erase.
    mediaCeils_.erase(mediaCeils_.begin() + static_cast<std::ptrdiff_t>(i));
}

void QorUnityVideoPlayer::CloseAll() {
    while (!mediaCeils_.empty()) Close(mediaCeils_.back().path);
}

// If several movies share the channel's rectangle, the first opened one wins. The pointer holds
// only until the list changes.
const QorUnityVideoPlayer::MediaCeil* QorUnityVideoPlayer::MovieOn(const QorVideoChannel& channel) const {
    const engine::Handle<engine::RectTransform> media = channel.GetMedia();
    for (const MediaCeil& ceil : mediaCeils_) {
        if (ceil.media1 && media && ceil.media1->target.get() == media.get()) return &ceil;
    }
    return nullptr;
}

// Seconds from frames: frame x denominator / numerator.
float QorUnityVideoPlayer::GetPlayingTimeByChannel(const QorVideoChannel& channel) const {
    const MediaCeil* ceil = MovieOn(channel);
    if (ceil == nullptr) return -1.0f;
    const media::MoviePlayer& player = ceil->media1->player();
    if (!player.hasFrameInfo()) return 0.0f;
    const media::MovieHeader& h = player.header();
    // Multiplied as doubles before dividing, which keeps fractions: frame 90 at a rate of 30000 /
    // 1000 gives 90 * 1000 / 30000 = 3 seconds.
    return static_cast<float>(static_cast<double>(player.frameNumber()) * h.rateDenominator / h.rateNumerator);
}

float QorUnityVideoPlayer::GetDurationByChannel(const QorVideoChannel& channel) const {
    const MediaCeil* ceil = MovieOn(channel);
    if (ceil == nullptr) return 0.0f;
    const media::MoviePlayer& player = ceil->media1->player();
    // Stricter than the playing time, which needs no Playing status: once a movie has ended its
    // duration reads 0.
    if (player.status() != media::MovieStatus::Playing || !player.hasMovieInfo()) return 0.0f;
    const media::MovieHeader& h = player.header();
    return static_cast<float>(static_cast<double>(h.frames) * h.rateDenominator / h.rateNumerator);
}

namespace {

// The channel of a comp, or null with one error for each comp that names none.
class QorVideoChannelLookup {
public:
    QorVideoChannel* Find(QorEntity entity, std::int32_t id) {
        QorUnityVideoPlayer* player = QorUnityVideoPlayer::instance;
        if (player != nullptr) {
            auto it = player->channels.find(id);
            if (it != player->channels.end()) return it->second.get();
        }
        // Keyed by id and generation, so a new entity that reuses an id is reported anew, while a
        // comp that merely changes to another wrong id is not.
        if (reported_.First({entity.id, entity.generation})) {
            QorLogger::Error({"video"}, "Video channel comp of entity {0} names no video window ({1}); it is skipped.",
                             entity.id, id);
        }
        return nullptr;
    }

private:
    // Each of the two systems owns a lookup, so one bad comp can be logged once by each.
    QorLogOnce<std::pair<std::int32_t, std::int32_t>> reported_;
};

class QorVideoPlayerUpdateSystem final : public QorUpdateSystem {
public:
    void Update(QorFrameInfo*) override {
        auto& comps = GetComps<QorVideoChannelComp>();
        for (const int index : comps) {
            const auto entry = comps.Item(index);
            QorVideoChannel* channel = lookup_.Find(entry.entity, entry.comp.id);
            if (channel == nullptr) continue;
            // Compared with the channel's own field, so ChangeScaleMode has to store the mode or
            // it will run every frame. Alpha and direction are passed on each frame without a
            // test.
            if (channel->scaleMode != entry.comp.scaleMode) channel->ChangeScaleMode(entry.comp.scaleMode);
            channel->ChangeAlpha(entry.comp.alpha);
            channel->ChangeDirection(entry.comp.direction);
        }
    }

private:
    QorVideoChannelLookup lookup_;
};

class QorVideoPlayerPostUpdateSystem final : public QorPostUpdateSystem {
public:
    void PostUpdate(QorFrameInfo*) override {
        QorUnityVideoPlayer* player = QorUnityVideoPlayer::instance;
        auto& comps = GetComps<QorVideoChannelComp>();
        for (const int index : comps) {
            const auto entry = comps.Item(index);
            QorVideoChannel* channel = lookup_.Find(entry.entity, entry.comp.id);
            if (channel == nullptr || player == nullptr) continue;
            // A channel with no movie on it gets duration 0 and playing time -1, which lets
            // scripts tell it from a movie at its first frame.
            entry.comp.duration = fix(player->GetDurationByChannel(*channel));
            entry.comp.playingTime = fix(player->GetPlayingTimeByChannel(*channel));
        }
    }

private:
    QorVideoChannelLookup lookup_;
};

class QorRestartGameStopSystem final : public QorStopSystem {
public:
    void Stop() override {
        if (QorUnityVideoPlayer* player = QorUnityVideoPlayer::instance) {
            // Movies close before the channels are forgotten, because Close walks the channels to
            // hide their windows.
            player->CloseAll();
            player->channels.clear();
        }
    }
};

}  // namespace

void AddVideoSystems(QorSystemTable& table) {
    table.Add<QorVideoPlayerUpdateSystem>().Add<QorVideoPlayerPostUpdateSystem>().Add<QorRestartGameStopSystem>();
}

using VideoKinds = QorTemplateKinds<QorUnityVideoPlayer, media::MovieController, media::MovieControllerUI,
                                    media::VideoPlayer, media::VideoDisplay>;

void RegisterVideoTemplates() { VideoKinds::Register(); }

void UnregisterVideoTemplates() { VideoKinds::Unregister(); }

}  // namespace qor
