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

    void Reset() { isDefaultListener = true; }
};
static_assert(QorCompTypeIndex<QorAudioListenerComp> == 44);

// Marks an entity whose engine object plays sound.
struct QorAudioObjComp {
    static constexpr QorCompKind compKind = QorCompKind::ReadOnlyHybrid;

    void Reset() {}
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

    void Reset() {
        id = -1;
        alpha = fix::Zero;
        direction = 1;
    }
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

    void Reset() {
        path.clear();
        guid.clear();
        prograss = fix::Zero;
        isCompleted = false;
    }
};
static_assert(QorCompTypeIndex<QorHotfixDownloadComp> == 20);

// Host-only components, not mirrored to the scripts. They hold their type index
// here; their fields come with the systems that use them.
struct QorVideoPlayerComp {
    void Reset() {}
};
static_assert(QorCompTypeIndex<QorVideoPlayerComp> == 14);

struct QorHotfixDownloadCenterComp {
    void Reset() {}
};
static_assert(QorCompTypeIndex<QorHotfixDownloadCenterComp> == 19);

struct QorAudioLoaderComp {
    void Reset() {}
};
static_assert(QorCompTypeIndex<QorAudioLoaderComp> == 45);

struct QorAudioSystemComp {
    void Reset() {}
};
static_assert(QorCompTypeIndex<QorAudioSystemComp> == 47);

struct QorAudioVoiceAssetComp {
    void Reset() {}
};
static_assert(QorCompTypeIndex<QorAudioVoiceAssetComp> == 48);

}  // namespace qor

// The fields of the mirrored records and their script form.
QOR_DEF(qor::QorAudioListenerComp, "QorAudioListenerComp", void, QOR_FIELD(isDefaultListener, qor::mark::luaShow));
QOR_DEF(qor::QorAudioObjComp, "QorAudioObjComp", void);
QOR_DEF(qor::QorVideoChannelComp, "QorVideoChannelComp", void, QOR_FIELD(id, qor::mark::luaAll),
        QOR_FIELD(scaleMode, qor::mark::luaAll), QOR_FIELD(duration, qor::mark::luaAll),
        QOR_FIELD(alpha, qor::mark::luaAll), QOR_FIELD(playingTime, qor::mark::luaAll),
        QOR_FIELD(direction, qor::mark::luaAll));
QOR_DEF(qor::QorHotfixDownloadComp, "QorHotfixDownloadComp", void, QOR_FIELD(path, qor::mark::luaWrite),
        QOR_FIELD(guid, qor::mark::luaWrite), QOR_FIELD(prograss, qor::mark::luaShow),
        QOR_FIELD(isCompleted, qor::mark::luaShow), QOR_FIELD(downloading, qor::mark::luaAll));
