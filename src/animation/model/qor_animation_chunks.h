#pragma once
// The two definition chunks of skeletal animation. They go to the scripts with
// the other definitions; the program reads none of their fields.
#include <cstdint>
#include <map>
#include <vector>

#include "ecs/archetype.h"
#include "foundation/defs/def_base.h"
#include "foundation/math/fcolor.h"
#include "foundation/math/fix.h"
#include "foundation/math/fvector2.h"

namespace qor {

class QorDefTypeRegistry;

struct QorRootMotionDataChunk : QorChunk {
    enum class CurveType : std::int32_t { None = 0, Stepped = 1, Curve = 2 };
    struct Keyframe {
        fix time;
        CurveType curveType = CurveType::None;
        std::vector<FVector2> curve;
        FVector2 offset;
    };
    fix duration;
    std::vector<Keyframe> frames;
    void Check() override {}
};

struct QorSkeletonEffectChunk : QorChunk {
    // References to visual-effect archetypes. That archetype type is complete only in
    // a higher layer (it holds the sound object comp); the stored form is the GUID.
    using EffectRefs = std::vector<QorArchetypeRef<QorArchetype>>;
    bool enableOutline = false;
    FColor outlineColor{fix::One, fix::One, fix::One, fix::One};
    fix intensity = fix::One;
    std::vector<QorString> bloomSockets;
    EffectRefs bloomEffects;
    std::map<QorString, EffectRefs> socketEffects;
    void Check() override {}
};

// Adds both chunk types to the tools' registry.
void QorRegisterAnimationDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor

QOR_DEF_ENUM(qor::QorRootMotionDataChunk::CurveType, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(Stepped),
             QOR_ENUM_VALUE(Curve));
QOR_DEF(qor::QorRootMotionDataChunk::Keyframe, "QorRootMotionDataChunk.Keyframe", void,
        QOR_FIELD(time, qor::mark::designerArtist), QOR_FIELD(curveType, qor::mark::designerArtist),
        QOR_FIELD(curve, qor::mark::designerArtist), QOR_FIELD(offset, qor::mark::designerArtist));
QOR_DEF(qor::QorRootMotionDataChunk, "QorRootMotionDataChunk", qor::QorChunk,
        QOR_FIELD(duration, qor::mark::designerArtist), QOR_FIELD(frames, qor::mark::designerArtist));
QOR_DEF(qor::QorSkeletonEffectChunk, "QorSkeletonEffectChunk", qor::QorChunk, QOR_FIELD(enableOutline),
        QOR_FIELD(outlineColor), QOR_FIELD(intensity), QOR_FIELD(bloomSockets), QOR_FIELD(bloomEffects),
        QOR_FIELD(socketEffects));
