/*
 * Poses small skeletons built in code and compares the result with numbers worked out by hand, for
 * IK, transform and path constraints and for the transform-constraint timeline. A Rig collects
 * bones and constraints in one shared QorSkeletonData, and each call that adds one also appends an
 * update item, so the order of calls is the order of solving. Tests therefore add the root first,
 * then the other bones and the target, then the constraint, and set its options through the
 * returned reference before Pose() builds a skeleton and solves it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "animation/model/qor_float_math.h"
#include "animation/model/qor_skeleton_util.h"
#include "animation/model/qor_timeline_util.h"

namespace qor::test {
namespace {

using floatconst::Pi;
using T = QorSkeletonUpdateItemType;

// A rig built in code: bones in update order, then the constraints in the order added.
struct Rig {
    std::shared_ptr<QorSkeletonData> d = std::make_shared<QorSkeletonData>("rig");
    // Path() stores its attachment in skins[0], so one skin must exist from the start.
    Rig() { d->skins.emplace_back(); }

    // The parent has to be added before its children, since bones are updated in list order; -1
    // marks the root. Rotations are in radians. The returned index is the bone's place in the list
    // and is what constraints take.
    std::int32_t Bone(std::int32_t parent, float x, float y, float rotation = 0, float length = 10, float scaleX = 1,
                      float scaleY = 1) {
        QorBoneData b;
        b.index = static_cast<std::int32_t>(d->bones.size());
        b.name = "b" + std::to_string(b.index);
        b.parentIndex = parent;
        b.x = x;
        b.y = y;
        b.rotation = rotation;
        b.length = length;
        b.scaleX = scaleX;
        b.scaleY = scaleY;
        d->bones.push_back(b);
        d->updateItems.emplace_back(T::Bone, b.index);
        return b.index;
    }
    // Set options through the returned reference before adding another constraint of the same
    // kind, as growing the list may move its elements.
    QorIkConstraintData& Ik(std::vector<std::int32_t> bones, std::int32_t target) {
        QorIkConstraintData& c = d->ikConstraints.emplace_back();
        c.boneIndices = std::move(bones);
        c.targetBoneIndex = target;
        d->updateItems.emplace_back(T::IkConstraint, static_cast<std::int32_t>(d->ikConstraints.size() - 1));
        return c;
    }
    QorTransformConstraintData& Transform(std::vector<std::int32_t> bones, std::int32_t target) {
        QorTransformConstraintData& c = d->transformConstraints.emplace_back();
        c.boneIndices = std::move(bones);
        c.targetBoneIndex = target;
        // Rotation is fully mixed by default here; a test that looks at scale alone has to set
        // this back to 0.
        c.rotateMix = 1;
        d->updateItems.emplace_back(T::TransformConstraint,
                                    static_cast<std::int32_t>(d->transformConstraints.size() - 1));
        return c;
    }
    // A path on a slot of the root, anchors given as (in, anchor, out) points.
    QorPathConstraintData& Path(std::vector<std::int32_t> bones, std::vector<float3> vertices,
                                std::vector<float> lengths, bool closed, bool constantSpeed) {
        auto path = std::make_shared<QorUnweightedPathAttachmentData>("path");
        path->vertices = std::move(vertices);
        // Two floats, x and y, for each vertex: the six points of a path with two anchors give 12.
        path->worldVerticesLength = static_cast<std::int32_t>(path->vertices.size() * 2);
        path->lengths = std::move(lengths);
        path->closed = closed;
        path->constantSpeed = constantSpeed;
        // The slot, the attachment and the constraint are all tied together by a fixed index 0,
        // here and below, so a rig can hold one path.
        d->skins[0].slotAttachments.push_back({"path", {0, path}});
        QorSlotData slot;
        slot.name = "path";
        slot.attachmentIndex = 0;
        d->slots.push_back(slot);
        QorPathConstraintData& c = d->pathConstraints.emplace_back();
        c.boneIndices = std::move(bones);
        c.targetSlotIndex = 0;
        c.rotateMix = 1;
        c.translateMix = 1;
        d->updateItems.emplace_back(T::PathConstraint, 0);
        return c;
    }
    // Returns a new skeleton on each call, reset from the shared data with its constraints already
    // solved.
    QorSkeleton Pose() const {
        QorSkeleton s;
        QorSkeletonUtil::Reset(s, d);
        return s;
    }
};

// The bone's origin plus its length along its world x axis (a, c). Scale is already part of a and
// c, so the setup length is the right factor: an origin at (10, 0) with axis (0, 1) and length 10
// gives (10, 10).
float2 Tip(const QorBone& b) { return {b.worldX + b.a * b.data->length, b.worldY + b.c * b.data->length}; }

// Catches a one-bone solve that aims wrongly or scales the wrong axes.
TEST(QorIkConstraintUtil, OneBoneCompressAndStretch) {
    // The scale is target distance over bone length: 5 / 10 gives 0.5 with compress, 20 / 10 gives
    // 2 with stretch, and uniform carries the factor to y. A bone of length 0 has no such ratio
    // and keeps scale 1. Stretch alone does not shorten for a near target. The last row has no
    // scaling and turns the bone right round to Pi.
    const struct {
        float targetX, targetY;
        bool compress, stretch, uniform;
        float length;
        float expectScaleX, expectScaleY, expectAngle;
    } cases[] = {
        {5, 0, true, false, false, 10, 0.5f, 1, 0},    {5, 0, true, false, true, 10, 0.5f, 0.5f, 0},
        {0, 20, false, true, false, 10, 2, 1, Pi / 2}, {0, 20, false, true, false, 0, 1, 1, Pi / 2},
        {5, 0, false, true, false, 10, 1, 1, 0},       {-5, 0, false, false, false, 10, 1, 1, Pi},
    };
    for (const auto& c : cases) {
        Rig rig;
        rig.Bone(-1, 0, 0);
        // The setup rotation of 0.3 matches none of the expected angles, so a solve that does
        // nothing fails each row.
        const std::int32_t bone = rig.Bone(0, 0, 0, 0.3f, c.length);
        const std::int32_t target = rig.Bone(0, c.targetX, c.targetY);
        auto& ik = rig.Ik({bone}, target);
        ik.compress = c.compress;
        ik.stretch = c.stretch;
        ik.uniform = c.uniform;
        QorSkeleton s = rig.Pose();
        const QorBone& b = s.bones[1];
        EXPECT_NEAR(b.appliedScaleX, c.expectScaleX, 1e-5f) << c.targetX << "," << c.targetY;
        EXPECT_NEAR(b.appliedScaleY, c.expectScaleY, 1e-5f) << c.targetX << "," << c.targetY;
        // The absolute value is taken because aiming at (-5, 0) may come out as Pi or -Pi, which
        // are the same direction.
        EXPECT_NEAR(std::fabs(b.worldRotation()), c.expectAngle, 1e-5f) << c.targetX << "," << c.targetY;
    }
    // Mix 0 keeps the applied transform.
    Rig rig;
    rig.Bone(-1, 0, 0);
    rig.Bone(0, 0, 0, 0.3f);
    rig.Bone(0, 0, 5);
    // A full solve would turn the bone to Pi / 2 toward (0, 5), so keeping 0.3 shows that the mix
    // is respected.
    rig.Ik({1}, 2).mix = 0;
    EXPECT_NEAR(rig.Pose().bones[1].worldRotation(), 0.3f, 1e-6f);
}

// Catches a two-bone solve that misses a reachable target, bends to the wrong
// side, ignores stretch or softness, or breaks under a non-uniform parent.
TEST(QorIkConstraintUtil, TwoBoneChains) {
    // Bone 1 starts at the origin, bone 2 is its child at its tip (10, 0), and bone 3 is the
    // target. Both have length 10, so the reach is 20. The y scale goes on bone 1, the parent
    // within the chain.
    const auto chain = [](float tx, float ty, std::int32_t bend, bool stretch, float softness, float parentScaleY) {
        Rig rig;
        rig.Bone(-1, 0, 0);
        rig.Bone(0, 0, 0, 0, 10, 1, parentScaleY);
        rig.Bone(1, 10, 0);
        rig.Bone(0, tx, ty);
        auto& ik = rig.Ik({1, 2}, 3);
        ik.bendDirection = bend;
        ik.stretch = stretch;
        ik.softness = softness;
        return rig.Pose();
    };
    // The target is about 14.14 away, within reach, so both bend directions must put the tip on it
    // and differ in the elbow alone.
    for (std::int32_t bend : {1, -1}) {
        const QorSkeleton s = chain(10, 10, bend, false, 0, 1);
        const float2 tip = Tip(s.bones[2]);
        EXPECT_NEAR(tip.x, 10, 1e-3f) << bend;
        EXPECT_NEAR(tip.y, 10, 1e-3f) << bend;
        // The elbow is at (10, 0) or (0, 10), one per bend direction.
        EXPECT_NEAR(s.bones[2].worldX, bend > 0 ? 10 : 0, 1e-3f) << bend;
    }
    // The target at 30 is 1.5 times the reach of 20. Scaling the first bone by 1.5 moves the elbow
    // from 10 to 15.
    const QorSkeleton far = chain(30, 0, 1, true, 0, 1);
    EXPECT_NEAR(far.bones[1].appliedScaleX, 1.5f, 1e-5f);
    EXPECT_NEAR(far.bones[2].worldX, 15, 1e-4f);
    // Without stretch the arm lies straight toward the target and its tip ends at the full reach
    // of 20.
    const QorSkeleton unstretched = chain(30, 0, 1, false, 0, 1);
    EXPECT_NEAR(unstretched.bones[1].appliedScaleX, 1, 1e-6f);
    EXPECT_NEAR(Tip(unstretched.bones[2]).x, 20, 1e-4f);

    // 19.9 is just inside the reach, so a hard solve still gets there. Softness slows the arm down
    // before it is fully straight, which must leave the tip more than 0.1 short.
    const float hard = Tip(chain(19.9f, 0, 1, false, 0, 1).bones[2]).x;
    const float soft = Tip(chain(19.9f, 0, 1, false, 2, 1).bones[2]).x;
    EXPECT_NEAR(hard, 19.9f, 1e-3f);
    EXPECT_LT(soft, hard - 0.1f);

    // With a y scale of 2 on the first bone the elbow has no simple position to compare with. The
    // checks ask for a finite result and for a rotation that has left its setup value of 0.
    const QorSkeleton skewed = chain(8, 12, 1, false, 0, 2);
    EXPECT_TRUE(std::isfinite(skewed.bones[2].a));
    EXPECT_NE(skewed.bones[1].appliedRotation, 0);
}

// Catches local modes that turn the long way or divide a zero scale, and world
// modes that ignore a reflected target or forget to mark the bone.
TEST(QorTransformConstraintUtil, LocalAndWorldModes) {
    {
        Rig rig;
        rig.Bone(-1, 0, 0);
        // From -Pi + 0.1 to Pi - 0.1 the plain difference is 2 Pi - 0.2, while the short way is
        // -0.2, giving -Pi - 0.1. The result is not wrapped back into range. The x scale of 0 must
        // stay 0 even with a full scale mix.
        rig.Bone(0, 0, 0, -Pi + 0.1f, 10, 0, 1);
        rig.Bone(0, 0, 0, Pi - 0.1f);
        auto& t = rig.Transform({1}, 2);
        t.local = true;
        t.scaleMix = 1;
        const QorSkeleton s = rig.Pose();
        EXPECT_NEAR(s.bones[1].appliedRotation, -Pi - 0.1f, 1e-5f);
        EXPECT_EQ(s.bones[1].appliedScaleX, 0);
    }
    // The absolute local scale is the mixed scale itself: scale 2 toward 3 gives 3
    // with mix 1 (not the ratio 1.5), 2.5 with mix 0.5, and the offset adds to it.
    const struct { float mix, offset, expected; } scales[] = {{1, 0, 3}, {0.5f, 0, 2.5f}, {1, 0.5f, 3.5f}, {0, 0, 2}};
    for (const auto& c : scales) {
        Rig rig;
        rig.Bone(-1, 0, 0);
        rig.Bone(0, 0, 0, 0, 10, 2, 2);
        rig.Bone(0, 0, 0, 0, 10, 3, 3);
        auto& t = rig.Transform({1}, 2);
        t.local = true;
        // Rotation is switched off so that, under an unscaled root, the matrix entry `a` equals
        // the applied x scale and can be checked against the same number.
        t.rotateMix = 0;
        t.scaleMix = c.mix;
        // The offset goes on x alone, so y shows the plain mix: 2 + 0.5 * (3 - 2) = 2.5 for mix
        // 0.5.
        t.offsetScaleX = c.offset;
        const QorSkeleton s = rig.Pose();
        EXPECT_FLOAT_EQ(s.bones[1].appliedScaleX, c.expected) << c.mix << " " << c.offset;
        EXPECT_FLOAT_EQ(s.bones[1].a, c.expected) << c.mix << " " << c.offset;
        EXPECT_FLOAT_EQ(s.bones[1].appliedScaleY, c.mix == 0 ? 2.0f : 2 + c.mix) << c.mix;
    }
    for (float targetScaleX : {1.0f, -1.0f}) {
        Rig rig;
        rig.Bone(-1, 0, 0);
        rig.Bone(0, 0, 0);
        rig.Bone(0, 0, 0, 0, 10, targetScaleX, 1);
        // With x scale -1 the target's x axis points to Pi and its axes are mirrored, so the
        // offset has to turn the other way: Pi - 0.5, not Pi + 0.5.
        rig.Transform({1}, 2).offsetRotation = 0.5f;
        const QorSkeleton s = rig.Pose();
        EXPECT_NEAR(s.bones[1].worldRotation(), targetScaleX > 0 ? 0.5f : Pi - 0.5f, 1e-5f) << targetScaleX;
        // World mode changes the world transform directly, so the applied local values no longer
        // describe the bone and must be marked as out of date.
        EXPECT_FALSE(s.bones[1].appliedValid);
    }
    Rig idle;
    idle.Bone(-1, 0, 0);
    idle.Bone(0, 1, 2, 0.4f);
    idle.Bone(0, 5, 5, 1);
    // With no mix at work the constraint must leave the bone alone: its applied values stay valid
    // and its rotation stays 0.4.
    idle.Transform({1}, 2).rotateMix = 0;
    const QorSkeleton s = idle.Pose();
    EXPECT_TRUE(s.bones[1].appliedValid);
    EXPECT_NEAR(s.bones[1].worldRotation(), 0.4f, 1e-6f);
}

// Catches a transform-constraint timeline that forms value * (m * w): the Part's
// value * m * w rounds differently for these keys, mask weights and pass weights.
TEST(QorTransformConstraintUtil, TimelineMixesAreValueTimesMaskTimesWeight) {
    Rig rig;
    rig.Bone(-1, 0, 0);
    rig.Bone(0, 0, 0);
    rig.Bone(0, 5, 5);
    rig.Transform({1}, 2);
    const struct { float value, m, w; } cases[] = {{0.1f, 0.3f, 0.7f}, {0.1f, 0.1f, 0.9f}, {0.1f, 0.1f, 0.45f}};
    for (const auto& c : cases) {
        // C++ multiplies from left to right, so the first product is (value * m) * w. If a row
        // gave the same float for both groupings it would prove nothing, hence the ASSERT.
        ASSERT_NE(c.value * c.m * c.w, c.value * (c.m * c.w)) << "the case must tell the orders apart";
        QorSkeleton s = rig.Pose();
        // The mask weight is set on bone 2, the constraint's target, not on bone 1, which it
        // moves. The timeline takes its weight from the target's entry.
        s.mask.boneWeights[2] = c.m;
        QorTransformConstraintTimeline t;
        QorTransformConstraintTimeline::Keyframe k;
        // One key with the same value in all four mixes, sampled at time 0, so a single expected
        // number serves them all.
        k.rotateMix = k.translateMix = k.scaleMix = k.shearMix = c.value;
        t.frames.push_back(k);
        QorTimelineUtil::UpdateTransformConstraint(t, s, 0, c.w);
        const QorTransformConstraint& tc = s.transformConstraints[0];
        const float expected = c.value * c.m * c.w;
        // Exact equality is intended: the two groupings differ by rounding alone, which a
        // tolerance would hide.
        EXPECT_EQ(tc.rotateMix, expected) << c.m << " " << c.w;
        EXPECT_EQ(tc.translateMix, expected);
        EXPECT_EQ(tc.scaleMix, expected);
        EXPECT_EQ(tc.shearMix, expected);
    }
}

// A straight open path from (0, 0) to (30, 0) whose control points sit at 1 and 29.
std::vector<float3> Straight() { return {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {29, 0, 0}, {30, 0, 0}, {31, 0, 0}}; }

// Catches points off the path placed on the wrong line, a closed path that does not
// wrap, chains that do not follow, and arc length confused with the curve parameter.
TEST(QorPathConstraintUtil, BonesAlongThePath) {
    {
        Rig rig;
        rig.Bone(-1, 0, 0);
        rig.Bone(0, 0, 0);
        // Position -5 lies before the start of an open path, so the point goes back along the
        // starting tangent. That runs from (0, 0) toward the control point (1, 1), at 45 degrees,
        // so each coordinate is -5 / sqrt(2). The bone still faces forward, at Pi / 4.
        rig.Path({1}, {{-1, 0, 0}, {0, 0, 0}, {1, 1, 0}, {9, 0, 0}, {10, 0, 0}, {11, 0, 0}}, {12}, false, false)
            .position = -5;
        const QorSkeleton s = rig.Pose();
        EXPECT_NEAR(s.bones[1].worldX, -5 / std::sqrt(2.0f), 1e-4f);
        EXPECT_NEAR(s.bones[1].worldY, -5 / std::sqrt(2.0f), 1e-4f);
        EXPECT_NEAR(s.bones[1].worldRotation(), Pi / 4, 1e-5f);
        EXPECT_FALSE(s.bones[1].appliedValid);
    }
    {
        const auto at = [](float position) {
            Rig rig;
            rig.Bone(-1, 0, 0);
            rig.Bone(0, 0, 0);
            // The lengths are running totals: 15 at the end of the first curve and 30 once the
            // second has closed the loop.
            rig.Path({1}, {{0, -5, 0}, {0, 0, 0}, {0, 5, 0}, {10, 5, 0}, {10, 0, 0}, {10, -5, 0}}, {15, 30}, true,
                     false)
                .position = position;
            const QorSkeleton s = rig.Pose();
            return float2{s.bones[1].worldX, s.bones[1].worldY};
        };
        // 37 is one full turn of 30 plus 7, so both positions must give the same point.
        const float2 once = at(7), wrapped = at(37);
        EXPECT_NEAR(once.x, wrapped.x, 1e-3f);
        EXPECT_NEAR(once.y, wrapped.y, 1e-3f);
    }
    for (QorRotateMode mode : {QorRotateMode::Chain, QorRotateMode::ChainScale}) {
        Rig rig;
        rig.Bone(-1, 0, 0);
        // The bones are siblings that start off the path, at y 3 and turned by 0.3. Bone 2 does
        // not inherit from bone 1, so the constraint alone can line them up.
        rig.Bone(0, 0, 3, 0.3f, 5);
        rig.Bone(0, 0, 3, 0.3f, 5);
        auto& p = rig.Path({1, 2}, Straight(), {30}, false, true);
        p.rotateMode = mode;
        p.spacingMode = QorSpacingMode::Fixed;
        p.spacing = 8;
        const QorSkeleton s = rig.Pose();
        EXPECT_NEAR(s.bones[1].worldX, 0, 1e-3f);
        // Chain puts the next bone at the previous one's tip; ChainScale stretches to it.
        EXPECT_NEAR(s.bones[2].worldX, mode == QorRotateMode::Chain ? 5 : 8, 0.1f);
        EXPECT_NEAR(s.bones[2].worldY, 0, 1e-3f);
        EXPECT_NEAR(s.bones[1].worldRotation(), 0, 1e-4f);
        // Spacing 8 over length 5 gives a scale of 1.6, which brings the first bone's tip to the
        // next point at 8. Chain keeps scale 1, so the next bone sits at 5.
        EXPECT_NEAR(s.bones[1].worldScale().x, mode == QorRotateMode::ChainScale ? 1.6f : 1, 0.02f);
    }
    const auto along = [](bool constantSpeed) {
        Rig rig;
        rig.Bone(-1, 0, 0);
        rig.Bone(0, 0, 0);
        rig.Path({1}, Straight(), {30}, false, constantSpeed).position = 10;
        return rig.Pose().bones[1].worldX;
    };
    EXPECT_NEAR(along(true), 10, 0.3f);   // equal arc lengths
    // Without constant speed, 10 of 30 is used as t = 1/3. The cubic with x values 0, 1, 29, 30
    // gives 4/9 + 58/9 + 10/9 = 8 there, well away from the 10 expected by distance.
    EXPECT_NEAR(along(false), 8, 1e-3f);  // the curve parameter at 1/3
}

}  // namespace
}  // namespace qor::test
