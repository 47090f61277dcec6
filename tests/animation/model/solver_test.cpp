#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "animation/model/qor_float_math.h"
#include "animation/model/qor_skeleton_util.h"
#include "platform/engine/base/engine_log.h"

namespace qor::test {
namespace {

using floatconst::Pi;
using floatconst::TwoPi;

float Resolve(std::vector<QorBoneRotationStep> steps) {
    QorBoneRotation level{std::move(steps)};
    return QorBoneRotationSolverUtil::ResolveRotation(level);
}

// Distance on the circle.
float AngleGap(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), TwoPi);
    return std::min(d, TwoPi - d);
}

// Catches a plain (not wrap-aware) mean, a missing or doubled filler step and a
// start index that crosses the largest gap.
TEST(QorBoneRotationSolverUtil, ResolveIsAWrapAwareWeightedMean) {
    EXPECT_FLOAT_EQ(Resolve({{0.7f, 1}}), 0.7f);
    EXPECT_FLOAT_EQ(Resolve({{1, 0.5f}}), 0.5f);
    EXPECT_EQ(Resolve({}), 0);
    EXPECT_FLOAT_EQ(Resolve({{0.2f, 0.5f}, {0.6f, 0.5f}}), 0.4f);
    EXPECT_FLOAT_EQ(Resolve({{0.2f, 1}, {0.6f, 1}}), 0.4f);  // no filler past weight 1
    const float nearZero = Resolve({{0.05f, 0.5f}, {TwoPi - 0.05f, 0.5f}});
    EXPECT_LT(AngleGap(nearZero, 0), 1e-5f) << nearZero;
    const float nearPi = Resolve({{Pi - 0.1f, 0.5f}, {-Pi + 0.1f, 0.5f}});
    EXPECT_LT(AngleGap(nearPi, Pi), 1e-5f) << nearPi;
    // A huge angle from a damaged rig ends the solve instead of looping.
    EXPECT_TRUE(std::isfinite(Resolve({{1e30f, 0.5f}, {-1e30f, 0.5f}})));

    QorBoneRotation covered{{{0.3f, 0.6f}, {0.5f, 0.6f}}};
    QorBoneRotationSolverUtil::ResolveRotation(covered);
    EXPECT_EQ(covered.steps.size(), 2u);
    QorBoneRotation partial{{{0.3f, 0.6f}}};
    QorBoneRotationSolverUtil::ResolveRotation(partial);
    EXPECT_EQ(partial.steps.size(), 2u);
}

// Catches levels resolved in the wrong place, a solver that keeps steps across
// updates, and a sixth push that writes past the levels.
TEST(QorBoneRotationSolverUtil, LevelsAddUpAndASixthPushIsRefused) {
    QorBoneRotationSolver solver;
    QorBoneRotationSolverUtil::Initialize(solver);
    QorBone bone;
    bone.rotation = 0.25f;
    QorBoneRotationSolverUtil::Resolve(solver, bone);
    EXPECT_EQ(bone.rotation, 0.25f);  // nothing pushed anywhere
    QorBoneRotationSolverUtil::Reset(solver);

    QorBoneRotationSolverUtil::AddRotationStep(solver, 1, 1);
    EXPECT_TRUE(QorBoneRotationSolverUtil::PushRotation(solver));
    QorBoneRotationSolverUtil::AddRotationStep(solver, 0.5f, 1);
    QorBoneRotationSolverUtil::PopRotation(solver);
    QorBoneRotationSolverUtil::AddRotationStep(solver, 1, 1);  // back on the base level
    bone.rotation = 0;
    QorBoneRotationSolverUtil::Resolve(solver, bone);
    EXPECT_FLOAT_EQ(bone.rotation, 1.5f);
    QorBoneRotationSolverUtil::Reset(solver);
    EXPECT_EQ(solver.indices, std::vector<std::int32_t>{0});
    EXPECT_EQ(solver.nextIndex, 1);
    for (const auto& level : solver.rotations) EXPECT_TRUE(level.steps.empty());

    for (int i = 0; i < 5; ++i) EXPECT_TRUE(QorBoneRotationSolverUtil::PushRotation(solver));
    EXPECT_FALSE(QorBoneRotationSolverUtil::PushRotation(solver));
    QorBoneRotationSolverUtil::AddRotationStep(solver, 0.1f, 1);  // goes to level 5
    EXPECT_EQ(solver.rotations[5].steps.size(), 1u);
    QorBoneRotationSolverUtil::PopRotation(solver);  // absorbed
    EXPECT_EQ(solver.indices.back(), 5);
    QorBoneRotationSolverUtil::PopRotation(solver);
    EXPECT_EQ(solver.indices.back(), 4);
    for (int i = 0; i < 6; ++i) QorBoneRotationSolverUtil::PopRotation(solver);
    EXPECT_EQ(solver.indices, std::vector<std::int32_t>{0});  // the base level stays
}

