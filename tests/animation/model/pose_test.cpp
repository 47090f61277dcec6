#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "animation/model/qor_float_math.h"
#include "animation/model/qor_skeleton_util.h"
#include "skeleton_fixture.h"

namespace qor::test {
namespace {

constexpr float Q = floatconst::Quarter;

QorBoneData Bone(std::int32_t index, std::int32_t parent, float x, float y, float rotation, float scaleX = 1,
                 float scaleY = 1, QorTransformMode mode = QorTransformMode::Normal) {
    QorBoneData b;
    b.name = "b" + std::to_string(index);
    b.index = index;
    b.parentIndex = parent;
    b.x = x;
    b.y = y;
    b.rotation = rotation;
    b.scaleX = scaleX;
    b.scaleY = scaleY;
    b.transformMode = mode;
    return b;
}

// A skeleton of these bones, updated in list order, with one empty skin.
std::shared_ptr<QorSkeletonData> Bones(std::vector<QorBoneData> bones) {
    auto d = std::make_shared<QorSkeletonData>("bones");
    d->bones = std::move(bones);
    for (std::size_t i = 0; i < d->bones.size(); ++i)
        d->updateItems.emplace_back(QorSkeletonUpdateItemType::Bone, static_cast<std::int32_t>(i));
    d->skins.emplace_back();
    return d;
}

QorSkeleton Pose(std::shared_ptr<const QorSkeletonData> data, float2 scale = {1, 1}) {
    QorSkeleton s;
    QorSkeletonUtil::Reset(s, std::move(data));
    s.scale = scale;
    QorSkeletonUtil::UpdateWorldTransform(s);
    return s;
}

void ExpectAxes(const QorBone& b, float a, float c, float bb, float d, const char* what) {
    EXPECT_NEAR(b.a, a, 1e-6f) << what;
    EXPECT_NEAR(b.c, c, 1e-6f) << what;
    EXPECT_NEAR(b.b, bb, 1e-6f) << what;
    EXPECT_NEAR(b.d, d, 1e-6f) << what;
}

// Catches a root that ignores the skeleton scale, or mirrors only its position.
TEST(QorBoneUtil, RootTakesTheSkeletonScale) {
    const QorSkeleton s = Pose(Bones({Bone(0, -1, 3, 4, 0)}), {-1, 1});
    EXPECT_EQ(s.bones[0].worldX, -3);
    EXPECT_EQ(s.bones[0].worldY, 4);
    ExpectAxes(s.bones[0], -1, 0, 0, 1, "mirrored x axis");
}

// Catches the inherit modes mixing up what they take from the parent.
TEST(QorBoneUtil, TransformModesInheritWhatTheySay) {
    {
        const QorSkeleton s =
            Pose(Bones({Bone(0, -1, 0, 0, Q), Bone(1, 0, 1, 0, 0.3f, 2, 1, QorTransformMode::OnlyTranslation)}));
        const QorBone& child = s.bones[1];
        EXPECT_NEAR(child.worldX, 0, 1e-6f);
        EXPECT_NEAR(child.worldY, 1, 1e-6f);
        EXPECT_EQ(child.a, QorCos(0.3f) * 2);
        EXPECT_EQ(child.c, QorSin(0.3f) * 2);
    }
    {
        const QorSkeleton s =
            Pose(Bones({Bone(0, -1, 0, 0, 0.5f, 2, 2), Bone(1, 0, 0, 0, 0, 1.5f, 1, QorTransformMode::NoScale)}));
        ExpectAxes(s.bones[1], std::cos(0.5f) * 1.5f, std::sin(0.5f) * 1.5f, -std::sin(0.5f), std::cos(0.5f),
                   "NoScale under scale 2");
    }
    {
        const QorSkeleton s =
            Pose(Bones({Bone(0, -1, 0, 0, 0, -1, 1), Bone(1, 0, 0, 0, 0, 1, 1, QorTransformMode::NoScale),
                        Bone(2, 0, 0, 0, 0, 1, 1, QorTransformMode::NoScaleOrReflection)}));
        ExpectAxes(s.bones[1], -1, 0, 0, 1, "NoScale keeps the reflection");
        ExpectAxes(s.bones[2], -1, 0, 0, -1, "NoScaleOrReflection drops it");
    }
    {
        // pa² + pc² = 1e-6: the parent's rotation is taken from its y axis.
        const QorSkeleton s = Pose(Bones(
            {Bone(0, -1, 0, 0, 0, 0.001f, 1), Bone(1, 0, 0, 0, 0.2f, 1, 1, QorTransformMode::NoRotationOrReflection)}));
        ExpectAxes(s.bones[1], 0, std::sin(0.2f), 0, std::cos(0.2f), "NoRotationOrReflection fallback");
    }
    {
        // Normal: the skeleton scale comes through the parent only once.
        const QorSkeleton s = Pose(Bones({Bone(0, -1, 0, 0, 0), Bone(1, 0, 2, 0, 0)}), {2, 3});
        EXPECT_EQ(s.bones[1].worldX, 4);
        ExpectAxes(s.bones[1], 2, 0, 0, 3, "Normal under skeleton scale");
    }
}

// Catches an applied transform that does not invert the world pass: plain values
// come back; a y shear comes back negated with the y scale times its cosine.
TEST(QorBoneUtil, AppliedTransformFromTheWorldMatrix) {
    const struct {
        float rotation, scaleX, scaleY, shearY;
        float expectScaleY, expectShearY;
    } cases[] = {{0.2f, 2, 1.5f, 0.3f, 1.4330047f, -0.3f}, {-0.7f, 0.5f, 3, 0, 3, 0}};
    for (const auto& c : cases) {
        QorBoneData child = Bone(1, 0, 5, -2, c.rotation, c.scaleX, c.scaleY);
        child.shearY = c.shearY;
        QorSkeleton s = Pose(Bones({Bone(0, -1, 0, 0, 0), child}));
        QorBone& b = s.bones[1];
        b.appliedValid = false;
        QorBoneUtil::UpdateAppliedTransform(s, b);
        EXPECT_TRUE(b.appliedValid);
        EXPECT_NEAR(b.appliedX, 5, 1e-5f);
        EXPECT_NEAR(b.appliedY, -2, 1e-5f);
        EXPECT_NEAR(b.appliedRotation, c.rotation, 1e-6f);
        EXPECT_NEAR(b.appliedScaleX, c.scaleX, 1e-6f);
        EXPECT_NEAR(b.appliedScaleY, c.expectScaleY, 1e-6f);
        EXPECT_EQ(b.appliedShearX, 0);
        EXPECT_NEAR(b.appliedShearY, c.expectShearY, 1e-6f);
    }
    // The root reads its matrix directly.
    QorSkeleton s = Pose(Bones({Bone(0, -1, 1, 2, 0.4f, 2, 3)}));
    QorBoneUtil::UpdateAppliedTransform(s, s.bones[0]);
    EXPECT_NEAR(s.bones[0].appliedRotation, 0.4f, 1e-6f);
    EXPECT_NEAR(s.bones[0].appliedScaleY, 3, 1e-6f);
    EXPECT_EQ(s.bones[0].appliedX, 1);
}

// Catches helpers that use the wrong matrix entries.
TEST(QorBoneUtil, VertexAndPointTransforms) {
    const QorSkeleton s = Pose(Bones({Bone(0, -1, 1, 2, Q, 2, 1)}));
    const float3 v = QorBoneUtil::TransformVertex(s.bones[0], {1, 0, 5});
    EXPECT_NEAR(v.x, 1, 1e-6f);
    EXPECT_NEAR(v.y, 4, 1e-6f);
    EXPECT_EQ(v.z, 0);
    float x = 0, y = 0;
    QorBoneUtil::LocalToWorld(s.bones[0], 0, 1, x, y);
    EXPECT_NEAR(x, 0, 1e-6f);
    EXPECT_NEAR(y, 2, 1e-6f);
    EXPECT_NEAR(s.bones[0].worldRotation(), Q, 1e-6f);
    EXPECT_NEAR(s.bones[0].worldScale().x, 2, 1e-6f);
}

class PoseTest : public AnimationAssetTest {};

// Catches a setup pose that keeps animated state: draw order, colours, attachments,
// deforms and constraint values go back to the data; skin bones follow the skin.
TEST_F(PoseTest, SetupPoseRestoresTheData) {
    auto data = MakeSkeleton();
    QorSkeleton s;
    QorSkeletonUtil::Reset(s, data);
    EXPECT_FALSE(s.bones[3].active);  // skin-required, still inactive after the build
    EXPECT_EQ(s.drawOrder, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(s.slots[0].additiveColor, (float4{1, 1, 1, 0}));
    EXPECT_EQ(s.slots[1].additiveColor, (float4{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(s.slots[2].attachment, nullptr);
    EXPECT_EQ(s.slots[1].attachment, data->skins[0].slotAttachments[1].slotAttachment.attachment.get());
    EXPECT_EQ(s.mask.boneWeights, std::vector<float>(4, 0.0f));
    EXPECT_EQ(s.rootMotion.rootBoneWeight, fix::One);
    EXPECT_FALSE(s.rootMotion.enabled);
    EXPECT_EQ(s.ikConstraints[0].mix, 0.9f);
    EXPECT_EQ(s.pathConstraints[0].position, 0.5f);

    s.drawOrder = {2, 0, 1};
    s.slots[0].multiplyColor = {0, 0, 0, 0};
    s.slots[1].attachment = nullptr;
    s.slots[1].deform.assign(3, float3{1, 1, 1});
    s.bones[1].rotation = 2;
    s.ikConstraints[0].mix = 0;
    s.transformConstraints[0].shearMix = 9;
    s.pathConstraints[0].spacing = 9;
    s.currentSkin = &data->skins[1];
    QorSkeletonUtil::SetToSetupPose(s);
    EXPECT_EQ(s.drawOrder, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(s.slots[0].multiplyColor, data->slots[0].multiplyColor);
    EXPECT_NE(s.slots[1].attachment, nullptr);
    EXPECT_TRUE(s.slots[1].deform.empty());
    EXPECT_EQ(s.bones[1].rotation, 0.1f);
    EXPECT_EQ(s.ikConstraints[0].mix, 0.9f);
    EXPECT_EQ(s.transformConstraints[0].shearMix, 0);
    EXPECT_EQ(s.pathConstraints[0].spacing, 1);
    EXPECT_TRUE(s.bones[3].active);
    EXPECT_TRUE(s.bones[2].active);
}

// Catches attachment lookups that skip the current skin, or hand out a linked mesh
// of the current skin instead of its mesh.
TEST_F(PoseTest, FindAttachmentPrefersTheCurrentSkin) {
    auto data = MakeSkeleton();
    QorSkeleton s;
    QorSkeletonUtil::Reset(s, data);
    const QorAttachmentData* mesh = data->skins[0].slotAttachments[1].slotAttachment.attachment.get();
    s.currentSkin = &data->skins[1];
    EXPECT_EQ(QorSkeletonUtil::FindAttachment(s, 1, "arm"), mesh);
    EXPECT_EQ(QorSkeletonUtil::FindAttachment(s, 0, "body"), data->skins[0].FindAttachment(0, "body"));
    EXPECT_EQ(QorSkeletonUtil::FindAttachment(s, 0, "arm"), nullptr);
    // A linked mesh found only in the default skin comes back as it is.
    auto linked = data->skins[1].slotAttachments[0];
    linked.name = "armLinked";
    data->skins[0].slotAttachments.push_back(linked);
    s.currentSkin = &data->skins[0];
    EXPECT_EQ(QorSkeletonUtil::FindAttachment(s, 1, "armLinked"), mesh);
    s.currentSkin = &data->skins[1];
    EXPECT_EQ(QorSkeletonUtil::FindAttachment(s, 1, "armLinked"), linked.slotAttachment.attachment.get());
    QorSlotUtil::SetAttachment(s.slots[0], s, "body");
    EXPECT_EQ(s.slots[0].attachment, data->skins[0].FindAttachment(0, "body"));
    QorSlotUtil::SetAttachment(s.slots[0], s, -1);
    EXPECT_EQ(s.slots[0].attachment, nullptr);
}

// Catches pass order changes and a build whose float arithmetic differs (fused
// multiply-add, other trigonometry): the world values of the fixture are pinned
// bit for bit, the same in every build type.
TEST_F(PoseTest, FixturePoseBitsArePinned) {
    QorSkeleton s;
    QorSkeletonUtil::Reset(s, MakeSkeleton());
    s.scale = {-1.5f, 0.75f};
    QorSkeletonUtil::SetToSetupPose(s);
    s.bones[1].rotation = 2.5f;
    s.bones[3].shearY = 0.4f;
    QorSkeletonUtil::UpdateWorldTransform(s);
    std::uint64_t hash = 14695981039346656037ull;
    std::string bits;
    for (const QorBone& b : s.bones) {
        for (float f : {b.a, b.b, b.c, b.d, b.worldX, b.worldY}) {
            const auto u = std::bit_cast<std::uint32_t>(f);
            bits += std::to_string(u) + " ";
            for (int i = 0; i < 4; ++i) hash = (hash ^ ((u >> (8 * i)) & 0xFF)) * 1099511628211ull;
        }
    }
    EXPECT_EQ(hash, 10317800727359674261u) << bits;
}

// Catches a pose built for no data that drivers would trip over.
TEST(QorSkeletonUtil, NoDataGivesAnEmptyPose) {
    QorSkeleton s;
    QorSkeletonUtil::Reset(s, nullptr);
    QorSkeletonUtil::SetToSetupPose(s);
    QorSkeletonUtil::ResolveBoneRotations(s);
    QorSkeletonUtil::UpdateWorldTransform(s);
    EXPECT_EQ(s.data, nullptr);
    EXPECT_TRUE(s.bones.empty());
    EXPECT_EQ(QorSkeletonUtil::FindAttachment(s, 0, "x"), nullptr);
}

}  // namespace
}  // namespace qor::test
