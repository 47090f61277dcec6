#pragma once
// Hand-built skeleton data for the mesh-building tests: a root and an "arm" bone
// (at (10, 0), turned a quarter, a socket), two atlas regions of two materials,
// and attachment makers. Slots are added by each test.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "animation/model/qor_skeleton_data.h"
#include "animation/model/qor_skeleton_util.h"
#include "platform/engine/render/render_objects.h"

namespace qor::test {

inline constexpr float kQuarterTurn = 1.5707964f;

struct RenderFixtureData {
    engine::Handle<engine::Material> materialA = engine::Handle<engine::Material>::Make("A");
    engine::Handle<engine::Material> materialB = engine::Handle<engine::Material>::Make("B");
    std::shared_ptr<QorAtlasRegion> regionA = Region("a", materialA);
    std::shared_ptr<QorAtlasRegion> regionB = Region("b", materialB);
    std::shared_ptr<QorSkeletonData> data = Skeleton();

    static std::shared_ptr<QorAtlasRegion> Region(const char* name, engine::Handle<engine::Material> material) {
        auto r = std::make_shared<QorAtlasRegion>(name);
        r->material = std::move(material);
        return r;
    }

    static std::shared_ptr<QorSkeletonData> Skeleton() {
        auto d = std::make_shared<QorSkeletonData>("fighter");
        QorBoneData root;
        root.name = "root";
        root.scaleX = root.scaleY = 1;
        QorBoneData arm = root;
        arm.name = "arm";
        arm.index = 1;
        arm.parentIndex = 0;
        arm.x = 10;
        arm.rotation = kQuarterTurn;
        arm.isSocket = true;
        d->bones = {root, arm};
        d->updateItems = {{QorSkeletonUpdateItemType::Bone, 0}, {QorSkeletonUpdateItemType::Bone, 1}};
        d->skins.emplace_back();
        d->skins[0].name = "default";
        d->maxVertexCount = 64;
        d->maxTriangleCount = 96;
        return d;
    }

    // A unit square around (x, y) in bone space, colour (1, 1, 1, alpha).
    std::shared_ptr<QorRegionAttachmentData> Square(const std::shared_ptr<QorAtlasRegion>& region, float x = 0,
                                                    float alpha = 1) const {
        auto a = std::make_shared<QorRegionAttachmentData>("square");
        a->vertices = {{x, 0, 0}, {x + 1, 0, 0}, {x + 1, 1, 0}, {x, 1, 0}};
        a->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        a->colors.assign(4, float4{1, 1, 1, alpha});
        a->triangles = {0, 1, 2, 2, 3, 0};
        a->region = region;
        return a;
    }

    // A triangle of an unweighted mesh.
    std::shared_ptr<QorUnweightedMeshAttachmentData> Triangle(const std::shared_ptr<QorAtlasRegion>& region) const {
        auto m = std::make_shared<QorUnweightedMeshAttachmentData>("triangle");
        m->vertices = {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}};
        m->uvs = {{0, 0}, {1, 0}, {0, 1}};
        m->colors.assign(3, float4{1, 1, 1, 1});
        m->triangles = {0, 1, 2};
        m->region = region;
        return m;
    }

    // Adds a slot on `bone` showing `attachment` (none when null); returns its index.
    std::int32_t AddSlot(std::int32_t bone, std::shared_ptr<QorAttachmentData> attachment,
                         QorBlendMode blend = QorBlendMode::Normal, float4 color = {1, 1, 1, 1}) {
        QorSlotData s;
        s.index = static_cast<std::int32_t>(data->slots.size());
        s.name = "slot" + std::to_string(s.index);
        s.boneIndex = bone;
        s.multiplyColor = color;
        s.blendMode = blend;
        if (attachment) {
            s.attachmentIndex = static_cast<std::int32_t>(data->skins[0].slotAttachments.size());
            data->skins[0].slotAttachments.push_back({attachment->name, {s.index, std::move(attachment)}});
        }
        data->slots.push_back(s);
        return s.index;
    }

    // An animation that moves the root from (0, 0) to (10, 0) over its duration and
    // turns the arm by `turn` radians from its start.
    void AddAnimation(const char* name, float turn = 0, fix duration = fix::One) {
        QorAnimationData a(name);
        a.duration = duration;
        QorTranslateTimeline move;
        move.frames.resize(2);
        move.frames[1].time = duration;
        move.frames[1].offset = {10, 0};
        a.translateTimelines.push_back(move);
        QorRotateTimeline rotate;
        rotate.boneIndex = 1;
        rotate.frames.resize(1);
        rotate.frames[0].angle = turn;
        a.rotateTimelines.push_back(rotate);
        data->animations.push_back(a);
    }

    QorSkeleton Pose() const {
        QorSkeleton pose;
        QorSkeletonUtil::Initialize(pose, data);
        return pose;
    }
};

}  // namespace qor::test
