/*
 * Builds a skeleton asset in memory, so no file has to be loaded. One loop makes the bone, slot
 * and attachment that share an index, and the vertex totals and the animations are then derived
 * from the bone count.
 */
#pragma once
// A chain of bones, one four-vertex region slot on each, and two animations of
// one second: "wave" moves the second bone 20 right, "jump" lifts the root 30.
// Used by the interface skeleton tests and their benchmark.
#include <memory>
#include <string>

#include "animation/model/qor_skeleton_data.h"
#include "platform/engine/render/render_objects.h"

namespace qor::test {

inline std::shared_ptr<QorSkeletonData> GuiTestSkeleton(int bones, const std::string& name = "chain") {
    auto d = std::make_shared<QorSkeletonData>(name);
    auto region = std::make_shared<QorAtlasRegion>("r");
    region->material = engine::Handle<engine::Material>::Make("Vexa/Skeleton/UI");
    region->material->shaderName = "Vexa/Skeleton/UI";
    d->skins.emplace_back();
    d->skins[0].name = "default";
    for (int i = 0; i < bones; ++i) {
        QorBoneData b;
        b.name = "b" + std::to_string(i);
        b.index = i;
        // The root gets parent -1 and each later bone hangs from the one before it, 2 to its
        // right. With 3 bones the quads centre on x = 0, 2 and 4 and touch edge to edge.
        b.parentIndex = i - 1;
        b.x = i == 0 ? 0.0f : 2.0f;
        b.scaleX = b.scaleY = 1;
        d->bones.push_back(b);
        d->updateItems.emplace_back(QorSkeletonUpdateItemType::Bone, i);
        auto a = std::make_shared<QorRegionAttachmentData>("a" + std::to_string(i));
        a->vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
        a->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        a->colors.assign(4, float4{1, 1, 1, 1});
        a->triangles = {0, 1, 2, 2, 3, 0};
        a->region = region;
        QorSlotData slot;
        slot.index = i;
        slot.name = "s" + std::to_string(i);
        slot.boneIndex = i;
        slot.multiplyColor = {1, 1, 1, 1};
        // The slot finds its attachment by this name, so it must equal the key stored in the
        // default skin below.
        slot.attachmentName = a->name;
        slot.attachmentIndex = i;
        d->slots.push_back(slot);
        d->skins[0].slotAttachments.push_back({a->name, {i, a}});
    }
    // Each quad has 4 vertices and 6 triangle indices, so 3 bones give 12 and 18.
    d->maxVertexCount = bones * 4;
    d->maxTriangleCount = bones * 6;
    const auto move = [](const char* animation, int bone, float2 to) {
        QorAnimationData a(animation);
        a.duration = fix::One;
        QorTranslateTimeline t;
        t.boneIndex = bone;
        QorTranslateTimeline::Keyframe k0, k1;
        k0.time = fix::Zero;
        k1.time = fix::One;
        k1.offset = to;
        t.frames = {k0, k1};
        a.translateTimelines.push_back(t);
        return a;
    };
    // With a single bone there is no bone 1, so "wave" moves the root instead.
    d->animations = {move("wave", bones > 1 ? 1 : 0, {20, 0}), move("jump", 0, {0, 30})};
    return d;
}

}  // namespace qor::test
