#pragma once
// The systems that put an entity's mesh, sprite and text on its engine objects.
// The scripts own the comp values; these copy them over: the mesh, material and
// layers once when the render mesh comp is added, the transform, visibility and
// shader parameters at every render step, the text while its comp is dirty.
#include <vector>

#include "ecs/base_components.h"
#include "ecs/system.h"
#include "foundation/math/frect.h"
#include "foundation/util/format.h"
#include "presentation/systems/qor_presentation_log.h"

namespace qor {

class QorSpriteUtil {
public:
    // The sprite's bounds: left = centre x - extent x, bottom = centre y - extent y,
    // size = twice the extents. A comp without a sprite gives the empty rectangle.
    static FRect GetRect(const QorSpriteComp& comp);
};

class QorTransformUtil {
public:
    // The rotation applied to (0, 0, 1), (0, 1, 0) and (1, 0, 0).
    static FVector3 GetForward(const QorTransformComp& comp);
    static FVector3 GetUp(const QorTransformComp& comp);
    static FVector3 GetRight(const QorTransformComp& comp);
};

class QorRenderMeshInitializeSystem final : public QorCompInitializeSystem<QorRenderMeshComp> {
public:
    // Gives the entity a render object first when it has none. A layer outside
    // 0..31 logs one error and the object keeps its layer.
    void Initialize(QorEntity entity, QorRenderMeshComp& comp) override;

private:
    QorPresentationLog log_;
};

class QorRenderMeshRenderSystem final : public QorRenderSystem {
public:
    void Render() override;

private:
    QorPresentationLog log_;
};

class QorRenderObjectInitializeSystem final : public QorCompInitializeSystem<QorRenderObjectComp> {
public:
    void Initialize(QorEntity entity, QorRenderObjectComp& comp) override;
};

// (The name as the system spells it.)
class QorRenderObjectDestroyeSystem final : public QorCompDestroySystem<QorRenderObjectComp> {
public:
    void Destroy(QorEntity entity, QorRenderObjectComp& comp) override;
};

class QorRenderObjectRenderSystem final : public QorRenderSystem {
public:
    void Render() override;
};

class QorSpriteInitializeSystem final : public QorCompInitializeSystem<QorSpriteComp> {
public:
    void Initialize(QorEntity entity, QorSpriteComp& comp) override;
};

class QorSpriteDestroySystem final : public QorCompDestroySystem<QorSpriteComp> {
public:
    void Destroy(QorEntity entity, QorSpriteComp& comp) override;
};

class QorSpriteRenderInitializeSystem final : public QorCompInitializeSystem<QorSpriteRenderComp> {
public:
    // A mesh and a "Sprites/Default" material from the entity's sprite comp; made
    // empty (no vertices, no texture) when the comp holds no sprite.
    void Initialize(QorEntity entity, QorSpriteRenderComp& comp) override;

private:
    QorPresentationLog log_;
};

class QorSpriteRenderDestroySystem final : public QorCompDestroySystem<QorSpriteRenderComp> {
public:
    void Destroy(QorEntity entity, QorSpriteRenderComp& comp) override;
};

// Sprites are built, not drawn.
class QorSpriteRenderSystem final : public QorRenderSystem {
public:
    void Render() override {}
};

class QorTextMeshInitializeSystem final : public QorCompInitializeSystem<QorTextMeshComp> {
public:
    // A run's systems are made together: its texts start with no format error told.
    QorTextMeshInitializeSystem();
    void Initialize(QorEntity entity, QorTextMeshComp& comp) override;

private:
    QorPresentationLog log_;
};

class QorTextMeshRuntimeDestroySystem final : public QorCompDestroySystem<QorTextMeshRuntimeComp> {
public:
    void Destroy(QorEntity entity, QorTextMeshRuntimeComp& comp) override;
};

class QorTextMeshRenderSystem final : public QorRenderSystem {
public:
    void Render() override;

private:
    QorPresentationLog log_;
};

// The shown text: `text` formatted with the parameters when there are any. A
// placeholder past the parameters or a malformed brace shows `text` unformatted,
// with one error per entity of the run.
std::string QorTextMeshFormat(QorEntity entity, const QorTextMeshComp& comp);

}  // namespace qor
