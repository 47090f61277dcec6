#pragma once
// QorSkeleton: the mutable pose of one skeleton instance. The data it points at is
// shared and read-only; every record here is a plain value changed in place.
//
// One update of a pose, whatever drives it:
//   1. QorSkeletonUtil::SetToSetupPose       4. QorSkeletonUtil::ResolveBoneRotations
//   2. QorSkeletonMaskUtil::Reset            5. QorSkeletonUtil::UpdateWorldTransform
//   3. timelines write local values and push rotation steps
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "animation/model/qor_float_vectors.h"
#include "animation/model/qor_resizable_array.h"
#include "animation/model/qor_skeleton_data.h"
#include "foundation/log/qor_log_once.h"
#include "foundation/math/fix.h"
#include "foundation/math/fvector2.h"

namespace qor {

struct QorBone {
    const QorBoneData* data = nullptr;  // valid while the pose's data lives
    float x = 0, y = 0, rotation = 0, scaleX = 0, scaleY = 0, shearX = 0, shearY = 0;
    float appliedX = 0, appliedY = 0, appliedRotation = 0, appliedScaleX = 0, appliedScaleY = 0, appliedShearX = 0,
          appliedShearY = 0;
    bool appliedValid = false;
    // (a, c) is the x axis and (b, d) the y axis in skeleton space.
    float a = 0, b = 0, c = 0, d = 0;
    float worldX = 0, worldY = 0;
    bool active = false;

    float2 worldTranslation() const { return {worldX, worldY}; }
    float worldRotation() const;
    float2 worldScale() const;
};

struct QorSlot {
    const QorSlotData* data = nullptr;
    float4 multiplyColor;
    float4 additiveColor;
    bool hasAdditiveColor = false;
    const QorAttachmentData* attachment = nullptr;
    bool hasSocket = false;            // never set
    std::int32_t socketDrawOrder = 0;  // never set
    // One offset per vertex, or per bone affection of a weighted attachment; empty
    // for none. Cleared and refilled, never replaced.
    std::vector<float3> deform;
};

struct QorBoneRotationStep {
    QorBoneRotationStep() = default;
    QorBoneRotationStep(float a, float w) : angle(a), weight(w) {}
    float angle = 0;  // radians, relative to the setup rotation
    float weight = 0;
};

struct QorBoneRotation {
    std::vector<QorBoneRotationStep> steps;  // in the order added
};

// One per bone and pose: what a step reads (the counts, the open levels and the
// base level) comes first, in one cache line.
struct alignas(64) QorBoneRotationSolver {
    static constexpr std::int32_t MAX_COUNT = 6;
    // Levels from nextIndex up take no steps; at most Resolve's filler of weight 1
    // at angle 0, which resolves to +0 as an empty level does.
    std::int32_t nextIndex = 0;
    // Pushes refused for want of a level since the last reset; their pops are absorbed.
    std::int32_t refusedPushes = 0;
    std::vector<std::int32_t> indices;  // the open levels; the top takes the steps
    std::array<QorBoneRotation, MAX_COUNT> rotations;
};

struct QorSkeletonMask {
    std::vector<float> boneWeights;     // one per bone
    std::vector<float> boneAffections;  // one per bone
};

struct QorRootMotion {
    bool enabled = false;
    FVector2 offset;
    fix rootBoneWeight;
    fix rootBoneAffection;
};

struct QorIkConstraint {
    const QorIkConstraintData* data = nullptr;
    float mix = 0;
    float softness = 0;
    std::int32_t bendDirection = 0;
    bool compress = false;
    bool stretch = false;
};

struct QorTransformConstraint {
    const QorTransformConstraintData* data = nullptr;
    float rotateMix = 0, translateMix = 0, scaleMix = 0, shearMix = 0;
};

struct QorPathConstraint {
    static constexpr std::size_t SegmentCount = 10;
    const QorPathConstraintData* data = nullptr;
    float position = 0, spacing = 0, rotateMix = 0, translateMix = 0;
    // Working storage of the path solve.
    QorResizableArray<float> spaces, positions, world, curves, lengths;
    std::array<float, SegmentCount> segments{};
};

struct QorSkeleton {
    std::shared_ptr<const QorSkeletonData> data;  // none for an empty pose
    const QorSkinData* currentSkin = nullptr;
    float2 scale;
    std::vector<QorBone> bones;
    std::vector<QorBoneRotationSolver> boneRotationSolvers;
    std::vector<QorSlot> slots;
    std::vector<std::int32_t> drawOrder;
    std::vector<QorIkConstraint> ikConstraints;
    std::vector<QorTransformConstraint> transformConstraints;
    std::vector<QorPathConstraint> pathConstraints;
    QorSkeletonMask mask;
    QorRootMotion rootMotion;
    // A sixth solver push is logged once per pose.
    QorLogOnce<> solverOverflowLogged;
};

}  // namespace qor