// Catches the pose's resolve, which takes levels of one step a short way,
// differing from the solver's own: one full or heavier step, a lighter one that
// gets its filler, and angles with no gap to themselves (infinite, not a number).
TEST(QorSkeletonUtil, ResolveBoneRotationsMatchesTheSolverBitForBit) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<QorBoneRotationStep> steps = {{0.7f, 1},    {-0.0f, 1}, {-2.5f, 1.5f}, {0.7f, 0.99995f},
                                                    {0.7f, 0.5f}, {inf, 1},   {-inf, 1},     {nan, 1},
                                                    {1e30f, 1},   {0.3f, nan}};
    auto data = std::make_shared<QorSkeletonData>("steps");
    data->bones.resize(steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) data->bones[i].index = static_cast<std::int32_t>(i);
    data->skins.emplace_back();
    QorSkeleton s;
    QorSkeletonUtil::Reset(s, data);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        s.bones[i].rotation = i % 2 == 0 ? -0.0f : 0.25f;
        QorBoneRotationSolverUtil::AddRotationStep(s.boneRotationSolvers[i], steps[i].angle, steps[i].weight);
    }
    std::vector<QorBone> expected = s.bones;
    std::vector<QorBoneRotationSolver> solvers = s.boneRotationSolvers;
    for (std::size_t i = 0; i < steps.size(); ++i) QorBoneRotationSolverUtil::Resolve(solvers[i], expected[i]);
    QorSkeletonUtil::ResolveBoneRotations(s);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(s.bones[i].rotation), std::bit_cast<std::uint32_t>(expected[i].rotation))
            << "step " << i << ": " << s.bones[i].rotation << " vs " << expected[i].rotation;
        for (const auto& level : s.boneRotationSolvers[i].rotations) EXPECT_TRUE(level.steps.empty());
    }
}

// Catches an overflow that is logged for every bone or every update.
TEST(QorSkeletonUtil, ASixthPushIsLoggedOncePerPose) {
    auto data = std::make_shared<QorSkeletonData>("pushy");
    data->bones.resize(3);
    for (std::int32_t i = 0; i < 3; ++i) data->bones[static_cast<std::size_t>(i)].index = i;
    data->skins.emplace_back();
    QorSkeleton s;
    QorSkeletonUtil::Reset(s, data);
    engine::LogCapture capture;
    for (int update = 0; update < 2; ++update) {
        for (int i = 0; i < 7; ++i) QorSkeletonUtil::PushRotations(s);
        for (int i = 0; i < 7; ++i) QorSkeletonUtil::PopRotations(s);
        QorSkeletonUtil::ResolveBoneRotations(s);
    }
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error), 1u);
    for (const auto& solver : s.boneRotationSolvers) EXPECT_EQ(solver.indices, std::vector<std::int32_t>{0});
}

// Catches an override that scales the wrong bones or leaves affections behind.
TEST(QorSkeletonMaskUtil, OverrideKeepsWhatTheAffectionLeaves) {
    QorSkeletonMask mask{{0, 0, 0}, {5, 5, 5}};
    QorSkeletonMaskUtil::Reset(mask);
    EXPECT_EQ(mask.boneWeights, (std::vector<float>{1, 1, 1}));
    EXPECT_EQ(mask.boneAffections, (std::vector<float>{0, 0, 0}));
    mask.boneAffections[1] = 0.25f;
    mask.boneWeights[2] = 0.5f;
    QorSkeletonMaskUtil::ApplyOverride(mask);
    EXPECT_EQ(mask.boneWeights, (std::vector<float>{1, 0.75f, 0.5f}));
    EXPECT_EQ(mask.boneAffections, (std::vector<float>{0, 0, 0}));

    QorRootMotion root;
    QorRootMotionUtil::Initialize(root);
    root.enabled = true;
    QorRootMotionUtil::SetAffection(root, fix::Half);
    QorRootMotionUtil::ApplyOverride(root);
    EXPECT_EQ(root.rootBoneWeight, fix::Half);
    EXPECT_EQ(root.rootBoneAffection, fix::Zero);
    QorRootMotionUtil::Reset(root);
    EXPECT_TRUE(root.enabled);
    EXPECT_EQ(root.rootBoneWeight, fix::One);
}

}  // namespace
}  // namespace qor::test
