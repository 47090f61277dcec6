#pragma once
// The base of everything the toolkit draws: an element with a rectangle, a
// colour, a material and a raycast target. Setters mark layout, vertices or
// material dirty only on a real change; the marks queue the graphic for the
// next canvas update, which rebuilds its mesh through one shared vertex helper
// and one shared worker mesh.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "gui/toolkit/events/ui_behaviour.h"
#include "gui/toolkit/graphics/canvas_update_registry.h"
#include "gui/toolkit/graphics/tween_runner.h"
#include "gui/toolkit/graphics/vertex_helper.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/rect_hit_cache.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

template <typename T>
struct QorReflect;

// Components that rewrite a graphic's built mesh (mesh effects).
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(engine::Mesh& mesh) = 0;
    virtual void ModifyMesh(VertexHelper& verts) = 0;
};

// Components that replace the material a graphic renders with.
class IMaterialModifier {
public:
    virtual ~IMaterialModifier() = default;
    virtual engine::Handle<engine::Material> GetModifiedMaterial(const engine::Handle<engine::Material>& base) = 0;
};

class Graphic : public UIBehaviour, public ICanvasElement {
    friend struct QorReflect<Graphic>;

public:
    using Callback = std::function<void()>;

    Graphic();

    virtual const engine::Color& color() const { return m_Color; }
    virtual void SetColor(const engine::Color& value);
    virtual bool raycastTarget() const { return m_RaycastTarget; }
    virtual void SetRaycastTarget(bool value) { m_RaycastTarget = value; }
    // Left, bottom, right, top: insets of the hit rectangle.
    const engine::Vector4& raycastPadding() const { return m_RaycastPadding; }
    void SetRaycastPadding(const engine::Vector4& value) {
        if (!(value == m_RaycastPadding)) ++s_RaycastPaddingVersion;
        m_RaycastPadding = value;
    }
    // Counts every change of any graphic's padding.
    static std::uint64_t raycastPaddingVersion() { return s_RaycastPaddingVersion; }
    bool useLegacyMeshGeneration() const { return useLegacyMeshGeneration_; }
    void SetUseLegacyMeshGeneration(bool value) { useLegacyMeshGeneration_ = value; }

    virtual void SetAllDirty();
    virtual void SetLayoutDirty();
    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();
    bool verticesDirty() const { return m_VertsDirty; }
    bool materialDirty() const { return m_MaterialDirty; }

    // Listener tokens stay valid until unregistered.
    int RegisterDirtyLayoutCallback(Callback action) { return AddListener(m_OnDirtyLayoutCallback, std::move(action)); }
    void UnregisterDirtyLayoutCallback(int token) { RemoveListener(m_OnDirtyLayoutCallback, token); }
    int RegisterDirtyVerticesCallback(Callback action) {
        return AddListener(m_OnDirtyVertsCallback, std::move(action));
    }
    void UnregisterDirtyVerticesCallback(int token) { RemoveListener(m_OnDirtyVertsCallback, token); }
    int RegisterDirtyMaterialCallback(Callback action) {
        return AddListener(m_OnDirtyMaterialCallback, std::move(action));
    }
    void UnregisterDirtyMaterialCallback(int token) { RemoveListener(m_OnDirtyMaterialCallback, token); }

    // The rectangle transform on the object, added when missing; valid while the object lives.
    virtual engine::RectTransform& rectTransform();
    // The nearest active and enabled canvas above, or null.
    engine::Canvas* canvas();
    // Valid while the object lives; added when missing. Inline: raycasts and
    // rebuilds ask it of every graphic.
    engine::CanvasRenderer& canvasRenderer() {
        return m_CanvasRenderer.alive() ? *m_CanvasRenderer.shared() : AddCanvasRenderer();
    }
    // The canvas renderer's depth; -1 before its canvas processed it.
    int depth() { return canvasRenderer().absoluteDepth; }

    virtual engine::Handle<engine::Material> defaultMaterial() const;
    virtual engine::Handle<engine::Material> material() const;
    virtual void SetMaterial(const engine::Handle<engine::Material>& value);
    virtual engine::Handle<engine::Material> materialForRendering();
    virtual engine::Handle<engine::Texture2D> mainTexture() const;

    virtual void OnCullingChanged();

    // ICanvasElement.
    void Rebuild(CanvasUpdate update) override;
    engine::Transform& transform() const override { return engine::Component::transform(); }
    void LayoutComplete() override {}
    void GraphicUpdateComplete() override {}
    bool IsDestroyed() const override { return UIBehaviour::IsDestroyed(); }
    std::string ElementName() const override { return name().empty() ? gameObject().name() : name(); }

    // Rebuilds the mesh now, outside the queue.
    void UpdateGeometryEx() { UpdateGeometry(); }
    virtual void SetNativeSize() {}
    engine::Rect GetPixelAdjustedRect();
    engine::Vector2 PixelAdjustPoint(engine::Vector2 point);

