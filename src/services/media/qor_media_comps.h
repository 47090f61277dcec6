#pragma once
// The sound, video and content download components (type indices 13, 14, 19, 20 and
// 44 to 48); 13, 20, 44 and 46 are mirrored to the scripts.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ecs/comp_kinds.h"
#include "ecs/comp_types.h"
#include "foundation/defs/def_describe.h"
#include "foundation/math/fix.h"
#include "platform/engine/core/game_object.h"
#include "services/media/qor_audio_settings.h"

namespace qor {

enum class ScaleMode : std::int32_t { Crop = 0, Fit = 1 };

struct QorAudioListenerComp {
    static constexpr QorCompKind compKind = QorCompKind::ReadOnlyHybrid;
    bool isDefaultListener;
};
static_assert(QorCompTypeIndex<QorAudioListenerComp> == 44);

struct QorVideoChannelComp {
    static constexpr QorCompKind compKind = QorCompKind::ReplicatedHybrid;
    std::int32_t id;
    ScaleMode scaleMode;
    fix duration;
    fix alpha;
    fix playingTime;
    std::int32_t direction;
};
static_assert(QorCompTypeIndex<QorVideoChannelComp> == 13);

// A download request of the scripts ("path", "guid") and its state ("prograss" is the
// name the scripts use).
struct QorHotfixDownloadComp {
    static constexpr QorCompKind compKind = QorCompKind::ReplicatedHybrid;
    std::string path;
    std::string guid;
    fix prograss;
    bool isCompleted;
    bool downloading;
};
static_assert(QorCompTypeIndex<QorHotfixDownloadComp> == 20);

// Host-only components, not mirrored to the scripts.
class QorVideoChannel;
// No system reads it.
struct QorVideoPlayerComp {
    std::map<std::int32_t, std::shared_ptr<QorVideoChannel>> videoChannels;
};
static_assert(QorCompTypeIndex<QorVideoPlayerComp> == 14);

struct QorHotfixDownloadCenterComp {};
static_assert(QorCompTypeIndex<QorHotfixDownloadCenterComp> == 19);

// A sound bank object held as an entity: the template named by `path` and the
// instance made from it, whose bank component holds the bank.
struct QorAudioLoaderComp {
    std::string path;
    engine::Handle<engine::GameObject> obejctLoader;
    engine::Handle<engine::GameObject> objectReference;
    bool destroy;
    bool prepare;
    // The template could not be loaded or its instance has no bank component:
    // the bank never becomes ready.
    bool failed;
};
static_assert(QorCompTypeIndex<QorAudioLoaderComp> == 45);

class QorAudioAaloader;
// On the world's singleton entity.
struct QorAudioSystemComp {
    engine::Handle<QorAudioSettings> settings;
    // The sound object ids the middleware accepted.
    std::set<std::uint64_t> registeredEntities;
    // In adding order.
    std::vector<std::uint64_t> defaultListeners;
    // Nothing in the service fills it.
    std::map<std::string, std::shared_ptr<QorAudioAaloader>> aaLoaders;
};
static_assert(QorCompTypeIndex<QorAudioSystemComp> == 47);

// A character's voice lines waiting for its voice bank object; ids go first.
struct QorAudioVoiceAssetComp {
    enum class State : std::int32_t { Unload = 0, Loading = 1, Finished = 2 };
    std::string character;
    State loadState;
    std::deque<std::uint32_t> eventIds;
    // A name the scripts did not give is none: it takes its turn and posts nothing.
    std::deque<std::optional<std::string>> eventNames;
    std::int32_t loaderId;
};
static_assert(QorCompTypeIndex<QorAudioVoiceAssetComp> == 48);

}  // namespace qor

// The fields of each record, their Reset defaults and, for mirrored ones, the script
// form. A field without a Reset mark keeps its value across Reset.
QOR_DEF(qor::QorAudioListenerComp, "QorAudioListenerComp", void,
        QOR_FIELD(isDefaultListener, qor::mark::luaShow, qor::mark::Reset{true}));
QOR_DEF(qor::QorAudioObjComp, "QorAudioObjComp", void);
QOR_DEF(qor::QorVideoChannelComp, "QorVideoChannelComp", void, QOR_FIELD(id, qor::mark::luaAll, qor::mark::Reset{-1}),
        QOR_FIELD(scaleMode, qor::mark::luaAll, qor::mark::resetFresh),
        QOR_FIELD(duration, qor::mark::luaAll, qor::mark::resetFresh),
        QOR_FIELD(alpha, qor::mark::luaAll, qor::mark::resetFresh),
        QOR_FIELD(playingTime, qor::mark::luaAll, qor::mark::resetFresh),
        QOR_FIELD(direction, qor::mark::luaAll, qor::mark::Reset{1}));
QOR_DEF(qor::QorHotfixDownloadComp, "QorHotfixDownloadComp", void,
        QOR_FIELD(path, qor::mark::luaWrite, qor::mark::resetFresh),
        QOR_FIELD(guid, qor::mark::luaWrite, qor::mark::resetFresh),
        QOR_FIELD(prograss, qor::mark::luaShow, qor::mark::resetFresh),
        QOR_FIELD(isCompleted, qor::mark::luaShow, qor::mark::resetFresh), QOR_FIELD(downloading, qor::mark::luaAll));
QOR_DEF(qor::QorVideoPlayerComp, "QorVideoPlayerComp", void, QOR_FIELD(videoChannels, qor::mark::resetFresh));
QOR_DEF(qor::QorHotfixDownloadCenterComp, "QorHotfixDownloadCenterComp", void);
QOR_DEF(qor::QorAudioLoaderComp, "QorAudioLoaderComp", void, QOR_FIELD(path, qor::mark::resetFresh),
        QOR_FIELD(obejctLoader, qor::mark::resetFresh), QOR_FIELD(objectReference, qor::mark::resetFresh),
        QOR_FIELD(destroy, qor::mark::resetFresh), QOR_FIELD(prepare, qor::mark::resetFresh),
        QOR_FIELD(failed, qor::mark::resetFresh));
QOR_DEF(qor::QorAudioSystemComp, "QorAudioSystemComp", void, QOR_FIELD(settings, qor::mark::resetFresh),
        QOR_FIELD(registeredEntities, qor::mark::resetFresh), QOR_FIELD(defaultListeners, qor::mark::resetFresh),
        QOR_FIELD(aaLoaders));
QOR_DEF(qor::QorAudioVoiceAssetComp, "QorAudioVoiceAssetComp", void, QOR_FIELD(character, qor::mark::resetFresh),
        QOR_FIELD(loadState, qor::mark::resetFresh), QOR_FIELD(eventIds, qor::mark::resetFresh),
        QOR_FIELD(eventNames, qor::mark::resetFresh), QOR_FIELD(loaderId, qor::mark::Reset{-1}));
