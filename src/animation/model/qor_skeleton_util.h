#pragma once
// The operations on a pose: building it from its data, returning it to the setup
// pose, world transforms, attachments by name, rotation solvers, masks and root
// motion. The arithmetic is single precision with the trigonometry of
// qor_float_math.h, and lives in this library's sources so every caller gets the
// bits of one compilation.
#include <cstdint>
#include <memory>
#include <string_view>

#include "animation/model/qor_skeleton.h"

namespace qor {

class QorBoneUtil {
public:
    static void Initialize(QorBone& bone, const QorBoneData& data);
    static void SetToSetupPose(QorBone& bone);
    static void UpdateWorldTransform(QorBone& bone, const QorSkeleton& skeleton);
    static void UpdateWorldTransform(QorBone& bone, const QorSkeleton& skeleton, float x, float y, float rotation,
                                     float scaleX, float scaleY, float shearX, float shearY);
    // The applied transform from the world matrix (not a true inverse under shear).
    static void UpdateAppliedTransform(const QorSkeleton& skeleton, QorBone& bone);
    static float3 TransformVertex(const QorBone& bone, float3 vertex);
    static void LocalToWorld(const QorBone& bone, float localX, float localY, float& worldX, float& worldY);
};

class QorSlotUtil {
public:
    static void Initialize(QorSlot& slot, const QorSlotData& data, const QorSkeleton& skeleton);
    static void SetToSetupPose(QorSlot& slot, const QorSkeleton& skeleton);
    // -1 gives none; otherwise the entry of the default skin.
    static void SetAttachment(QorSlot& slot, const QorSkeleton& skeleton, std::int32_t attachmentIndex);
    static void SetAttachment(QorSlot& slot, const QorSkeleton& skeleton, std::string_view attachmentName);
};

class QorSkeletonUtil {
public:
    // Builds the pose for the data; none gives an empty pose that drivers skip.
    static void Reset(QorSkeleton& skeleton, std::shared_ptr<const QorSkeletonData> data);
    static void Initialize(QorSkeleton& skeleton, std::shared_ptr<const QorSkeletonData> data) {
        Reset(skeleton, std::move(data));
    }
    static void InitializeBones(QorSkeleton& skeleton);
    static void InitializeSlots(QorSkeleton& skeleton);
    static void InitializeDrawOrder(QorSkeleton& skeleton);
    static void InitializeIkConstraints(QorSkeleton& skeleton);
    static void InitializeTransformConstraints(QorSkeleton& skeleton);
    static void InitializePathConstraints(QorSkeleton& skeleton);
    static void InitializeMask(QorSkeleton& skeleton);
    static void InitializeBoneRotations(QorSkeleton& skeleton);
    static void InitializeRootMotion(QorSkeleton& skeleton);

    static void SetToSetupPose(QorSkeleton& skeleton);
    static void ResolveBoneRotations(QorSkeleton& skeleton);
    static void UpdateWorldTransform(QorSkeleton& skeleton);
    // The current skin's attachment (a linked mesh as its mesh), else the default
    // skin's as it is, else null. Valid while the data lives.
    static const QorAttachmentData* FindAttachment(const QorSkeleton& skeleton, std::int32_t slotIndex,
                                                   std::string_view attachmentName);

    // PushRotation or PopRotation on every bone's solver. A push with no level left
    // is refused and logged once per pose; its steps go to the top level.
    static void PushRotations(QorSkeleton& skeleton);
    static void PopRotations(QorSkeleton& skeleton);
};

class QorBoneRotationSolverUtil {
public:
    static constexpr std::int32_t MAX_COUNT = QorBoneRotationSolver::MAX_COUNT;
    static void Initialize(QorBoneRotationSolver& solver);
    // Inline: every rotate timeline of every step adds one.
    static void AddRotationStep(QorBoneRotationSolver& solver, float angle, float weight) {
        // The base level is always index 0, so the common case reads no open-level
        // list (a separate allocation per bone, a cache miss per step).
        const std::size_t level = solver.indices.size() == 1 ? 0 : static_cast<std::size_t>(solver.indices.back());
        solver.rotations[level].steps.emplace_back(angle, weight);
    }
    // False when all levels are taken: the push is refused and its pop absorbed.
    static bool PushRotation(QorBoneRotationSolver& solver);
    static void PopRotation(QorBoneRotationSolver& solver);
    static void Resolve(QorBoneRotationSolver& solver, QorBone& bone);
    // The level's wrap-aware weighted circular mean, a missing weight pulling to 0.
    static float ResolveRotation(QorBoneRotation& level);
    static void Reset(QorBoneRotationSolver& solver);
};

class QorSkeletonMaskUtil {
public:
    static void Reset(QorSkeletonMask& mask);
    // Each weight keeps (1 - affection) of itself; affections return to 0.
    static void ApplyOverride(QorSkeletonMask& mask);
};

class QorRootMotionUtil {
public:
    static void Initialize(QorRootMotion& rootMotion);
    static void Reset(QorRootMotion& rootMotion);
    static void ApplyOverride(QorRootMotion& rootMotion);
    static void SetAffection(QorRootMotion& rootMotion, fix affection);
};

class QorIkConstraintUtil {
public:
    static void Initialize(QorIkConstraint& constraint, const QorIkConstraintData& data, const QorSkeleton& skeleton);
    static void SetToSetupPose(QorIkConstraint& constraint);
    static void Update(QorSkeleton& skeleton, QorIkConstraint& constraint);
    // One bone toward the target; the bone needs a parent.
    static void Update(QorSkeleton& skeleton, QorIkConstraint& constraint, std::int32_t boneIndex, float targetX,
                       float targetY, bool compress, bool stretch, bool uniform, float alpha);
    // A parent and child toward the target; the parent needs a parent.
    static void Update(QorSkeleton& skeleton, QorIkConstraint& constraint, std::int32_t parentBoneIndex,
                       std::int32_t childBoneIndex, float targetX, float targetY, std::int32_t bendDir, bool stretch,
                       float softness, float alpha);
};

class QorTransformConstraintUtil {
public:
    static void Initialize(QorTransformConstraint& constraint, const QorTransformConstraintData& data,
                           const QorSkeleton& skeleton);
    static void SetToSetupPose(QorTransformConstraint& constraint);
    static void Update(QorSkeleton& skeleton, QorTransformConstraint& constraint);
};

class QorPathConstraintUtil {
public:
    static void Initialize(QorPathConstraint& constraint, const QorPathConstraintData& data,
                           const QorSkeleton& skeleton);
    static void SetToSetupPose(QorPathConstraint& constraint);
    static void Update(QorSkeleton& skeleton, QorPathConstraint& constraint);
};

}  // namespace qor
