/*
 * Turns shared skeleton data into a pose and computes the pose's world axes. Reset binds the pose
 * to its data and sizes one record per bone, slot and constraint, index for index, with raw
 * pointers that the pose's shared `data` keeps alive. Timelines then leave local values in the
 * bones and weighted angles in the rotation solvers; ResolveBoneRotations folds those angles into
 * each bone's local rotation and empties the solvers. The world pass comes after that, because it
 * reads the local rotation and works through the data's update items in order, each building on
 * the results of earlier ones.
 */
#include "animation/model/qor_skeleton_util.h"

#include <algorithm>
#include <cmath>

#include "animation/model/qor_animator_logger.h"
#include "animation/model/qor_float_math.h"

namespace qor {

namespace {

using floatconst::Pi;
using floatconst::Quarter;
using floatconst::TwoPi;

// A -1 would become the largest size_t, so an index that can mean "none" has to be ruled out
// before the call.
std::size_t U(std::int32_t i) { return static_cast<std::size_t>(i); }

// Adds 2π while g < 0. Angles of a damaged rig can be so large that adding 2π no
// longer changes them, so the loop is bounded; ordinary angles never reach it.
constexpr int kMaxWrapSteps = 4096;
// Values of 0 or more come back unchanged, even above 2π; -1.5 becomes about 4.78. NaN fails the
// comparison and passes through.
float WrapUp(float g) {
    for (int i = 0; g < 0 && i < kMaxWrapSteps; ++i) g += TwoPi;
    return g;
}
// Gives the same direction within [-π, π], both ends included, so a difference of 4 becomes about
// -2.28: the shorter way round.
float WrapIntoHalfTurn(float d) {
    for (int i = 0; d > Pi && i < kMaxWrapSteps; ++i) d += -TwoPi;
    for (int i = 0; d < -Pi && i < kMaxWrapSteps; ++i) d += TwoPi;
    return d;
}

}  // namespace

// ---- Bones ----

float QorBone::worldRotation() const { return QorAtan2(c, a); }
// These are the lengths of the two axes, so a mirrored bone reads as a positive scale: a = 3, c =
// 4 gives 5.
float2 QorBone::worldScale() const { return {QorSqrt(a * a + c * c), QorSqrt(b * b + d * d)}; }

// Keeps the address of `data`, which must outlive the bone.
void QorBoneUtil::Initialize(QorBone& bone, const QorBoneData& data) {
    bone.data = &data;
    SetToSetupPose(bone);
}

// Restores the local values alone; the applied and world values stay as they were until the next
// world pass.
void QorBoneUtil::SetToSetupPose(QorBone& bone) {
    const QorBoneData& d = *bone.data;
    bone.x = d.x;
    bone.y = d.y;
    bone.rotation = d.rotation;
    bone.scaleX = d.scaleX;
    bone.scaleY = d.scaleY;
    bone.shearX = d.shearX;
    bone.shearY = d.shearY;
    // Bones that need a skin start inactive; the skeleton's own SetToSetupPose then switches on
    // those its current skin lists.
    bone.active = !d.skinRequired;
}

// Places the bone by its local values. The longer overload takes them as arguments and leaves the
// local ones alone, so a bone can be placed elsewhere without losing its animated pose.
void QorBoneUtil::UpdateWorldTransform(QorBone& bone, const QorSkeleton& skeleton) {
    UpdateWorldTransform(bone, skeleton, bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY, bone.shearX,
                         bone.shearY);
}

// Combines the given local transform with the parent's world axes, which must already be computed
// in this pass. The bone is usually an element of `skeleton` itself, and only its own record is
// written.
void QorBoneUtil::UpdateWorldTransform(QorBone& bone, const QorSkeleton& skeleton, float x, float y, float rotation,
                                       float scaleX, float scaleY, float shearX, float shearY) {
    // The applied values record what the world axes were built from, which may differ from the
    // local values.
    bone.appliedX = x;
    bone.appliedY = y;
    bone.appliedRotation = rotation;
    bone.appliedScaleX = scaleX;
    bone.appliedScaleY = scaleY;
    bone.appliedShearX = shearX;
    bone.appliedShearY = shearY;
    bone.appliedValid = true;

    const float sx = skeleton.scale.x;
    const float sy = skeleton.scale.y;
    const float rx = rotation + shearX;
    // The y axis leads the x axis by a quarter turn plus its own shear. With rotation and shears 0
    // and scales 1, a and d come out as 1 and b and c as about 0.
    const float ry = rotation + Quarter + shearY;
    const std::int32_t parentIndex = bone.data->parentIndex;
    // A root takes the skeleton scale directly: x scales the first row (a, b) and y the second (c,
    // d), so a scale of (-1, 1) mirrors the whole pose.
    if (parentIndex < 0) {
        bone.a = QorCos(rx) * scaleX * sx;
        bone.b = QorCos(ry) * scaleY * sx;
        bone.c = QorSin(rx) * scaleX * sy;
        bone.d = QorSin(ry) * scaleY * sy;
        bone.worldX = sx * x;
        bone.worldY = sy * y;
        return;
    }
    const QorBone& p = skeleton.bones[U(parentIndex)];
    float pa = p.a, pb = p.b, pc = p.c, pd = p.d;
    // The position uses the parent's full axes in every transform mode; the modes differ in the
    // axes alone. This has to come before the switch, where one mode overwrites the copies pa to
    // pd.
    bone.worldX = pa * x + pb * y + p.worldX;
    bone.worldY = pc * x + pd * y + p.worldY;

    switch (bone.data->transformMode) {
        case QorTransformMode::Normal: {
            const float la = QorCos(rx) * scaleX, lb = QorCos(ry) * scaleY;
            const float lc = QorSin(rx) * scaleX, ld = QorSin(ry) * scaleY;
            bone.a = pa * la + pb * lc;
            bone.b = pa * lb + pb * ld;
            bone.c = pc * la + pd * lc;
            bone.d = pc * lb + pd * ld;
            return;  // the skeleton scale comes through the parent
        }
        // The parent's axes are left out, and the skeleton scale with them, so the lines after the
        // switch put the scale back.
        case QorTransformMode::OnlyTranslation:
            bone.a = QorCos(rx) * scaleX;
            bone.b = QorCos(ry) * scaleY;
            bone.c = QorSin(rx) * scaleX;
            bone.d = QorSin(ry) * scaleY;
            break;
        case QorTransformMode::NoRotationOrReflection: {
            // Keeps the parent's x axis and replaces its y axis by a perpendicular of length
            // |determinant| / |x axis|, which removes any mirroring. For an unrotated parent of
            // scale (2, -3), s goes from 4 to 6 / 4 = 1.5 and pd becomes 3.
            float s = pa * pa + pc * pc;
            float prx = 0;
            if (s > 0.0001f) {
                prx = QorAtan2(pc, pa);
                s = std::fabs(pa * pd - pb * pc) / s;
                pb = pc * s;
                pd = pa * s;
            } else {
                // The parent's x axis has almost no length and so no usable direction; the angle
                // is derived from its y axis instead.
                pa = 0;
                pc = 0;
                prx = Quarter - QorAtan2(pd, pb);
            }
            // Taking the parent's angle off here cancels the rotation that multiplying by its axes
            // brings back in.
            const float r1 = rotation + shearX - prx;
            const float r2 = rotation + shearY - prx + Quarter;
            const float la = QorCos(r1) * scaleX, lb = QorCos(r2) * scaleY;
            const float lc = QorSin(r1) * scaleX, ld = QorSin(r2) * scaleY;
            bone.a = pa * la - pb * lc;
            bone.b = pa * lb - pb * ld;
            bone.c = pc * la + pd * lc;
            bone.d = pc * lb + pd * ld;
            break;
        }
        case QorTransformMode::NoScale:
        case QorTransformMode::NoScaleOrReflection: {
            const float cosr = QorCos(rotation), sinr = QorSin(rotation);
            // Turns the bone's x axis by the parent and divides the skeleton scale out, because
            // the end of the function multiplies it in again. Both scale components must be
            // non-zero here.
            float za = (pa * cosr + pb * sinr) / sx;
            float zc = (pc * cosr + pd * sinr) / sy;
            float s = QorSqrt(za * za + zc * zc);
            // s becomes the factor that brings the axis to length 1: (3, 4) gives 0.2 and the axis
            // (0.6, 0.8). A length of 0.00001 or less is not inverted, so a collapsed axis stays
            // near zero instead of blowing up.
            if (s > 0.00001f) s = 1 / s;
            za = za * s;
            zc = zc * s;
            // Measured again, s is about 1 for a normal axis and about 0 for a collapsed one, and
            // serves as the y axis's length.
            s = QorSqrt(za * za + zc * zc);
            // NoScale keeps a reflection that comes from the bones but not one that comes from the
            // skeleton scale. With scale (-1, 1) and an unmirrored rig, the parent's determinant
            // is negative and the scale signs differ, so both sides are true and nothing flips.
            if (bone.data->transformMode == QorTransformMode::NoScale &&
                (pa * pd - pb * pc < 0) != ((sx < 0) != (sy < 0)))
                s = -s;
            const float r = Quarter + QorAtan2(zc, za);
            const float zb = QorCos(r) * s;
            const float zd = QorSin(r) * s;
            // The rotation is already in za and zc, so the local part holds just shear and scale.
            const float la = QorCos(shearX) * scaleX, lb = QorCos(Quarter + shearY) * scaleY;
            const float lc = QorSin(shearX) * scaleX, ld = QorSin(Quarter + shearY) * scaleY;
            bone.a = za * la + zb * lc;
            bone.b = za * lb + zb * ld;
            bone.c = zc * la + zd * lc;
            bone.d = zc * lb + zd * ld;
            break;
        }
    }
    // The Normal and root cases have returned by now; the other modes left the skeleton scale out,
    // so it goes in here.
    bone.a = bone.a * sx;
    bone.b = bone.b * sx;
    bone.c = bone.c * sy;
    bone.d = bone.d * sy;
}

// Works backwards from the world axes to applied values relative to the parent, for a bone whose
// axes were changed directly. Many local transforms give the same axes, so shear x is fixed at 0
// and any skew goes to shear y. The local values are not touched.
void QorBoneUtil::UpdateAppliedTransform(const QorSkeleton& skeleton, QorBone& bone) {
    bone.appliedValid = true;
    const float a = bone.a, b = bone.b, c = bone.c, d = bone.d;
    const std::int32_t parentIndex = bone.data->parentIndex;
    if (parentIndex < 0) {
        bone.appliedX = bone.worldX;
        bone.appliedY = bone.worldY;
        bone.appliedRotation = QorAtan2(c, a);
        bone.appliedScaleX = QorSqrt(a * a + c * c);
        bone.appliedScaleY = QorSqrt(b * b + d * d);
        bone.appliedShearX = 0;
        bone.appliedShearY = QorAtan2(a * b + c * d, a * d - b * c);
        return;
    }
    const QorBone& p = skeleton.bones[U(parentIndex)];
    const float pa = p.a, pb = p.b, pc = p.c, pd = p.d;
    // Inverse of the parent's determinant; the parent's axes must span an area, as a determinant
    // of 0 has no inverse.
    const float pid = 1 / (pa * pd - pb * pc);
    const float dx = bone.worldX - p.worldX, dy = bone.worldY - p.worldY;
    bone.appliedX = pid * pd * dx - pid * pb * dy;
    bone.appliedY = pid * pa * dy - pid * pc * dx;
    const float ia = pid * pd, ib = pid * pb, ic = pid * pc, id = pid * pa;
    // These are the bone's axes seen from the parent. With a parent of pa = pd = 2 and a bone of a
    // = d = 4, pid is 0.25, ra and rd are 2, and both applied scales come out as 2.
    const float ra = ia * a - ib * c, rb = ia * b - ib * d;
    const float rc = id * c - ic * a, rd = id * d - ic * b;
    bone.appliedShearX = 0;
    bone.appliedScaleX = QorSqrt(ra * ra + rc * rc);
    if (bone.appliedScaleX > 0.0001f) {
        const float det = ra * rd - rb * rc;
        // Dividing the determinant by the x scale keeps its sign, so mirroring ends up in scale y:
        // ra = 2 and rd = -3 give -6 / 2 = -3.
        bone.appliedScaleY = det / bone.appliedScaleX;
        bone.appliedShearY = QorAtan2(ra * rb + rc * rd, det);
        bone.appliedRotation = QorAtan2(rc, ra);
    } else {
        // With the x axis collapsed there is no direction to measure from, so the y axis supplies
        // both length and rotation.
        bone.appliedScaleX = 0;
        bone.appliedScaleY = QorSqrt(rb * rb + rd * rd);
        bone.appliedShearY = 0;
        bone.appliedRotation = Quarter - QorAtan2(rd, rb);
    }
}

// v.z is ignored and the result's z is 0.
float3 QorBoneUtil::TransformVertex(const QorBone& bone, float3 v) {
    return {bone.worldX + v.x * bone.a + v.y * bone.b, bone.worldY + v.x * bone.c + v.y * bone.d, 0};
}

// The local coordinates come by value, so the outputs may be the same variables the caller passed
// in.
void QorBoneUtil::LocalToWorld(const QorBone& bone, float localX, float localY, float& worldX, float& worldY) {
    worldX = bone.worldX + bone.a * localX + bone.b * localY;
    worldY = bone.worldY + bone.c * localX + bone.d * localY;
}

// ---- Slots ----

void QorSlotUtil::Initialize(QorSlot& slot, const QorSlotData& data, const QorSkeleton& skeleton) {
    // The data pointer goes in first, because SetToSetupPose reads through it.
    slot.data = &data;
    slot.deform.clear();
    SetToSetupPose(slot, skeleton);
}

// The setup attachment is found through skeleton.data, which must be set by then.
void QorSlotUtil::SetToSetupPose(QorSlot& slot, const QorSkeleton& skeleton) {
    const QorSlotData& d = *slot.data;
    slot.multiplyColor = d.multiplyColor;
    slot.hasAdditiveColor = d.hasSecondColor;
    // Without a second colour the field gets a fixed filler; hasAdditiveColor tells the two apart.
    slot.additiveColor = d.hasSecondColor ? d.additiveColor : float4{1, 1, 1, 0};
    SetAttachment(slot, skeleton, d.attachmentIndex);
    // Offsets fit the attachment they were made for, so they go when the setup attachment returns.
    // clear() keeps the capacity for the next fill.
    slot.deform.clear();
}

// The index counts within the default skin's list, whatever the current skin is. A negative or too
// large index, or a missing default skin, leaves the slot showing nothing. The deform offsets are
// not touched.
void QorSlotUtil::SetAttachment(QorSlot& slot, const QorSkeleton& skeleton, std::int32_t attachmentIndex) {
    slot.attachment = nullptr;
    if (attachmentIndex < 0) return;
    const QorSkinData* skin = skeleton.data ? skeleton.data->defaultSkin() : nullptr;
    if (skin && U(attachmentIndex) < skin->slotAttachments.size())
        slot.attachment = skin->slotAttachments[U(attachmentIndex)].slotAttachment.attachment.get();
}

// Unlike the index form, this asks the current skin first. An unknown name empties the slot.
void QorSlotUtil::SetAttachment(QorSlot& slot, const QorSkeleton& skeleton, std::string_view attachmentName) {
    slot.attachment = QorSkeletonUtil::FindAttachment(skeleton, slot.data->index, attachmentName);
}

// ---- Skeleton ----

void QorSkeletonUtil::Reset(QorSkeleton& skeleton, std::shared_ptr<const QorSkeletonData> data) {
    // Dropping the whole pose releases its old data and every pointer into it together. `data`
    // came by value, so it survives this even when the pose was its last other owner. With null
    // data the pose stays empty.
    skeleton = QorSkeleton{};
    skeleton.data = std::move(data);
    if (!skeleton.data) return;
    skeleton.currentSkin = skeleton.data->defaultSkin();
    // A fresh pose has scale 0, which would collapse the world axes computed at the end of this
    // function.
    skeleton.scale = {1, 1};
    skeleton.drawOrder.reserve(skeleton.data->slots.size());
    InitializeBones(skeleton);
    InitializeSlots(skeleton);
    InitializeDrawOrder(skeleton);
    InitializeIkConstraints(skeleton);
    InitializeTransformConstraints(skeleton);
    InitializePathConstraints(skeleton);
    InitializeMask(skeleton);
    InitializeBoneRotations(skeleton);
    InitializeRootMotion(skeleton);
    // One world pass makes the axes usable before the first update.
    UpdateWorldTransform(skeleton);
}

void QorSkeletonUtil::InitializeBones(QorSkeleton& skeleton) {
    const auto& bones = skeleton.data->bones;
    // Pose bone i belongs to data bone i, so parent indices and update items fit both lists.
    skeleton.bones.assign(bones.size(), QorBone{});
    for (std::size_t i = 0; i < bones.size(); ++i) QorBoneUtil::Initialize(skeleton.bones[i], bones[i]);
}

void QorSkeletonUtil::InitializeSlots(QorSkeleton& skeleton) {
    const auto& slots = skeleton.data->slots;
    skeleton.slots.assign(slots.size(), QorSlot{});
    for (std::size_t i = 0; i < slots.size(); ++i) QorSlotUtil::Initialize(skeleton.slots[i], slots[i], skeleton);
}

// The setup order is the slot list itself: three slots give 0, 1, 2.
void QorSkeletonUtil::InitializeDrawOrder(QorSkeleton& skeleton) {
    const std::size_t n = skeleton.data->slots.size();
    skeleton.drawOrder = std::vector<std::int32_t>();
    skeleton.drawOrder.reserve(n);
    for (std::size_t i = 0; i < n; ++i) skeleton.drawOrder.push_back(static_cast<std::int32_t>(i));
}

void QorSkeletonUtil::InitializeIkConstraints(QorSkeleton& skeleton) {
    const auto& list = skeleton.data->ikConstraints;
    skeleton.ikConstraints.assign(list.size(), QorIkConstraint{});
    for (std::size_t i = 0; i < list.size(); ++i)
        QorIkConstraintUtil::Initialize(skeleton.ikConstraints[i], list[i], skeleton);
}

void QorSkeletonUtil::InitializeTransformConstraints(QorSkeleton& skeleton) {
    const auto& list = skeleton.data->transformConstraints;
    skeleton.transformConstraints.assign(list.size(), QorTransformConstraint{});
    for (std::size_t i = 0; i < list.size(); ++i)
        QorTransformConstraintUtil::Initialize(skeleton.transformConstraints[i], list[i], skeleton);
}

void QorSkeletonUtil::InitializePathConstraints(QorSkeleton& skeleton) {
    const auto& list = skeleton.data->pathConstraints;
    skeleton.pathConstraints.assign(list.size(), QorPathConstraint{});
    for (std::size_t i = 0; i < list.size(); ++i)
        QorPathConstraintUtil::Initialize(skeleton.pathConstraints[i], list[i], skeleton);
}

// Weights start at 0, so a new pose needs QorSkeletonMaskUtil::Reset before they let anything
// through at full weight.
void QorSkeletonUtil::InitializeMask(QorSkeleton& skeleton) {
    const std::size_t n = skeleton.data->bones.size();
    skeleton.mask.boneWeights.assign(n, 0.0f);
    skeleton.mask.boneAffections.assign(n, 0.0f);
}

void QorSkeletonUtil::InitializeBoneRotations(QorSkeleton& skeleton) {
    skeleton.boneRotationSolvers.assign(skeleton.data->bones.size(), QorBoneRotationSolver{});
    for (QorBoneRotationSolver& s : skeleton.boneRotationSolvers) QorBoneRotationSolverUtil::Initialize(s);
}

void QorSkeletonUtil::InitializeRootMotion(QorSkeleton& skeleton) {
    QorRootMotionUtil::Initialize(skeleton.rootMotion);
}

// Restores bones, slots, draw order and constraints. Rotation solvers, mask, root motion and world
// axes are left alone; an empty pose is left as it is.
void QorSkeletonUtil::SetToSetupPose(QorSkeleton& skeleton) {
    if (!skeleton.data) return;
    for (QorBone& bone : skeleton.bones) QorBoneUtil::SetToSetupPose(bone);
    // Must follow the bone loop, which has just switched the skin-required bones off.
    if (skeleton.currentSkin) {
        for (std::int32_t i : skeleton.currentSkin->boneIndices) skeleton.bones[U(i)].active = true;
    }
    // clear() keeps the storage, so refilling to the same length allocates nothing.
    skeleton.drawOrder.clear();
    for (std::size_t i = 0; i < skeleton.slots.size(); ++i) {
        QorSlotUtil::SetToSetupPose(skeleton.slots[i], skeleton);
        skeleton.drawOrder.push_back(static_cast<std::int32_t>(i));
    }
    for (QorIkConstraint& c : skeleton.ikConstraints) QorIkConstraintUtil::SetToSetupPose(c);
    for (QorTransformConstraint& c : skeleton.transformConstraints) QorTransformConstraintUtil::SetToSetupPose(c);
    for (QorPathConstraint& c : skeleton.pathConstraints) QorPathConstraintUtil::SetToSetupPose(c);
}

namespace {
// The levels that may hold steps: those below nextIndex, and the base level.
std::size_t UsedLevels(const QorBoneRotationSolver& solver) {
    // Popping does not lower nextIndex, so levels that are already closed count too: after two
    // pushes, levels 0 to 2 are read whether popped or not. The clamp gives a default-built
    // solver, with nextIndex 0, its base level.
    return static_cast<std::size_t>(std::clamp(solver.nextIndex, 1, QorBoneRotationSolver::MAX_COUNT));
}

// ResolveRotation of a level, with its two common cases taken first: no steps
// resolve to +0 (the whole weight pulls to 0; the filler Resolve would add is
// dropped by the reset that follows), and one step of full weight to its angle
// (no filler, and its gap to itself is 0, the smallest). A non-finite angle has no
// gap and goes the long way, to 0.
float ResolvedLevel(QorBoneRotation& level) {
    const std::size_t n = level.steps.size();
    if (n == 0) return 0.0f;
    if (n == 1) {
        const QorBoneRotationStep& s = level.steps.front();
        // The weight test repeats ResolveRotation's own filler test, so both paths agree. A weight
        // of 0.99995 lacks less than 1e-4 and returns its angle directly; a weight of 0.5 takes
        // the long way and is averaged with angle 0.
        if (!(1 - (0.0f + s.weight) > 1e-4f) && s.angle - s.angle == 0.0f) return s.angle;
    }
    return QorBoneRotationSolverUtil::ResolveRotation(level);
}
}  // namespace

// Adds the resolved angle of each level to the bone's setup rotation, since steps are relative to
// it. A rotation of 0.2 with a full-weight step of 0.3 on the base level and one of 0.1 on level 1
// gives 0.6.
void QorSkeletonUtil::ResolveBoneRotations(QorSkeleton& skeleton) {
    for (std::size_t i = 0; i < skeleton.bones.size(); ++i) {
        QorBoneRotationSolver& solver = skeleton.boneRotationSolvers[i];
        QorBone& bone = skeleton.bones[i];
        const std::size_t used = UsedLevels(solver);
        float rotation = bone.rotation;
        for (std::size_t l = 0; l < used; ++l) rotation = rotation + ResolvedLevel(solver.rotations[l]);
        // Each empty level above adds +0, which changes nothing but -0 to +0: once is all of them.
        if (used < solver.rotations.size()) rotation = rotation + 0.0f;
        // Written back before the reset, so a second call in the same update finds empty levels
        // and adds nothing more.
        bone.rotation = rotation;
        QorBoneRotationSolverUtil::Reset(solver);
    }
}

void QorSkeletonUtil::UpdateWorldTransform(QorSkeleton& skeleton) {
    if (!skeleton.data) return;
    // The listed bones get this update's local values as their applied ones before the walk, so an
    // item that runs ahead of such a bone's own does not find the previous update's values there.
    for (std::int32_t i : skeleton.data->boneResetIndices) {
        QorBone& b = skeleton.bones[U(i)];
        b.appliedX = b.x;
        b.appliedY = b.y;
        b.appliedRotation = b.rotation;
        b.appliedScaleX = b.scaleX;
        b.appliedScaleY = b.scaleY;
        b.appliedShearX = b.shearX;
        b.appliedShearY = b.shearY;
        b.appliedValid = true;
    }
    // The list order matters: a parent has to come before its children, and a constraint works on
    // the axes that exist when its turn comes. The bones' active flag is not consulted here.
    for (const QorSkeletonUpdateItem& item : skeleton.data->updateItems) {
        switch (item.type) {
            case QorSkeletonUpdateItemType::Bone:
                QorBoneUtil::UpdateWorldTransform(skeleton.bones[U(item.index)], skeleton);
                break;
            case QorSkeletonUpdateItemType::IkConstraint:
                QorIkConstraintUtil::Update(skeleton, skeleton.ikConstraints[U(item.index)]);
                break;
            case QorSkeletonUpdateItemType::TransformConstraint:
                QorTransformConstraintUtil::Update(skeleton, skeleton.transformConstraints[U(item.index)]);
                break;
            case QorSkeletonUpdateItemType::PathConstraint:
                QorPathConstraintUtil::Update(skeleton, skeleton.pathConstraints[U(item.index)]);
                break;
        }
    }
}

// Tries the current skin, then the default skin. A linked mesh found in the current skin is
// swapped for the mesh it links to, and a link without one gives null with no further search; a
// hit in the default skin is returned as found.
const QorAttachmentData* QorSkeletonUtil::FindAttachment(const QorSkeleton& skeleton, std::int32_t slotIndex,
                                                         std::string_view attachmentName) {
    if (skeleton.currentSkin) {
        if (const QorAttachmentData* a = skeleton.currentSkin->FindAttachment(slotIndex, attachmentName)) {
            if (const auto* linked = dynamic_cast<const QorLinkedMeshAttachmentData*>(a))
                return linked->meshAttachmentData.get();
            return a;
        }
    }
    const QorSkinData* skin = skeleton.data ? skeleton.data->defaultSkin() : nullptr;
    return skin ? skin->FindAttachment(slotIndex, attachmentName) : nullptr;
}

void QorSkeletonUtil::PushRotations(QorSkeleton& skeleton) {
    // Every solver is pushed even after one refuses, because |= does not short-circuit; that keeps
    // all bones at the same depth for the matching PopRotations.
    bool refused = false;
    for (QorBoneRotationSolver& s : skeleton.boneRotationSolvers)
        refused |= !QorBoneRotationSolverUtil::PushRotation(s);
    // `refused` is tested first, so successful pushes do not use up the one log entry.
    if (refused && skeleton.solverOverflowLogged.First()) {
        // The base level is open without a push, so six levels allow five pushes.
        QorAnimatorLogger::Error(
            "More than {0} additive rotation levels in one update of '{1}'; the extra ones add "
            "to the level below",
            QorBoneRotationSolver::MAX_COUNT - 1, skeleton.data ? skeleton.data->name() : "");
    }
}

// Closes the level for new steps; the steps already in it stay until they are resolved.
void QorSkeletonUtil::PopRotations(QorSkeleton& skeleton) {
    for (QorBoneRotationSolver& s : skeleton.boneRotationSolvers) QorBoneRotationSolverUtil::PopRotation(s);
}

// ---- Rotation solver ----

void QorBoneRotationSolverUtil::Initialize(QorBoneRotationSolver& solver) {
    // Level 0 is the base and open from the start, so the first push gets level 1.
    solver.nextIndex = 1;
    solver.indices = std::vector<std::int32_t>();
    solver.indices.reserve(MAX_COUNT);
    solver.indices.push_back(0);
    solver.refusedPushes = 0;
    for (QorBoneRotation& level : solver.rotations) level.steps = std::vector<QorBoneRotationStep>();
}

// Each push takes a level not yet used in this update, so separate layers are averaged apart and
// then added. Push, pop, push opens level 1 and then level 2, leaving the open list at 0, 2.
bool QorBoneRotationSolverUtil::PushRotation(QorBoneRotationSolver& solver) {
    if (solver.nextIndex >= MAX_COUNT) {
        ++solver.refusedPushes;
        return false;
    }
    solver.indices.push_back(solver.nextIndex);
    solver.nextIndex += 1;
    return true;
}

void QorBoneRotationSolverUtil::PopRotation(QorBoneRotationSolver& solver) {
    // nextIndex does not fall before a reset, so once one push is refused all later ones are too.
    // The refused pushes are therefore the innermost, and their pops arrive first.
    if (solver.refusedPushes > 0) {
        --solver.refusedPushes;
        return;
    }
    if (solver.indices.size() > 1) solver.indices.pop_back();  // the base level stays
}

// The plain form of what ResolveBoneRotations does for one bone, going through all levels. It
// leaves the steps in place, so a Reset has to follow before the solver collects new ones.
void QorBoneRotationSolverUtil::Resolve(QorBoneRotationSolver& solver, QorBone& bone) {
    for (QorBoneRotation& level : solver.rotations) bone.rotation = bone.rotation + ResolveRotation(level);
}

// Weighted mean of angles on a circle, taken along the shortest arc that holds them all. It
// changes the level: a filler step may be added and the steps are sorted.
float QorBoneRotationSolverUtil::ResolveRotation(QorBoneRotation& level) {
    auto& steps = level.steps;
    float total = 0;
    for (const QorBoneRotationStep& s : steps) total += s.weight;
    // Missing weight pulls towards angle 0, the setup rotation: a lone step of angle 1 and weight
    // 0.25 gets a filler of 0.75 and resolves to 0.25. Weights adding up to more than 1 get no
    // filler and are evened out by the running mean.
    if (1 - total > 1e-4f) steps.emplace_back(0.0f, 1 - total);
    // Insertion sort: stable, so equal angles keep the order they were added, and it
    // allocates nothing.
    for (std::size_t i = 1; i < steps.size(); ++i) {
        const QorBoneRotationStep s = steps[i];
        std::size_t j = i;
        for (; j > 0 && steps[j - 1].angle > s.angle; --j) steps[j] = steps[j - 1];
        steps[j] = s;
    }
    const std::size_t n = steps.size();
    // For sorted angles, the wrapped difference from the previous step is a full turn less the
    // empty arc between them, so the smallest difference marks the step after the widest empty
    // arc. Angles 0.1 and 6.2 give about 6.1 and 0.18, so the mean starts at 6.2.
    float best = TwoPi;
    std::size_t start = n;
    for (std::size_t i = 0; i < n; ++i) {
        const float g = WrapUp(steps[(i + n - 1) % n].angle - steps[i].angle);
        if (g < best) {
            best = g;
            start = i;
        }
    }
    // No difference came out below a full turn, as with a lone infinite angle, whose difference to
    // itself is NaN and fails the comparison. The level then adds nothing.
    if (start == n) {
        steps.clear();
        return 0;
    }
    float mean = steps[start].angle;
    float weight = steps[start].weight;
    // Each step pulls the mean by its share of the weight so far. With 6.2 and 0.1 at weight 0.5
    // each, the second lies about 0.183 ahead and the mean ends near 6.292, just past a full turn,
    // where averaging the plain numbers would give 3.15.
    for (std::size_t k = 1; k < n; ++k) {
        const QorBoneRotationStep& s = steps[(start + k) % n];
        const float d = WrapIntoHalfTurn(s.angle - mean);
        weight += s.weight;
        mean += (s.weight / weight) * d;
    }
    return mean;
}

void QorBoneRotationSolverUtil::Reset(QorBoneRotationSolver& solver) {
    // A list of one already holds the base level alone.
    if (solver.indices.size() != 1) {
        // Levels still open at this point are closed, so a push without its pop does not reach
        // into the next update.
        solver.indices.clear();
        solver.indices.push_back(0);
    }
    solver.nextIndex = 1;
    solver.refusedPushes = 0;
    // Unlike Initialize, this keeps each level's storage for the next update.
    for (QorBoneRotation& level : solver.rotations) level.steps.clear();
}

// ---- Mask and root motion ----

void QorSkeletonMaskUtil::Reset(QorSkeletonMask& mask) {
    // An update starts with full weight and nothing claimed.
    for (float& w : mask.boneWeights) w = 1;
    for (float& a : mask.boneAffections) a = 0;
}

// Lowers each bone's weight by the share claimed and clears the claim for the next round: weight 1
// with affection 0.25 leaves 0.75, and a following affection of 0.5 leaves 0.375. Both lists must
// have one entry per bone.
void QorSkeletonMaskUtil::ApplyOverride(QorSkeletonMask& mask) {
    for (std::size_t i = 0; i < mask.boneWeights.size(); ++i) {
        mask.boneWeights[i] = mask.boneWeights[i] * (1 - mask.boneAffections[i]);
        mask.boneAffections[i] = 0;
    }
}

void QorRootMotionUtil::Initialize(QorRootMotion& rootMotion) {
    // Set here because Reset leaves the flag alone.
    rootMotion.enabled = false;
    Reset(rootMotion);
}

void QorRootMotionUtil::Reset(QorRootMotion& rootMotion) {
    rootMotion.offset = FVector2::zero;
    rootMotion.rootBoneWeight = fix::One;
    rootMotion.rootBoneAffection = fix::Zero;
}

// The same step as the mask's, for the root bone's own weight. The weight has to be worked out
// before the affection is cleared.
void QorRootMotionUtil::ApplyOverride(QorRootMotion& rootMotion) {
    rootMotion.rootBoneWeight = rootMotion.rootBoneWeight * (fix::One - rootMotion.rootBoneAffection);
    rootMotion.rootBoneAffection = fix::Zero;
}

// Replaces the earlier value without adding or clamping; the weight changes at the next
// ApplyOverride.
void QorRootMotionUtil::SetAffection(QorRootMotion& rootMotion, fix affection) {
    rootMotion.rootBoneAffection = affection;
}

// ---- Constraint state ----

void QorIkConstraintUtil::Initialize(QorIkConstraint& constraint, const QorIkConstraintData& data, const QorSkeleton&) {
    constraint.data = &data;
    SetToSetupPose(constraint);
}

// These are copies, so a pose can change them while the shared data stays as read.
void QorIkConstraintUtil::SetToSetupPose(QorIkConstraint& constraint) {
    const QorIkConstraintData& d = *constraint.data;
    constraint.bendDirection = d.bendDirection;
    constraint.compress = d.compress;
    constraint.stretch = d.stretch;
    constraint.mix = d.mix;
    constraint.softness = d.softness;
}

void QorTransformConstraintUtil::Initialize(QorTransformConstraint& constraint, const QorTransformConstraintData& data,
                                            const QorSkeleton&) {
    constraint.data = &data;
    SetToSetupPose(constraint);
}

void QorTransformConstraintUtil::SetToSetupPose(QorTransformConstraint& constraint) {
    const QorTransformConstraintData& d = *constraint.data;
    constraint.rotateMix = d.rotateMix;
    constraint.translateMix = d.translateMix;
    constraint.scaleMix = d.scaleMix;
    constraint.shearMix = d.shearMix;
}

void QorPathConstraintUtil::Initialize(QorPathConstraint& constraint, const QorPathConstraintData& data,
                                       const QorSkeleton&) {
    constraint.data = &data;
    // Each array begins with four zeroed items but a count() of 0, so its first Resize to 1 or
    // more swaps in new storage of exactly that size.
    constraint.spaces = QorResizableArray<float>(4);
    constraint.positions = QorResizableArray<float>(4);
    constraint.world = QorResizableArray<float>(4);
    constraint.curves = QorResizableArray<float>(4);
    constraint.lengths = QorResizableArray<float>(4);
    constraint.segments.fill(0);
    SetToSetupPose(constraint);
}

// The working arrays are left alone, so returning to the setup pose every update does not make the
// path solve allocate again.
void QorPathConstraintUtil::SetToSetupPose(QorPathConstraint& constraint) {
    const QorPathConstraintData& d = *constraint.data;
    constraint.position = d.position;
    constraint.spacing = d.spacing;
    constraint.rotateMix = d.rotateMix;
    constraint.translateMix = d.translateMix;
}

}  // namespace qor
