#include <gtest/gtest.h>

#include "animation/model/qor_animation_chunks.h"
#include "animation/model/qor_animator_logger.h"
#include "animation/model/qor_float_math.h"
#include "animation/model/qor_resizable_array.h"
#include "data/defs/def_type_registry.h"
#include "skeleton_fixture.h"

namespace qor::test {
namespace {

QorCurveKeyframe Key(QorKeyframeCurveType type, std::vector<float2> curve = {}) {
    QorCurveKeyframe k;
    k.curveType = type;
    if (!curve.empty()) k.curve = std::move(curve);
    return k;
}

// Catches an interpolation between the wrong neighbours, a curve that does not end
// at (1, 1) and a stepped key that moves.
TEST(QorCurveKeyframe, CurvePercentEasesThroughTheSampledPoints) {
    const QorCurveKeyframe one = Key(QorKeyframeCurveType::Curve, {{0.5f, 0.8f}});
    const QorCurveKeyframe two = Key(QorKeyframeCurveType::Curve, {{0.25f, 0.5f}, {0.5f, 0.6f}});
    const QorCurveKeyframe linear = Key(QorKeyframeCurveType::None);
    const QorCurveKeyframe stepped = Key(QorKeyframeCurveType::Stepped);
    const struct {
        const QorCurveKeyframe& key;
        float p, expected;
    } cases[] = {
        {one, 0.25f, 0.4f},   {one, 0.5f, 0.8f},  {one, 0.75f, 0.9f},   {one, 1, 1},
        {one, 0, 0},          {two, 0.25f, 0.5f}, {two, 0.375f, 0.55f}, {two, 0.75f, 0.8f},
        {linear, 0.3f, 0.3f}, {stepped, 0, 0},    {stepped, 0.999f, 0}, {stepped, 1, 0},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.key.GetCurvePercent(c.p), c.expected) << c.p;
    EXPECT_EQ(QorCurveKeyframe{}.curve, (std::vector<float2>{{0, 0}, {0, 0}}));
}

// Catches lookups that take the last match, or match the name under any slot.
TEST_F(AnimationAssetTest, LookupsTakeTheFirstMatchAndAttachmentsNeedSlotAndName) {
    auto s = MakeSkeleton();
    s->bones.push_back(s->bones[1]);
    EXPECT_EQ(s->FindBoneIndex("hip"), 1);
    EXPECT_EQ(s->FindBone("hip"), &s->bones[1]);
    EXPECT_EQ(s->FindBoneIndex("tail"), -1);
    EXPECT_EQ(s->FindBone("tail"), nullptr);
    EXPECT_EQ(s->FindSlotIndex("path"), 2);
    EXPECT_EQ(s->FindSkin("alt"), &s->skins[1]);
    EXPECT_EQ(s->FindAnimationIndex("idle"), 1);
    EXPECT_EQ(s->FindAnimation("run"), nullptr);
    EXPECT_EQ(s->FindIkConstraintIndex("armIk"), 0);
    EXPECT_EQ(s->FindTransformConstraint("follow"), &s->transformConstraints[0]);
    EXPECT_EQ(s->FindPathConstraintIndex("spine"), 0);
    EXPECT_EQ(s->FindEvent("hit"), &s->events[0]);
    EXPECT_EQ(s->defaultSkin(), &s->skins[0]);

    const QorSkinData& skin = s->skins[0];
    EXPECT_EQ(skin.FindAttachmentIndex(1, "armw"), 2);
    EXPECT_EQ(skin.FindAttachmentIndex(0, "armw"), -1);
    EXPECT_EQ(skin.FindAttachment(0, "armw"), nullptr);
    EXPECT_EQ(skin.FindAttachment(1, "arm"), skin.slotAttachments[1].slotAttachment.attachment.get());
    EXPECT_EQ(atlas->FindRegion("arm"), atlas->pages[0].regions[1].get());
    EXPECT_EQ(atlas->FindRegion("leg"), nullptr);
    EXPECT_EQ(QorSkeletonUpdateItem(QorSkeletonUpdateItemType::IkConstraint, 2).ToString(), "IkConstraint #2");
}

// Catches counts taken from the wrong array: a weighted mesh counts its bone
// affections, a linked mesh its mesh's, the marker kinds nothing.
TEST_F(AnimationAssetTest, AttachmentCountsFollowTheirKind) {
    auto s = MakeSkeleton();
    const auto count = [&](int skin, int entry) {
        const QorAttachmentData& a = *s->skins[static_cast<std::size_t>(skin)]
                                          .slotAttachments[static_cast<std::size_t>(entry)]
                                          .slotAttachment.attachment;
        return std::pair(a.vertexCount(), a.triangleCount());
    };
    EXPECT_EQ(count(0, 0), std::pair(4, 6));  // region
    EXPECT_EQ(count(0, 1), std::pair(3, 3));  // mesh
    EXPECT_EQ(count(0, 2), std::pair(3, 3));  // weighted mesh: deformLength
    EXPECT_EQ(count(1, 0), std::pair(3, 3));  // linked to the mesh
    EXPECT_EQ(count(0, 3), std::pair(6, 0));  // path
    EXPECT_EQ(count(0, 4), std::pair(0, 0));  // bounding box
    EXPECT_EQ(count(0, 7), std::pair(3, 0));  // weighted path
}

// Catches a sub-object walk that repeats an object or hands out an empty one.
TEST_F(AnimationAssetTest, CollectSubobjectsGivesEachTemplateOnce) {
    auto p = MakePersona();
    auto other = engine::Handle<engine::Object>::Make("smoke");
    auto& frames = p->animations[0].timeline.frames;
    QorPersonaTimeline::VisualEffect smoke;
    smoke.effectTemplate = other;
    frames[1].visualEffects = {frames[0].visualEffects[0], smoke};
    p->animations[1].timeline.frames = {frames[1]};
    const auto found = p->CollectSubobjects();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], spark);
    EXPECT_EQ(found[1], other);
    EXPECT_EQ(p->FindAnimation("idle"), &p->animations[1]);
    EXPECT_EQ(p->FindAnimation("run"), nullptr);
}

