#pragma once
// Animations and their fifteen timeline kinds. Every timeline is a list of keys
// in ascending time (the file reader refuses others) with the index of its target.
#include <cstdint>
#include <string>
#include <vector>

#include "animation/model/qor_animation_key_times.h"
#include "animation/model/qor_float_vectors.h"
#include "foundation/math/fix.h"

namespace qor {

enum class QorKeyframeCurveType : std::int32_t { None = 0, Stepped = 1, Curve = 2 };

struct QorTimelineKeyframe {
    fix time;
};

struct QorCurveKeyframe : QorTimelineKeyframe {
    QorKeyframeCurveType curveType = QorKeyframeCurveType::None;
    // The eased curve sampled by the authoring tool, x rising.
    std::vector<float2> curve{float2{}, float2{}};

    // The eased progress for linear progress p between this key and the next;
    // linear keys, the most common, are answered inline.
    float GetCurvePercent(float percent) const {
        return curveType == QorKeyframeCurveType::None ? percent : EasedPercent(percent);
    }
    // Stepped and curved keys.
    float EasedPercent(float percent) const;
};

struct QorTimeline {};
struct QorBoneTimeline : QorTimeline {
    std::int32_t boneIndex = 0;
};
struct QorSlotTimeline : QorTimeline {
    std::int32_t slotIndex = 0;
};
struct QorPathConstraintTimeline : QorTimeline {
    std::int32_t pathConstraintIndex = 0;
};

struct QorEventData {
    explicit QorEventData(std::string n = {}) : name(std::move(n)) {}
    std::string name;
    std::int32_t intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    std::string audioPath;
    float volume = 0;
    float balance = 0;
};

struct QorTranslateTimeline : QorBoneTimeline {
    struct Keyframe : QorCurveKeyframe {
        float2 offset;
    };
    std::vector<Keyframe> frames;
};
struct QorRotateTimeline : QorBoneTimeline {
    struct Keyframe : QorCurveKeyframe {
        float angle = 0;
    };
    std::vector<Keyframe> frames;
};
struct QorScaleTimeline : QorBoneTimeline {
    struct Keyframe : QorCurveKeyframe {
        float2 scale;
    };
    std::vector<Keyframe> frames;
};
struct QorShearTimeline : QorBoneTimeline {
    struct Keyframe : QorCurveKeyframe {
        float2 shear;
    };
    std::vector<Keyframe> frames;
};
struct QorAttachmentTimeline : QorSlotTimeline {
    struct Keyframe : QorTimelineKeyframe {
        std::int32_t attachmentIndex = -1;  // into the default skin's slotAttachments
    };
    std::vector<Keyframe> frames;
};
struct QorColorTimeline : QorSlotTimeline {
    struct Keyframe : QorCurveKeyframe {
        float4 color;
    };
    std::vector<Keyframe> frames;
};
struct QorDeformTimeline : QorSlotTimeline {
    struct Keyframe : QorCurveKeyframe {
        std::vector<float3> deform;  // one per deform entry of the attachment
    };
    std::int32_t attachmentIndex = 0;  // into the default skin's slotAttachments
    std::vector<Keyframe> frames;
};
struct QorDrawOrderTimeline : QorTimeline {
    struct Keyframe : QorTimelineKeyframe {
        std::vector<std::int32_t> drawOrder;
    };
    std::vector<Keyframe> frames;
};
struct QorEventTimeline : QorTimeline {
    struct Keyframe : QorTimelineKeyframe {
        QorEventData data;  // not applied at run time
    };
    std::vector<Keyframe> frames;
};
struct QorIkConstraintTimeline : QorTimeline {
    struct Keyframe : QorCurveKeyframe {
        float mix = 0;
        float softness = 0;
        std::int32_t bendDirection = 0;
        bool compress = false;
        bool stretch = false;
    };
    std::int32_t ikConstraintIndex = 0;
    std::vector<Keyframe> frames;
};
struct QorTransformConstraintTimeline : QorTimeline {
    struct Keyframe : QorCurveKeyframe {
        float rotateMix = 0, translateMix = 0, scaleMix = 0, shearMix = 0;
    };
    std::int32_t transformConstraintIndex = 0;
    std::vector<Keyframe> frames;
};
struct QorPathConstraintPositionTimeline : QorPathConstraintTimeline {
    struct Keyframe : QorCurveKeyframe {
        float position = 0;
    };
    std::vector<Keyframe> frames;
};
struct QorPathConstraintSpacingTimeline : QorPathConstraintTimeline {
    struct Keyframe : QorCurveKeyframe {
        float spacing = 0;
    };
    std::vector<Keyframe> frames;
};
struct QorPathConstraintMixTimeline : QorPathConstraintTimeline {
    struct Keyframe : QorCurveKeyframe {
        float rotateMix = 0, translateMix = 0;
    };
    std::vector<Keyframe> frames;
};

struct QorAnimationData {
    explicit QorAnimationData(std::string n = {}) : name(std::move(n)) {}
    std::string name;
    fix duration;
    bool extractRootMotion = false;  // not read at run time
    std::vector<QorTranslateTimeline> translateTimelines;
    std::vector<QorRotateTimeline> rotateTimelines;
    std::vector<QorScaleTimeline> scaleTimelines;
    std::vector<QorShearTimeline> shearTimelines;
    std::vector<QorEventTimeline> eventTimelines;  // not applied at run time
    std::vector<QorColorTimeline> colorTimelines;
    std::vector<QorAttachmentTimeline> attachmentTimelines;
    std::vector<QorDrawOrderTimeline> drawOrderTimelines;
    std::vector<QorDeformTimeline> deformTimelines;
    std::vector<QorIkConstraintTimeline> ikConstraintTimelines;
    std::vector<QorTransformConstraintTimeline> transformConstraintTimelines;
    std::vector<QorPathConstraintPositionTimeline> pathConstraintPositionTimelines;
    std::vector<QorPathConstraintSpacingTimeline> pathConstraintSpacingTimelines;
    std::vector<QorPathConstraintMixTimeline> pathConstraintMixTimelines;
    // The key search's copy of the key times, kept with the object it describes.
    QorKeyTimesCache keyTimes;
};

}  // namespace qor
