/*
 * Carries skeleton poses to the engine's render objects. Adding a render comp creates its buffers
 * and mesh and also a render object comp to show them; removing it takes all of these away again.
 * Each frame Render works in three passes: sockets are published for every entity with a pose,
 * then all vertex and index buffers are filled, then the buffers are uploaded and the material
 * properties set. The last pass uses what the second one left in each comp's render data, so their
 * order matters.
 */
#include "animation/qor_skeleton_render_systems.h"

#include "animation/model/qor_animator_logger.h"
#include "animation/qor_skeleton_render_util.h"
#include "animation/qor_unity_mesh_util.h"
#include "data/objects/qor_unity_render_object.h"
#include "ecs/base_components.h"
#include "ecs/comp_collection.h"
#include "ecs/world.h"
#include "foundation/engine_math/fconvert.h"
#include "foundation/log/qor_profiler.h"
#include "foundation/math/fmath.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/scene.h"

namespace qor {

namespace {

constexpr int kMaxEngineLayer = 31;

// The entity's live render object with its renderer, or null.
QorUnityRenderObject* RenderObjectOf(QorEntity entity) {
    // Gives an object only when the renderer, filter and property block all exist, so callers use
    // the three without further tests.
    if (!entity.HasComp<QorRenderObjectComp>()) return nullptr;
    QorUnityRenderObject* object = entity.GetComp<QorRenderObjectComp>().renderObject.get();
    return object != nullptr && object->meshRenderer && object->meshFilter && object->propertyBlock ? object : nullptr;
}

}  // namespace

void QorSkeletonRenderInitializeSystem::Initialize(QorEntity entity, QorSkeletonRenderComp& comp) {
    const QorSkeletonComp& skeleton = entity.GetComp<QorSkeletonComp>();
    QorSkeletonRenderUtil::Initialize(comp, skeleton.skeletonData.get());
    comp.mesh = engine::Handle<engine::Mesh>::Make(entity.name());
    // A copy of the handle, taken because the comp reference may no longer be valid once another
    // comp has been added below.
    const engine::Handle<engine::Mesh> mesh = comp.mesh;
    // Adding a comp runs its initialise system, which may add more: fetch again after.
    entity.AddComp<QorRenderObjectComp>();
    const QorSkeletonComp& s = entity.GetComp<QorSkeletonComp>();
    entity.GetComp<QorRenderObjectComp>().offset = s.offset;
    QorUnityRenderObject* object = RenderObjectOf(entity);
    if (object == nullptr) return;  // logged by the render phase
    object->meshFilter->sharedMesh = mesh;
    if (s.renderLayer.layer < 0 || s.renderLayer.layer > kMaxEngineLayer) {
        // A layer out of range is logged and the object keeps the layer it had; the sorting values
        // below are applied all the same.
        QorAnimatorLogger::Error(object, "The skeleton of entity '{0}' has render layer {1}, outside 0 to 31",
                                 entity.name(), s.renderLayer.layer);
    } else {
        object->gameObject().SetLayer(s.renderLayer.layer);
    }
    object->meshRenderer->sortingLayerID = s.sortingLayer.id;
    object->meshRenderer->sortingOrder = s.orderInLayer;
}

void QorSkeletonRenderDestroySystem::Destroy(QorEntity entity, QorSkeletonRenderComp& comp) {
    // Copied first because the comp's handle is cleared below. The mesh itself is destroyed last,
    // once the render object comp that showed it is gone.
    const engine::Handle<engine::Mesh> mesh = comp.mesh;
    QorSkeletonRenderUtil::Destroy(comp);
    comp.mesh = nullptr;
    if (entity.HasComp<QorRenderObjectComp>()) entity.RemoveComp<QorRenderObjectComp>();
    engine::Destroy(mesh);
}

void QorSkeletonRenderSystem::UpdateSockets(const QorSkeleton& skeleton, QorSkeletonComp& comp) {
    if (!comp.sockets) comp.sockets = std::make_shared<QorSkeletonComp::Sockets>();
    // Emptied at each call, so a bone that is no longer in the pose leaves no socket behind.
    comp.sockets->clear();
    for (const QorBone& bone : skeleton.bones) {
        if (!bone.data->isSocket) continue;
        QorSocket socket;
        socket.position = FVector3(fix(bone.worldX), fix(bone.worldY), fix::Zero);
        // The bone's angle is in radians and Euler takes degrees: a quarter turn of about 1.571
        // becomes 90. The pose is flat, so the turn is about z alone.
        socket.rotation = FQuaternion::Euler(fix::Zero, fix::Zero, FMath::Rad2Deg * fix(bone.worldRotation()));
        // emplace does not overwrite, so of two socket bones with the same name the first in bone
        // order is published.
        comp.sockets->emplace(bone.data->name, socket);
    }
}

void QorSkeletonRenderSystem::Render() {
    const QorProfilerSample sample("SkeletonRender");
    auto& skeletons = GetComps<QorSkeletonComp>();
    for (const int index : skeletons) {
        auto entry = skeletons.Item(index);
        if (!entry.entity.HasComp<QorSkeletonRuntimeComp>()) continue;
        UpdateSockets(entry.entity.GetComp<QorSkeletonRuntimeComp>().skeleton, entry.comp);
    }

    auto& renders = GetComps<QorSkeletonRenderComp>();
    {
        const QorProfilerSample draw("SkeletonRender.DrawMeshes");
        for (const int index : renders) {
            auto entry = renders.Item(index);
            const QorSkeleton& pose = entry.entity.GetComp<QorSkeletonRuntimeComp>().skeleton;
            // PrepareMesh decides how many slots fit and resets the write positions; FillMesh
            // depends on both and must come second, with the same pose.
            QorSkeletonRenderUtil::PrepareMesh(pose, entry.comp.renderData);
            QorSkeletonRenderUtil::FillMesh(pose, entry.comp.renderData, 1.0f);
        }
    }

    const QorProfilerSample apply("SkeletonRender.ApplyMeshes");
    for (const int index : renders) {
        auto entry = renders.Item(index);
        QorSkeletonRenderComp& comp = entry.comp;
        const QorEntity entity = entry.entity;
        QorUnityRenderObject* object = RenderObjectOf(entity);
        if (object == nullptr || !comp.mesh) {
            // Logged for the first frame without an object and then kept quiet, as this would
            // otherwise repeat every frame. The comp is tested again each frame and is drawn as
            // soon as an object exists.
            if (!comp.missingRenderObjectLogged) {
                comp.missingRenderObjectLogged = true;
                QorAnimatorLogger::Error("The skeleton of entity '{0}' has no render object or mesh; it is not drawn",
                                         entity.name());
            }
            continue;
        }
        const QorSkeletonComp& skeleton = entity.GetComp<QorSkeletonComp>();
        // Copied every frame, along with visibility and the parameters below, so changes made by
        // scripts after initialisation take effect.
        entity.GetComp<QorRenderObjectComp>().offset = skeleton.offset;
        QorUnityMeshUtil::ApplyMesh(comp.renderData, *comp.mesh, *object->meshRenderer);
        object->SetVisibility(skeleton.visible);
        engine::MaterialPropertyBlock& block = *object->propertyBlock;
        if (skeleton.floatParameters)
            for (const auto& [name, value] : *skeleton.floatParameters) block.SetFloat(name, static_cast<float>(value));
        if (skeleton.colorParameters)
            for (const auto& [name, value] : *skeleton.colorParameters)
                block.SetColor(name, FixedMathExtension::ToColor(value));
        // Set after the script parameters, so a float parameter of the same name is overridden by
        // the object's world scale.
        block.SetFloat("_ScaleX", object->transform().lossyScale().x);
        // Last, once all the values of this frame are in the block.
        object->UpdatePropertyBlock();
    }
}

}  // namespace qor