// Catches an array that shrinks, over-allocates or loses kept values.
TEST(QorResizableArray, GrowsToTheExactSizeAndNeverShrinks) {
    QorResizableArray<float> a;
    EXPECT_EQ(a.items.size(), 4u);
    EXPECT_EQ(a.count(), 0);
    a.Resize(2)[1] = 7;
    auto& five = a.Resize(5);
    EXPECT_EQ(five.size(), 5u);
    EXPECT_EQ(five[1], 7);
    EXPECT_EQ(five[4], 0);
    EXPECT_EQ(&a.Resize(3), &five);
    EXPECT_EQ(a.Resize(3).size(), 5u);
    EXPECT_EQ(a.count(), 5);
}

// Catches chunk defaults that differ from the described ones and chunk fields the
// tools cannot store.
TEST(AnimationChunks, DefaultsAndTheirStoredForm) {
    QorDefTypeRegistry registry;
    QorRegisterAnimationDefTypes(registry);
    const QorDefTypeEntry* effect = registry.Find("QorSkeletonEffectChunk");
    ASSERT_NE(effect, nullptr);
    auto chunk = std::static_pointer_cast<QorSkeletonEffectChunk>(effect->construct());
    EXPECT_EQ(chunk->outlineColor, FColor(fix::One, fix::One, fix::One, fix::One));
    EXPECT_EQ(chunk->intensity, fix::One);
    EXPECT_FALSE(chunk->enableOutline);
    chunk->socketEffects[std::string("hand")].emplace_back().assetGUID = "abc";
    const auto j = effect->toJson(*chunk);
    auto back = effect->construct();
    effect->fromJson(j, *back, "chunk");
    EXPECT_EQ(effect->toJson(*back), j);

    const QorDefTypeEntry* root = registry.Find("QorRootMotionDataChunk");
    ASSERT_NE(root, nullptr);
    auto motion = std::static_pointer_cast<QorRootMotionDataChunk>(root->construct());
    EXPECT_EQ(motion->duration, fix::Zero);
    motion->frames.push_back(
        {fix::Half, QorRootMotionDataChunk::CurveType::Curve, {FVector2(fix::One, fix::Zero)}, {}});
    const auto jm = root->toJson(*motion);
    EXPECT_EQ(jm["frames"][0]["curveType"], "Curve");
    auto motionBack = root->construct();
    root->fromJson(jm, *motionBack, "chunk");
    EXPECT_EQ(root->toJson(*motionBack), jm);
}

// Catches a build that fuses a*b + c (so float results would differ between
// machines): the library's sum is rounded twice, unlike the fused one.
TEST(FloatReproducibility, MultiplyAddIsNotFused) {
    const float a = 1.0f + 0x1p-12f, b = 1.0f + 0x1p-12f, c = -1.0f;
    const auto product = static_cast<float>(static_cast<double>(a) * static_cast<double>(b));
    const float twice = product + c;
    ASSERT_NE(twice, std::fmaf(a, b, c));
    EXPECT_EQ(QorFloatMulAddProbe(a, b, c), twice);
}

// Catches a logger that drops the subsystem's tags.
TEST(QorAnimatorLogger, CarriesTheAnimatorTags) {
    engine::LogCapture capture;
    QorAnimatorLogger::Error("Cannot find animation '{0}'", "run");
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].message, "Cannot find animation 'run'");
    const auto errors = QorLogger::Errors();
    EXPECT_EQ(errors.byTag.at("Qor"), 1u);
    EXPECT_EQ(errors.byTag.at("Animator"), 1u);
}

}  // namespace
}  // namespace qor::test
