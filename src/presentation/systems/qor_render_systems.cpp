/*
 * Carries comp values over to engine objects in two kinds of step. The Initialize methods work per
 * entity and build or look up what later steps need: a render mesh comp brings in a render object
 * comp, a sprite comp a sprite render comp, and a text comp a runtime comp for its text mesh. The
 * Render methods then walk a comp store and write to those objects, skipping an entry whose engine
 * object is null. The Destroy methods hide the pooled object, free built meshes and materials, or
 * drop handles.
 */
#include "presentation/systems/qor_render_systems.h"

#include <string>

#include "data/objects/qor_unity_entity_object.h"
#include "data/objects/qor_unity_text_mesh.h"
#include "data/objects/qor_unity_visual_effect_object.h"
#include "foundation/engine_math/fconvert.h"
#include "foundation/errors/errors.h"
#include "foundation/log/qor_profiler.h"
#include "platform/engine/core/scene.h"

namespace qor {

namespace FME = FixedMathExtension;

namespace {

// Keys of the once-only messages that are not missing comps.
constexpr int kLayerKey = -1;
// Shares the int key slot with the comp type indexes that QorPresentationLog::Find passes; within
// one log, equal keys would let one message silence the other for an entity.
constexpr int kFormatKey = -2;

// Shared by the text systems of the run, so a text fails to format once in the log.
QorPresentationLog& TextFormatLog() {
    static QorPresentationLog log;
    return log;
}

}  // namespace

FRect QorSpriteUtil::GetRect(const QorSpriteComp& comp) {
    if (!comp.sprite) return {};
    return FME::ToFRect(comp.sprite->bounds);
}

FVector3 QorTransformUtil::GetForward(const QorTransformComp& comp) { return comp.rotation * FVector3::forward; }
FVector3 QorTransformUtil::GetUp(const QorTransformComp& comp) { return comp.rotation * FVector3::up; }
FVector3 QorTransformUtil::GetRight(const QorTransformComp& comp) { return comp.rotation * FVector3::right; }

void QorRenderMeshInitializeSystem::Initialize(QorEntity entity, QorRenderMeshComp& comp) {
    if (!entity.HasComp<QorRenderObjectComp>()) entity.AddComp<QorRenderObjectComp>();
    // QorRenderObjectInitializeSystem fills this handle, so for a comp added just above it is set
    // only if that system has run by the time AddComp returns. With a null handle or no mesh
    // renderer the method ends without a log line and applies nothing.
    const engine::Handle<QorUnityRenderObject> renderObject = entity.GetComp<QorRenderObjectComp>().renderObject;
    if (!renderObject || !renderObject->meshRenderer) return;
    engine::MeshRenderer& renderer = *renderObject->meshRenderer;
    renderer.sharedMaterial = comp.material;
    const int layer = comp.renderLayer.layer;
    if (layer >= 0 && layer <= 31) {
        renderer.gameObject().SetLayer(layer);
    } else {
        // Layer 32, for example, is only reported: the sorting layer, the order and the mesh are
        // still applied below.
        log_.Once(entity, kLayerKey,
                  "Render layer " + std::to_string(layer) + " of entity '" + entity.name() +
                      "' is outside 0..31; the object keeps its layer");
    }
    renderer.sortingLayerID = comp.sortingLayer.id;
    renderer.sortingOrder = comp.orderInLayer;
    if (renderObject->meshFilter) renderObject->meshFilter->sharedMesh = comp.mesh;
}

void QorRenderMeshRenderSystem::Render() {
    const QorProfilerSample sample("Render Mesh System");
    auto& meshes = GetComps<QorRenderMeshComp>();
    for (const int index : meshes) {
        auto entry = meshes.Item(index);
        QorRenderObjectComp* renderObjectComp = log_.Find<QorRenderObjectComp>(entry.entity);
        if (renderObjectComp == nullptr) continue;
        QorUnityRenderObject* renderObject = renderObjectComp->renderObject.get();
        if (renderObject == nullptr || !renderObject->meshRenderer || !renderObject->propertyBlock) continue;
        const QorRenderMeshComp& comp = entry.comp;
        renderObject->meshRenderer->enabled = comp.visible;
        // The block is written over, not cleared, so a name that leaves the comp's parameters
        // keeps the value last set here. The renderer is handed the block after both loops, in one
        // call.
        engine::MaterialPropertyBlock& block = *renderObject->propertyBlock;
        if (comp.floatParameters) {
            for (const auto& [name, value] : *comp.floatParameters) block.SetFloat(name, value.AsFloat());
        }
        if (comp.colorParameters) {
            for (const auto& [name, value] : *comp.colorParameters) block.SetColor(name, FME::ToColor(value));
        }
        renderObject->meshRenderer->SetPropertyBlock(block);
    }
}

void QorRenderObjectInitializeSystem::Initialize(QorEntity entity, QorRenderObjectComp& comp) {
    QorUnityEntityObject& object = QorWorldPools().GetEntityObject(entity);
    comp.renderObject = object.GetComponent<QorUnityRenderObject>();
    if (comp.renderObject) comp.renderObject->Initialize();
}

void QorRenderObjectDestroyeSystem::Destroy(QorEntity entity, QorRenderObjectComp& comp) {
    // The pooled object is hidden, not destroyed. An entity without one has nothing to hide, and
    // the comp's handle is dropped in either case.
    if (QorUnityEntityObject* object = QorWorldPools().entityObjectPool().Find(entity)) object->SetInvisible();
    comp.renderObject = nullptr;
}

void QorRenderObjectRenderSystem::Render() {
    auto& objects = GetComps<QorRenderObjectComp>();
    for (const int index : objects) {
        auto entry = objects.Item(index);
        QorUnityRenderObject* renderObject = entry.comp.renderObject.get();
        if (renderObject == nullptr) continue;
        bool hasTransform = false;
        const QorTransformComp& transform = entry.entity.FetchComp<QorTransformComp>(hasTransform);
        if (!hasTransform) continue;
        engine::Transform& target = renderObject->transform();
        // The offset is added without being rotated or scaled: position (1, 0, 0) and offset (0,
        // 2, 0) give (1, 2, 0) for every rotation.
        target.SetLocalPosition(FME::ToVector3(transform.position + entry.comp.offset));
        target.SetLocalRotation(FME::ToQuaternion(transform.rotation));
        target.SetLocalScale(FME::ToVector3(transform.scale));
    }
}

void QorSpriteInitializeSystem::Initialize(QorEntity entity, QorSpriteComp&) { entity.AddComp<QorSpriteRenderComp>(); }

void QorSpriteDestroySystem::Destroy(QorEntity entity, QorSpriteComp&) {
    // Removing the render comp is what leads to QorSpriteRenderDestroySystem, which frees the
    // built mesh and material.
    if (entity.HasComp<QorSpriteRenderComp>()) entity.RemoveComp<QorSpriteRenderComp>();
}

void QorSpriteRenderInitializeSystem::Initialize(QorEntity entity, QorSpriteRenderComp& comp) {
    const QorSpriteComp* spriteComp = log_.Find<QorSpriteComp>(entity);
    if (spriteComp == nullptr) return;
    const engine::Sprite* sprite = spriteComp->sprite.get();
    auto mesh = engine::Handle<engine::Mesh>::Make();
    auto material = engine::Material::WithShader("Sprites/Default");
    if (sprite != nullptr) {
        mesh->vertices.reserve(sprite->vertices.size());
        for (const engine::Vector2& v : sprite->vertices) mesh->vertices.push_back({v.x, v.y, 0.0f});
        mesh->triangles.assign(sprite->triangles.begin(), sprite->triangles.end());
        mesh->uv = sprite->uv;
        material->mainTexture = sprite->texture;
    }
    // Has to follow the vertex copy, since the bounds are worked out from the vertices.
    mesh->RecalculateBounds();
    material->SetColor(FME::ToColor(spriteComp->color));
    comp.mesh = mesh;
    comp.material = material;
}

void QorSpriteRenderDestroySystem::Destroy(QorEntity, QorSpriteRenderComp& comp) {
    // Both objects were made for this comp in QorSpriteRenderInitializeSystem, so they end with
    // it. The sprite's texture was only referenced by the material and is not destroyed here.
    engine::Destroy(comp.mesh);
    engine::Destroy(comp.material);
}

std::string QorTextMeshFormat(QorEntity entity, const QorTextMeshComp& comp) {
    // Without parameters the text skips FormatArgs, so its braces show as written and cannot raise
    // a format error: "Lv {0}" stays "Lv {0}".
    if (!comp.parameters || comp.parameters->empty()) return comp.text;
    std::vector<FormatArg> args(comp.parameters->begin(), comp.parameters->end());
    try {
        return FormatArgs(comp.text, args);
    } catch (const FormatError& e) {
        TextFormatLog().Once(entity, kFormatKey,
                             "Text '" + comp.text + "' of entity '" + entity.name() + "' does not format: " + e.what());
        return comp.text;
    }
}

// The shared log is a function-local static and outlives a run. Without this reset, an entity of a
// later run with the same id and generation would have its format error swallowed.
QorTextMeshInitializeSystem::QorTextMeshInitializeSystem() { TextFormatLog() = {}; }

void QorTextMeshInitializeSystem::Initialize(QorEntity entity, QorTextMeshComp& comp) {
    if (!entity.HasComp<QorTextMeshRuntimeComp>()) entity.AddComp<QorTextMeshRuntimeComp>();
    QorTextMeshRuntimeComp& runtime = entity.GetComp<QorTextMeshRuntimeComp>();
    // The text mesh sits on the entity's visual effect object, so the effect's runtime comp has to
    // be there, with its object set, before this runs. Otherwise no text mesh is stored, and the
    // render system passes over a text whose handle is null.
    const QorVisualEffectRuntimeComp* effect = log_.Find<QorVisualEffectRuntimeComp>(entity);
    if (effect == nullptr) return;
    const QorUnityVisualEffectObject* effectObject = effect->visualEffectObject.get();
    runtime.textMesh = effectObject != nullptr ? effectObject->gameObject().GetComponent<QorUnityTextMesh>() : nullptr;
    if (!runtime.textMesh) {
        const std::string name = effectObject != nullptr ? effectObject->gameObject().name() : std::string();
        QorLogger::Error({"QOR"}, "Missing 'Qor Unity Text Mesh Object' component on prefab " + name);
        return;
    }
    if (comp.isDirty) runtime.textMesh->SetText(QorTextMeshFormat(entity, comp));
}

void QorTextMeshRuntimeDestroySystem::Destroy(QorEntity, QorTextMeshRuntimeComp& comp) { comp.textMesh = nullptr; }

void QorTextMeshRenderSystem::Render() {
    auto& texts = GetComps<QorTextMeshComp>();
    for (const int index : texts) {
        auto entry = texts.Item(index);
        QorTextMeshRuntimeComp* runtime = log_.Find<QorTextMeshRuntimeComp>(entry.entity);
        // The lookup comes first, so a missing runtime comp is reported for clean texts too.
        // isDirty is read but not reset here, so a text is formatted and set again at each step
        // for as long as the flag stays up.
        if (runtime == nullptr || !entry.comp.isDirty) continue;
        if (QorUnityTextMesh* holder = runtime->textMesh.get()) {
            holder->SetText(QorTextMeshFormat(entry.entity, entry.comp));
        }
    }
}

}  // namespace qor
