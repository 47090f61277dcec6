#pragma once
// QorTrack, the play state of one animation, and the code that applies one
// animation's timelines to a pose. Players, graphs and the timeline bridge share it.
#include <cstdint>
#include <string>
#include <vector>

#include "animation/model/qor_skeleton.h"
#include "foundation/math/fix.h"

namespace qor {

struct QorTrack {
    std::string animationName;
    std::int32_t animationIndex = -1;  // in the skeleton data's animations; -1 none
    fix lastTime;
    fix currentTime;
    fix weight;  // exactly 0 applies no pose timelines
    // Set at a start or restart until the time has moved once: the first window
    // takes the keys at its start. A loop that lands on 0 has fired them already.
    bool fromStart = true;

    void Reset() { *this = QorTrack{}; }
};

class QorTimelineUtil {
public:
    // The first key later than t, never past the last; needs first.time <= t < last.time.
    template <typename K>
    static std::int32_t BinarySearch(const std::vector<K>& frames, fix t) {
        return BinarySearchBy(
            static_cast<std::int32_t>(frames.size()), [&frames](std::size_t i) { return frames[i].time; }, t);
    }
    // The same over `count` key times read as time(i).
    template <typename Time>
    static std::int32_t BinarySearchBy(std::int32_t count, Time time, fix t) {
        std::int32_t high = count - 2;
        if (high == 0) return 1;
        std::int32_t low = 0;
        std::int32_t current = high / 2 + 1;
        for (;;) {
            if (time(static_cast<std::size_t>(current)) <= t) {
                low = current;
            } else {
                high = current - 1;
            }
            if (low == high) return high + 1;
            current = (low + high) / 2 + 1;
        }
    }
    template <typename K>
    static float GetCurvePercent(const std::vector<K>& frames, std::int32_t frameIndex, float percent) {
        return frames[static_cast<std::size_t>(frameIndex)].GetCurvePercent(percent);
    }

    static void UpdateTranslation(const QorTranslateTimeline& t, QorSkeleton& s, float currentTime, float weight);
    static void UpdateRotation(const QorRotateTimeline& t, QorSkeleton& s, float currentTime, float weight);
    static void UpdateScale(const QorScaleTimeline& t, QorSkeleton& s, float currentTime, float weight);
    static void UpdateShear(const QorShearTimeline& t, QorSkeleton& s, float currentTime, float weight);
    static void UpdateColor(const QorColorTimeline& t, QorSkeleton& s, float currentTime, float weight);
    static void UpdateDeform(const QorDeformTimeline& t, QorSkeleton& s, float currentTime, float weight);
    static void UpdateIkConstraint(const QorIkConstraintTimeline& t, QorSkeleton& s, float currentTime, float weight);
    static void UpdateTransformConstraint(const QorTransformConstraintTimeline& t, QorSkeleton& s, float currentTime,
                                          float weight);
    static void UpdatePathConstraintSpacing(const QorPathConstraintSpacingTimeline& t, QorSkeleton& s,
                                            float currentTime, float weight);
    static void UpdatePathConstraintPosition(const QorPathConstraintPositionTimeline& t, QorSkeleton& s,
                                             float currentTime, float weight);
    static void UpdatePathConstraintMix(const QorPathConstraintMixTimeline& t, QorSkeleton& s, float currentTime,
                                        float weight);
    static void UpdateAttachment(const QorAttachmentTimeline& t, QorSkeleton& s, float lastTime, float currentTime);
    static void UpdateDrawOrder(const QorDrawOrderTimeline& t, QorSkeleton& s, float currentTime);
    static float2 GetTranslationOffset(const QorTranslateTimeline& t, const QorSkeletonMask& mask, float currentTime,
                                       float weight);
    // [0, 2π) and [-π, π].
    static float NormalizeAnglePI2(float angle);
    static float NormalizeAngle(float angle);
    static void MarkBone(const QorBoneTimeline& t, QorSkeletonMask& mask, float affection);
};

class QorTrackUtil {
public:
    static void UpdateAllSkeletonTimelines(const QorTrack& track, QorSkeleton& skeleton);
    static void UpdateAttachmentTimelines(const QorTrack& track, QorSkeleton& skeleton);
    static void UpdateBlendableTimelines(const QorTrack& track, QorSkeleton& skeleton);
    static void UpdateDrawOrderTimelines(const QorTrack& track, QorSkeleton& skeleton);
    // Marks the bones the track's translate, rotate, scale and shear timelines move.
    static void MarkMask(const QorTrack& track, QorSkeleton& skeleton, fix affection);
};

}  // namespace qor