    // Whether the point hits this graphic, asking the raycast filters above it.
    virtual bool Raycast(engine::Vector2 sp, const engine::Camera* eventCamera);
    // The raycaster's rectangle test (RectangleContainsScreenPoint with the
    // padding), with what it reads of the transform chain kept between calls.
    bool RectangleContainsScreenPoint(engine::Vector2 sp, const engine::Camera* eventCamera) {
        return m_RaycastRect.Contains(rectTransform(), sp, eventCamera, raycastPadding());
    }
    // A box around the points that test without camera may hit (RectHitCache::OverlayBox).
    bool RaycastOverlayBox(engine::ScreenBox& box) {
        return m_RaycastRect.OverlayBox(rectTransform(), raycastPadding(), box);
    }

    virtual void CrossFadeColor(const engine::Color& targetColor, float duration, bool ignoreTimeScale, bool useAlpha) {
        CrossFadeColor(targetColor, duration, ignoreTimeScale, useAlpha, true);
    }
    virtual void CrossFadeColor(const engine::Color& targetColor, float duration, bool ignoreTimeScale, bool useAlpha,
                                bool useRGB);
    virtual void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // The shared builders, for the derived graphics; one graphic builds at a time.
    static VertexHelper& s_VertexHelper();
    static engine::Mesh& workerMesh();

    void OnRectTransformDimensionsChange() override;
    void OnBeforeTransformParentChanged() override;
    void OnTransformParentChanged() override;
    void OnDidApplyAnimationProperties() override { SetAllDirty(); }
    void OnCanvasHierarchyChanged() override;

protected:
    // A copy (for the graphics' Clone) keeps the designer fields and starts
    // without canvas, listeners, modifiers or a running fade.
    Graphic(const Graphic& other);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    virtual void UpdateMaterial();
    virtual void UpdateGeometry();
    virtual void OnPopulateMesh(VertexHelper& vh);
    // The legacy form: the helper form on the shared helper, copied into the mesh.
    virtual void OnPopulateMesh(engine::Mesh& mesh);
    virtual void OnFillVBO(std::vector<UIVertex>&) {}

    engine::Handle<engine::Material> m_Material;
    engine::Color m_Color{1.0f, 1.0f, 1.0f, 1.0f};
    bool m_SkipLayoutUpdate = false;
    bool m_SkipMaterialUpdate = false;
    bool m_RaycastTarget = true;
    engine::Vector4 m_RaycastPadding;
    bool m_VertsDirty = false;
    bool m_MaterialDirty = false;

private:
    struct Listener {
        int token;
        Callback action;
    };
    int AddListener(std::vector<Listener>& list, Callback action);
    static void RemoveListener(std::vector<Listener>& list, int token);
    static void Invoke(const std::vector<Listener>& list);
    void CacheCanvas();
    engine::CanvasRenderer& AddCanvasRenderer();
    // The canvas when it snaps to pixels, else null.
    engine::Canvas* PixelSnappingCanvas();
    void DoMeshGeneration();
    void DoLegacyMeshGeneration();

    engine::RectHitCache m_RaycastRect;
    // The object's mesh modifiers, kept while no component came or went.
    // Weak: a modifier holding a handle to this graphic must not keep both alive.
    std::vector<std::pair<std::weak_ptr<engine::Component>, IMeshModifier*>> m_MeshModifiers;
    std::uint64_t m_MeshModifiersVersion = ~std::uint64_t{0};
    template <typename M>
    void ModifyMesh(M& mesh);
    engine::Handle<engine::RectTransform> m_RectTransform;
    engine::Handle<engine::CanvasRenderer> m_CanvasRenderer;
    engine::Handle<engine::Canvas> m_Canvas;
    std::vector<Listener> m_OnDirtyLayoutCallback;
    std::vector<Listener> m_OnDirtyVertsCallback;
    std::vector<Listener> m_OnDirtyMaterialCallback;
    int nextToken_ = 1;
    TweenRunner<ColorTween> m_ColorTweenRunner;
    bool useLegacyMeshGeneration_ = true;
    inline static std::uint64_t s_RaycastPaddingVersion = 0;
};

// The graphics of each canvas, for the raycaster.
class GraphicRegistry {
public:
    static void RegisterGraphicForCanvas(engine::Canvas* c, Graphic* graphic);
    static void UnregisterGraphicForCanvas(engine::Canvas* c, Graphic* graphic);
    // Valid until a graphic of that canvas registers or unregisters.
    static const IndexedSet<Graphic*>& GetGraphicsForCanvas(const engine::Canvas* canvas);
    // Counts every graphic registered or unregistered, on any canvas.
    static std::uint64_t version() { return s_Version; }

private:
    inline static std::uint64_t s_Version = 0;
};

}  // namespace qor
