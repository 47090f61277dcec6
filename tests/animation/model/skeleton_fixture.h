/*
 * Gives tests a ready-made data model and swaps the process of resolving names over to an
 * in-memory store while each test runs. SetUp creates the named engine objects first and the atlas
 * after them, since the atlas pages hold the material; MakeSkeleton then links to that atlas and
 * MakePersona to the effect and sound handles. Much of the data refers to other data by list
 * position, so the order of bones, slots, skins, attachments and animations is part of what tests
 * rely on. Three free helpers locate golden files and read them as raw bytes.
 */
#pragma once
// A small hand-built skeleton with every attachment kind, every timeline kind and
// one constraint of each kind, its atlas and a persona, with the engine objects
// they name held in memory resources for the time of a test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "animation/model/qor_animation_asset_format.h"
#include "animation/model/qor_persona_data.h"
#include "animation/model/qor_skeleton_data.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/core/sound_event.h"
#include "platform/engine/render/render_objects.h"

namespace qor::test {

// QOR_SOURCE_DIR has to come from the build as a string literal; with an absolute path there, the
// result does not depend on the working directory.
inline std::filesystem::path AnimationGolden(const std::string& name) {
    return std::filesystem::path(QOR_SOURCE_DIR) / "tests/animation/model/golden" / name;
}

// Binary mode keeps line endings as stored, so a byte comparison gives the same result on each
// platform. A file that cannot be opened yields an empty string rather than an error, so a wrong
// name shows up as a content mismatch.
inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The span only views the string's buffer. Keep the string in a named variable for as long as the
// span is used; a span kept from a temporary would dangle after the full expression.
inline std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// GoogleTest builds a new instance for each test, so handles and resources are not shared between
// tests. A derived fixture that overrides SetUp or TearDown must call these versions too, or the
// atlas stays unset or the previous resources are not put back.
class AnimationAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The earlier current resources are kept so that TearDown can put them back.
        previous_ = engine::Resources::SetCurrent(&resources);
        material = engine::Handle<engine::Material>::Make("hero_mat");
        spark = engine::Handle<engine::Object>::Make("spark");
        step = engine::Handle<engine::SoundEvent>::Make("step");
        voice = engine::Handle<engine::SoundEvent>::Make("voice_hello");
        resources.Add("hero_mat", material);
        resources.Add("spark", spark);
        resources.Add("step", step);
        resources.Add("voice_hello", voice);
        // Must follow the creation of material, which MakeAtlas copies into the page and both
        // regions.
        atlas = MakeAtlas();
        resources.Add("hero_atlas", atlas);
    }
    // The resources member dies with the fixture, so leaving it current would leave a dangling
    // pointer for whatever runs next.
    void TearDown() override { engine::Resources::SetCurrent(previous_); }

    engine::Handle<QorAtlasData> MakeAtlas() const {
        auto a = engine::Handle<QorAtlasData>::Make("hero_atlas");
        QorAtlasPage page("hero.png");
        page.material = material;
        page.width = 256;
        page.height = 128;
        // The order fixes the region indices: body is 0 and arm is 1, and MakeSkeleton picks its
        // regions by these numbers.
        for (const char* n : {"body", "arm"}) {
            auto r = std::make_shared<QorAtlasRegion>(n);
            r->material = material;
            r->position = {2, 4};
            r->size = {60, 30};
            r->originalSize = {64, 32};
            r->offset = {1, 1};
            // The uv span is 0.25 each way, which on the 256 by 128 page is 64 by 32, the
            // originalSize. The uv origin is not derived from position, though: 2 / 256 is about
            // 0.008, not 0.1, so don't compute one from the other in a test.
            r->uv1 = {0.1f, 0.2f};
            r->uv2 = {0.35f, 0.45f};
            page.regions.push_back(r);
        }
        // Only arm is rotated, so both values of the flag occur in one atlas.
        page.regions[1]->rotate = true;
        a->pages.push_back(std::move(page));
        return a;
    }

    // The index is stored as given and not checked; it must equal the bone's place in the list. A
    // parent of -1 marks the root. Rotation is in radians.
    static QorBoneData Bone(const char* name, std::int32_t index, std::int32_t parent, float x, float y, float rotation,
                            QorTransformMode mode = QorTransformMode::Normal) {
        QorBoneData b;
        b.name = name;
        b.index = index;
        b.parentIndex = parent;
        b.length = 10;
        b.x = x;
        b.y = y;
        b.rotation = rotation;
        b.scaleX = 1;
        b.scaleY = 1;
        b.transformMode = mode;
        return b;
    }

    // The attachment argument is a position in the default skin's slotAttachments, or -1 for none.
    // The attachment name is set to the slot's name even with -1, yet the pose test expects the
    // path slot to start empty: the index decides, not the name.
    static QorSlotData Slot(const char* name, std::int32_t index, std::int32_t bone, std::int32_t attachment) {
        QorSlotData s;
        s.name = name;
        s.index = index;
        s.boneIndex = bone;
        s.multiplyColor = {1, 0.5f, 0.25f, 1};
        s.attachmentName = name;
        s.attachmentIndex = attachment;
        return s;
    }

    // Works for keyframe types that have time, curveType and curve. The time is a raw fixed-point
    // value, not seconds: pass fix::Half.RawValue() for a half. Curve points are filled in for the
    // Curve type alone; other types keep their default points.
    template <typename K>
    static K CurveKey(std::int64_t raw, QorKeyframeCurveType type = QorKeyframeCurveType::None) {
        K k;
        k.time = fix::FromRaw(raw);
        k.curveType = type;
        // The percent runs in straight lines through these points, starting at (0, 0) and ending
        // at (1, 1): at 0.5, halfway between the two points, it is 0.5, and at 0.125 it is 0.05.
        if (type == QorKeyframeCurveType::Curve) k.curve = {{0.25f, 0.1f}, {0.75f, 0.9f}};
        return k;
    }

    // Every field of the file form takes a value other than its default somewhere.
    std::shared_ptr<QorSkeletonData> MakeSkeleton() const {
        // Each call builds a new skeleton, so a test may change its bones, slots or skins freely.
        // The atlas and its regions are shared with the fixture, and SetUp must have run because
        // the regions are read through it.
        auto s = std::make_shared<QorSkeletonData>("hero");
        s->width = 120.5f;
        s->height = 240;
        s->version = "4.0";
        s->hash = "abc123";
        s->fps = 30;
        s->imagesPath = "./images/";
        s->audioPath = "./audio/";
        s->maxVertexCount = 64;
        s->maxTriangleCount = 96;
        s->atlas = atlas;
        // Parents come before children: root, hip, arm, hand form one chain. World transforms are
        // computed in this order, so a child placed before its parent would read a stale parent
        // matrix.
        s->bones = {Bone("root", 0, -1, 0, 0, 0), Bone("hip", 1, 0, 3, 4, 0.1f),
                    Bone("arm", 2, 1, 10, 0, 1.5707964f, QorTransformMode::NoScale),
                    Bone("hand", 3, 2, 5, 0, -0.3f, QorTransformMode::OnlyTranslation)};
        // A skin-required bone stays inactive until the current skin lists it. The alt skin does
        // so with boneIndices {3}; under the default skin the hand is inactive.
        s->bones[3].skinRequired = true;
        s->bones[3].isSocket = true;
        s->bones[3].shearX = 0.05f;
        s->bones[3].shearY = -0.05f;
        s->bones[2].scaleX = 1.25f;
        s->bones[2].extractSocketEffect = true;
        s->slots = {Slot("body", 0, 1, 0), Slot("arm", 1, 2, 1), Slot("path", 2, 0, -1)};
        s->slots[1].hasSecondColor = true;
        s->slots[1].additiveColor = {0.5f, 0.5f, 0.5f, 1};
        s->slots[1].blendMode = QorBlendMode::Additive;

        // Repeats 0, 1, 2, so the indices stay valid for a mesh of three vertices whatever the
        // length.
        const auto tri = [](std::int32_t n) {
            std::vector<std::int32_t> t;
            for (std::int32_t i = 0; i < n; ++i) t.push_back(i % 3);
            return t;
        };
        QorSkinData skin;
        skin.name = "default";
        auto region = std::make_shared<QorRegionAttachmentData>("body");
        region->path = "body";
        region->position = {1, 2};
        region->scale = {1, 1};
        region->rotation = 90;
        region->size = {60, 30};
        // These are the bare corners of the 60 by 30 size around the origin, so x is ±30 and y
        // ±15. The position and the rotation set above are not baked in.
        region->vertices = {{-30, -15, 0}, {30, -15, 0}, {30, 15, 0}, {-30, 15, 0}};
        // Six entries for two triangles; triangleCount() is expected to return 6 here, the number
        // of indices.
        region->triangles = {0, 1, 2, 2, 3, 0};
        region->colors.assign(4, float4{1, 1, 1, 1});
        region->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        region->region = atlas->pages[0].regions[0];
        auto mesh = std::make_shared<QorUnweightedMeshAttachmentData>("arm");
        mesh->path = "arm";
        mesh->region = atlas->pages[0].regions[1];
        mesh->uvs = {{0, 0}, {1, 0}, {0.5f, 1}};
        mesh->regionUVs = mesh->uvs;
        mesh->triangles = tri(3);
        mesh->colors.assign(3, float4{1, 1, 1, 0.5f});
        mesh->vertices = {{0, 0, 0}, {8, 0, 0}, {4, 3, 0}};
        auto weighted = std::make_shared<QorWeightedMeshAttachmentData>("armw");
        weighted->uvs = {{0, 0}, {1, 1}};
        weighted->triangles = {0, 1, 1};
        weighted->colors.assign(2, float4{1, 1, 1, 1});
        // The first vertex hangs on bone 2 alone, the second half on bone 2 and half on bone 3, so
        // the weights of each vertex add up to 1. That makes 1 + 2 = 3 affections for two
        // vertices, and deformLength has to be that 3.
        weighted->affections = {{{{2, {1, 2, 0}, 1}}}, {{{2, {3, 4, 0}, 0.5f}, {3, {5, 6, 0}, 0.5f}}}};
        weighted->deformLength = 3;
        auto path = std::make_shared<QorUnweightedPathAttachmentData>("path");
        path->closed = false;
        path->constantSpeed = true;
        path->lengths = {12.5f};
        path->vertices = {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {9, 0, 0}, {10, 0, 0}, {11, 0, 0}};
        // Two floats per vertex: 6 vertices give 12. The weighted path below follows the same
        // rule, with 3 vertices giving 6.
        path->worldVerticesLength = 12;
        auto box = std::make_shared<QorBoundingBoxAttachmentData>("bbox");
        box->vertices = {{0, 0}, {1, 1}};
        auto clip = std::make_shared<QorClippingAttachmentData>("clip");
        clip->endSlotIndex = 1;
        clip->vertices = {{0, 0, 0}};
        auto point = std::make_shared<QorPointAttachmentData>("point");
        point->x = 1;
        point->y = 2;
        point->rotation = 45;
        auto wpath = std::make_shared<QorWeightedPathAttachmentData>("wpath");
        wpath->closed = true;
        wpath->lengths = {3};
        wpath->affections = {{{{0, {0, 0, 0}, 1}}}, {{{0, {1, 0, 0}, 1}}}, {{{0, {2, 0, 0}, 1}}}};
        wpath->deformLength = 3;
        wpath->worldVerticesLength = 6;
        // Slots, timelines and tests address these entries by position, so add new ones at the
        // end. Arm and armw both belong to slot 1, which lets a lookup by name under the wrong
        // slot be told from a right one.
        skin.slotAttachments = {{"body", {0, region}}, {"arm", {1, mesh}},   {"armw", {1, weighted}},
                                {"path", {2, path}},   {"bbox", {0, box}},   {"clip", {0, clip}},
                                {"point", {0, point}}, {"wpath", {2, wpath}}};
        s->skins.push_back(skin);
        QorSkinData alt;
        alt.name = "alt";
        // Has the same slot and name as the default skin's mesh, so a lookup under alt meets the
        // linked mesh first and must resolve it. It points to the very same mesh object, which
        // tests compare by address.
        auto linked = std::make_shared<QorLinkedMeshAttachmentData>("arm");
        linked->path = "arm_alt";
        linked->color = {1, 0, 0, 1};
        linked->inheritDeform = true;
        linked->meshAttachmentData = mesh;
        alt.slotAttachments = {{"arm", {1, linked}}};
        alt.boneIndices = {3};
        alt.ikConstraintIndices = {0};
        alt.transformConstraintIndices = {0};
        alt.pathConstraintIndices = {0};
        s->skins.push_back(alt);
        s->sockets = {{"hand", "arm"}};
        s->defaultSkinIndex = 0;
        QorEventData hit("hit");
        hit.intValue = 3;
        hit.floatValue = 0.75f;
        hit.stringValue = "spark";
        hit.audioPath = "hit.wav";
        hit.volume = 0.8f;
        hit.balance = -0.2f;
        s->events = {hit};

        QorAnimationData walk("walk");
        walk.duration = fix::One;
        walk.extractRootMotion = true;
        // Taken from fix itself, so the key times match fix::Half exactly without assuming its
        // number of fraction bits.
        const std::int64_t half = fix::Half.RawValue();
        {
            QorTranslateTimeline t;
            t.boneIndex = 1;
            auto k0 = CurveKey<QorTranslateTimeline::Keyframe>(0, QorKeyframeCurveType::Curve);
            k0.offset = {1, 2};
            auto k1 = CurveKey<QorTranslateTimeline::Keyframe>(half, QorKeyframeCurveType::Stepped);
            k1.offset = {-1, 0.5f};
            t.frames = {k0, k1};
            walk.translateTimelines.push_back(t);
        }
        {
            QorRotateTimeline t;
            t.boneIndex = 2;
            auto k = CurveKey<QorRotateTimeline::Keyframe>(0);
            k.angle = 0.5f;
            t.frames = {k};
            walk.rotateTimelines.push_back(t);
        }
        {
            QorScaleTimeline t;
            t.boneIndex = 1;
            auto k = CurveKey<QorScaleTimeline::Keyframe>(half);
            k.scale = {1.5f, 0.5f};
            t.frames = {k};
            walk.scaleTimelines.push_back(t);
        }
        {
            QorShearTimeline t;
            t.boneIndex = 0;
            auto k = CurveKey<QorShearTimeline::Keyframe>(0);
            k.shear = {0.1f, 0.2f};
            t.frames = {k};
            walk.shearTimelines.push_back(t);
        }
        {
            QorEventTimeline t;
            QorEventTimeline::Keyframe k;
            k.time = fix::Half;
            k.data = hit;
            t.frames = {k};
            walk.eventTimelines.push_back(t);
        }
        {
            QorColorTimeline t;
            t.slotIndex = 0;
            auto k = CurveKey<QorColorTimeline::Keyframe>(0);
            k.color = {1, 0, 0, 1};
            t.frames = {k};
            walk.colorTimelines.push_back(t);
        }
        {
            QorAttachmentTimeline t;
            t.slotIndex = 1;
            QorAttachmentTimeline::Keyframe k0, k1;
            // Index 2 is armw, also in slot 1, so the key switches the slot away from its setup
            // mesh. The later -1 stands for no attachment.
            k0.attachmentIndex = 2;
            k1.time = fix::Half;
            k1.attachmentIndex = -1;
            t.frames = {k0, k1};
            walk.attachmentTimelines.push_back(t);
        }
        {
            QorDrawOrderTimeline t;
            QorDrawOrderTimeline::Keyframe k;
            // Names each of the three slots once, in reverse of the setup order {0, 1, 2}. Adding
            // a slot means extending this list.
            k.drawOrder = {2, 1, 0};
            t.frames = {k};
            walk.drawOrderTimelines.push_back(t);
        }
        {
            QorDeformTimeline t;
            t.slotIndex = 1;
            t.attachmentIndex = 1;
            auto k = CurveKey<QorDeformTimeline::Keyframe>(0);
            // One offset per vertex of the arm mesh, attachment 1 of the default skin. The last
            // offset is zero but still has to be there to keep the length at 3.
            k.deform = {{0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, 0}};
            t.frames = {k};
            walk.deformTimelines.push_back(t);
        }
        {
            QorIkConstraintTimeline t;
            auto k = CurveKey<QorIkConstraintTimeline::Keyframe>(0);
            // Differs from the setup mix of 0.9, so an animated value cannot pass for the setup
            // one.
            k.mix = 0.5f;
            k.softness = 2;
            k.bendDirection = -1;
            k.compress = true;
            k.stretch = true;
            t.frames = {k};
            walk.ikConstraintTimelines.push_back(t);
        }
        {
            QorTransformConstraintTimeline t;
            auto k = CurveKey<QorTransformConstraintTimeline::Keyframe>(0);
            k.rotateMix = 0.1f;
            k.translateMix = 0.2f;
            k.scaleMix = 0.3f;
            k.shearMix = 0.4f;
            t.frames = {k};
            walk.transformConstraintTimelines.push_back(t);
        }
        {
            QorPathConstraintPositionTimeline p;
            auto k = CurveKey<QorPathConstraintPositionTimeline::Keyframe>(0);
            k.position = 0.25f;
            p.frames = {k};
            walk.pathConstraintPositionTimelines.push_back(p);
            QorPathConstraintSpacingTimeline sp;
            auto ks = CurveKey<QorPathConstraintSpacingTimeline::Keyframe>(0);
            ks.spacing = 3;
            sp.frames = {ks};
            walk.pathConstraintSpacingTimelines.push_back(sp);
            QorPathConstraintMixTimeline m;
            auto km = CurveKey<QorPathConstraintMixTimeline::Keyframe>(0);
            km.rotateMix = 0.6f;
            km.translateMix = 0.7f;
            m.frames = {km};
            walk.pathConstraintMixTimelines.push_back(m);
        }
        // Idle has no timelines and sits at index 1, which covers an empty animation and a lookup
        // past the first entry.
        s->animations = {walk, QorAnimationData("idle")};

        QorIkConstraintData ik;
        ik.name = "armIk";
        ik.order = 2;
        ik.skinRequired = true;
        // Arm and its child hand, the parent first. The hand is active only under a skin that
        // lists it, and alt lists both that bone and this constraint.
        ik.boneIndices = {2, 3};
        ik.targetBoneIndex = 0;
        ik.bendDirection = -1;
        ik.compress = true;
        ik.uniform = true;
        ik.mix = 0.9f;
        ik.softness = 1.5f;
        s->ikConstraints = {ik};
        QorTransformConstraintData tc;
        tc.name = "follow";
        tc.order = 1;
        tc.boneIndices = {3};
        tc.targetBoneIndex = 1;
        // The scale and shear mixes are left at their defaults; the pose test expects shearMix to
        // return to 0 after it was changed.
        tc.rotateMix = 1;
        tc.translateMix = 0.5f;
        tc.offsetRotation = 0.1f;
        tc.offsetX = 1;
        tc.offsetY = -1;
        tc.offsetScaleX = 0.2f;
        tc.offsetScaleY = 0.3f;
        tc.offsetShearY = 0.4f;
        tc.relative = true;
        tc.local = true;
        s->transformConstraints = {tc};
        QorPathConstraintData pc;
        pc.name = "spine";
        pc.boneIndices = {1};
        // Slot 2 is the path slot, which has no attachment in the setup pose.
        pc.targetSlotIndex = 2;
        pc.positionMode = QorPositionMode::Percent;
        pc.spacingMode = QorSpacingMode::Percent;
        pc.rotateMode = QorRotateMode::ChainScale;
        pc.offsetRotation = 0.2f;
        pc.position = 0.5f;
        pc.spacing = 1;
        pc.rotateMix = 1;
        pc.translateMix = 1;
        s->pathConstraints = {pc};
        s->boneUpdateIndices = {0, 1, 2, 3};
        using T = QorSkeletonUpdateItemType;
        // Bones first, parents before children, then the constraints that work on them. The pose
        // test pins the resulting world values bit for bit, so a new order, or a change to a
        // number that feeds them, can alter its hash.
        s->updateItems = {{T::Bone, 0},          {T::Bone, 1},         {T::Bone, 2},
                          {T::Bone, 3},          {T::IkConstraint, 0}, {T::TransformConstraint, 0},
                          {T::PathConstraint, 0}};
        s->boneResetIndices = {2, 3};
        return s;
    }

    std::shared_ptr<QorPersonaData> MakePersona() const {
        auto p = std::make_shared<QorPersonaData>("hero_persona");
        QorPersonaAnimationData walk;
        walk.animationName = "walk";
        QorPersonaTimeline::Keyframe k0;
        QorPersonaTimeline::VisualEffect fx;
        fx.effectTemplate = spark;
        fx.offset = {fix(1), fix(2), fix::Zero};
        fx.followPosition = true;
        fx.lifetime = fix::Half;
        // The second effect has no template on purpose of coverage: CollectSubobjects must pass
        // over it and not return an empty handle.
        k0.visualEffects = {fx, QorPersonaTimeline::VisualEffect{}};
        k0.soundEffects = {step};
        QorPersonaTimeline::Keyframe k1;
        k1.time = fix::Half;
        k1.voiceId = 7;
        k1.voiceLoader = "hero_voice";
        // The step handle is also a sound effect of the first key, so one sound object is
        // referenced from two different lists.
        k1.voiceEffects = {voice, step};
        QorPersonaTimeline::Event e;
        e.name = "footstep";
        e.value = "left";
        e.offset = {fix::One, fix::Zero, fix::Zero};
        e.followScale = true;
        k1.events = {e};
        walk.timeline.frames = {k0, k1};
        // Its timeline stays empty; the sub-object test fills it with a repeated frame to check
        // that templates are not returned twice.
        QorPersonaAnimationData idle;
        idle.animationName = "idle";
        p->animations = {walk, idle};
        return p;
    }

    // Declared before the handles and so destroyed after them.
    engine::MemoryResources resources;
    engine::Handle<engine::Material> material;
    engine::Handle<engine::Object> spark;
    engine::Handle<engine::SoundEvent> step, voice;
    engine::Handle<QorAtlasData> atlas;

private:
    // Not owned; it just holds what SetCurrent returned until TearDown hands it back.
    engine::Resources* previous_ = nullptr;
};

}  // namespace qor::test
