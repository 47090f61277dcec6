#pragma once
// The sound, video and content download components (type indices 13, 14, 19, 20 and
// 44 to 48); 13, 20, 44 and 46 are mirrored to the scripts.
#include <cstdint>
#include <string>

#include "ecs/comp_kinds.h"
#include "ecs/comp_types.h"
#include "foundation/defs/def_describe.h"
#include "foundation/math/fix.h"

namespace qor {

enum class ScaleMode : std::int32_t { Crop = 0, Fit = 1 };

struct QorAudioListenerComp {
    static constexpr QorCompKind compKind = QorCompKind::ReadOnlyHybrid;
    bool isDefaultListener;
};
static_assert(QorCompTypeIndex<QorAudioListenerComp> == 44);

// Marks an entity whose engine object plays sound.
struct QorAudioObjComp {
    static constexpr QorCompKind compKind = QorCompKind::ReadOnlyHybrid;
};
static_assert(QorCompTypeIndex<QorAudioObjComp> == 46);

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

// Host-only components, not mirrored to the scripts. They hold their type index
// here; their fields come with the systems that use them.
struct QorVideoPlayerComp {};
static_assert(QorCompTypeIndex<QorVideoPlayerComp> == 14);

struct QorHotfixDownloadCenterComp {};
static_assert(QorCompTypeIndex<QorHotfixDownloadCenterComp> == 19);

struct QorAudioLoaderComp {};
static_assert(QorCompTypeIndex<QorAudioLoaderComp> == 45);

struct QorAudioSystemComp {};
static_assert(QorCompTypeIndex<QorAudioSystemComp> == 47);

struct QorAudioVoiceAssetComp {};
static_assert(QorCompTypeIndex<QorAudioVoiceAssetComp> == 48);

}  // namespace qor

// The fields of each record, their Reset defaults and, for mirrored ones, the script
// form. A field without a Reset mark keeps its value across Reset.
QOR_DEF(qor::QorAudioListenerComp, "QorAudioListenerComp", void,
        QOR_FIELD(isDefaultListener, qor::mark::luaShow, qor::mark::Reset{true}));
QOR_DEF(qor::QorAudioObjComp, "QorAudioObjComp", void);
QOR_DEF(qor::QorVideoChannelComp, "QorVideoChannelComp", void, QOR_FIELD(id, qor::mark::luaAll, qor::mark::Reset{-1}),
        QOR_FIELD(scaleMode, qor::mark::luaAll), QOR_FIELD(duration, qor::mark::luaAll),
        QOR_FIELD(alpha, qor::mark::luaAll, qor::mark::resetFresh), QOR_FIELD(playingTime, qor::mark::luaAll),
        QOR_FIELD(direction, qor::mark::luaAll, qor::mark::Reset{1}));
QOR_DEF(qor::QorHotfixDownloadComp, "QorHotfixDownloadComp", void,
        QOR_FIELD(path, qor::mark::luaWrite, qor::mark::resetFresh),
        QOR_FIELD(guid, qor::mark::luaWrite, qor::mark::resetFresh),
        QOR_FIELD(prograss, qor::mark::luaShow, qor::mark::resetFresh),
        QOR_FIELD(isCompleted, qor::mark::luaShow, qor::mark::resetFresh), QOR_FIELD(downloading, qor::mark::luaAll));
QOR_DEF(qor::QorVideoPlayerComp, "QorVideoPlayerComp", void);
QOR_DEF(qor::QorHotfixDownloadCenterComp, "QorHotfixDownloadCenterComp", void);
QOR_DEF(qor::QorAudioLoaderComp, "QorAudioLoaderComp", void);
QOR_DEF(qor::QorAudioSystemComp, "QorAudioSystemComp", void);
QOR_DEF(qor::QorAudioVoiceAssetComp, "QorAudioVoiceAssetComp", void);
