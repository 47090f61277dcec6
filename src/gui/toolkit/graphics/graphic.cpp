/*
 * Turns changes to a drawn element into queued rebuilds, and on the canvas update into a mesh,
 * material and texture on its canvas renderer. Setters and lifecycle events raise dirty flags and
 * queue the graphic with CanvasUpdateRegistry; Rebuild works the flags off in the PreRender stage.
 * Geometry passes from OnPopulateMesh through the mesh modifiers to the renderer, using a vertex
 * helper and a worker mesh shared by all graphics, so two builds must not overlap. The enable,
 * disable and reparent events keep the per-canvas registry in step with the cached m_Canvas, which
 * is why each of them unregisters before the cached value is lost.
 */
#include "gui/toolkit/graphics/graphic.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

#include "gui/toolkit/layout/layout_rebuilder.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/transform.h"

namespace qor {

namespace {

// Built on first use, so registering does not depend on the order in which static objects are
// initialised.
std::unordered_map<const engine::Canvas*, IndexedSet<Graphic*>>& GraphicsByCanvas() {
    static std::unordered_map<const engine::Canvas*, IndexedSet<Graphic*>> m_Graphics;
    return m_Graphics;
}

}  // namespace

void GraphicRegistry::RegisterGraphicForCanvas(engine::Canvas* c, Graphic* graphic) {
    if (c == nullptr) return;
    // The first graphic of a canvas creates its set here. The version moves only when AddUnique
    // returns true, so a repeated registration does not invalidate what is keyed on it.
    if (GraphicsByCanvas()[c].AddUnique(graphic)) ++s_Version;
}

void GraphicRegistry::UnregisterGraphicForCanvas(engine::Canvas* c, Graphic* graphic) {
    if (c == nullptr) return;
    auto& map = GraphicsByCanvas();
    auto it = map.find(c);
    if (it == map.end()) return;
    if (it->second.Remove(graphic)) ++s_Version;
    // An empty set is dropped so the map does not collect entries for dead canvases. This ends the
    // life of the set itself, so a reference from GetGraphicsForCanvas must not be held across the
    // removal of the last graphic.
    if (it->second.Count() == 0) map.erase(it);
}

// Looks up with find rather than operator[], so asking about a canvas without graphics adds no
// entry; such callers share one empty set.
const IndexedSet<Graphic*>& GraphicRegistry::GetGraphicsForCanvas(const engine::Canvas* canvas) {
    static const IndexedSet<Graphic*> s_EmptyList;
    const auto& map = GraphicsByCanvas();
    auto it = map.find(canvas);
    return it == map.end() ? s_EmptyList : it->second;
}

Graphic::Graphic() { m_ColorTweenRunner.Init(this); }

Graphic::Graphic(const Graphic& other)
    : UIBehaviour(other),
      ICanvasElement(other),
      m_Material(other.m_Material),
      m_Color(other.m_Color),
      m_SkipLayoutUpdate(other.m_SkipLayoutUpdate),
      m_SkipMaterialUpdate(other.m_SkipMaterialUpdate),
      m_RaycastTarget(other.m_RaycastTarget),
      m_RaycastPadding(other.m_RaycastPadding),
      useLegacyMeshGeneration_(other.useLegacyMeshGeneration_) {
    // The runner is bound to the new object instead of being copied from the source. The dirty
    // flags also start false, so a copy is first built after OnEnabled marks it.
    m_ColorTweenRunner.Init(this);
}

VertexHelper& Graphic::s_VertexHelper() {
    // Never destroyed: its streams belong to the list pools, which may go first at exit.
    static VertexHelper* helper = new VertexHelper();
    return *helper;
}

// The contents last only until the next graphic builds into it.
engine::Mesh& Graphic::workerMesh() {
    static engine::Mesh mesh("Shared UI Mesh");
    return mesh;
}

// One counter serves all three lists and starts at 1, so a token names one listener of this
// graphic, and handing it to the wrong list removes nothing.
int Graphic::AddListener(std::vector<Listener>& list, Callback action) {
    list.push_back({nextToken_, std::move(action)});
    return nextToken_++;
}

void Graphic::RemoveListener(std::vector<Listener>& list, int token) {
    std::erase_if(list, [token](const Listener& l) { return l.token == token; });
}

void Graphic::Invoke(const std::vector<Listener>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) list[i].action();
}

void Graphic::SetColor(const engine::Color& value) {
    if (SetPropertyUtility::SetColor(m_Color, value)) SetVerticesDirty();
}

// The skip flags work once: a set flag swallows one mark and resets itself. With both set, this
// call marks only the vertices and the next one marks layout, material and vertices.
void Graphic::SetAllDirty() {
    if (m_SkipLayoutUpdate) {
        m_SkipLayoutUpdate = false;
    } else {
        SetLayoutDirty();
    }
    if (m_SkipMaterialUpdate) {
        m_SkipMaterialUpdate = false;
    } else {
        SetMaterialDirty();
    }
    SetVerticesDirty();
}

void Graphic::SetLayoutDirty() {
    // A mark on an inactive graphic is dropped, not remembered; OnEnabled makes up for it with
    // SetAllDirty.
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(&rectTransform());
    Invoke(m_OnDirtyLayoutCallback);
}

void Graphic::SetVerticesDirty() {
    if (!IsActive()) return;
    // The flag is what Rebuild reads; being in the queue without it would rebuild nothing.
    m_VertsDirty = true;
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(this);
    Invoke(m_OnDirtyVertsCallback);
}

void Graphic::SetMaterialDirty() {
    if (!IsActive()) return;
    m_MaterialDirty = true;
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(this);
    Invoke(m_OnDirtyMaterialCallback);
}

engine::RectTransform& Graphic::rectTransform() {
    // A handle that has gone empty is looked up again, so the first call, or one after the
    // transform was lost, may add a component to the object.
    if (!m_RectTransform) m_RectTransform = gameObject().GetOrAddComponent<engine::RectTransform>();
    return *m_RectTransform.shared();
}

// Walks from the graphic's own object up to the root and takes the first canvas that is active and
// enabled. A disabled canvas in between is passed over; if none qualifies, m_Canvas stays null.
void Graphic::CacheCanvas() {
    m_Canvas = nullptr;
    for (engine::Transform* t = &transform(); t != nullptr; t = t->parent()) {
        for (const auto& c : t->gameObject().GetComponents<engine::Canvas>()) {
            if (c->isActiveAndEnabled()) {
                m_Canvas = c;
                return;
            }
        }
    }
}

engine::Canvas* Graphic::canvas() {
    // A failed search is not remembered, so a graphic outside any canvas walks its ancestors on
    // each call.
    if (!m_Canvas) CacheCanvas();
    return m_Canvas.get();
}

engine::CanvasRenderer& Graphic::AddCanvasRenderer() {
    m_CanvasRenderer = gameObject().GetOrAddComponent<engine::CanvasRenderer>();
    return *m_CanvasRenderer;
}

engine::Handle<engine::Material> Graphic::defaultMaterial() const { return engine::Canvas::GetDefaultCanvasMaterial(); }

engine::Handle<engine::Material> Graphic::material() const { return m_Material ? m_Material : defaultMaterial(); }

void Graphic::SetMaterial(const engine::Handle<engine::Material>& value) {
    // Compares with the assigned material, not the effective one. Setting null returns the graphic
    // to defaultMaterial().
    if (m_Material == value) return;
    m_Material = value;
    SetMaterialDirty();
}

// Modifiers form a chain: each receives the result of the one before it, so the component order
// decides the outcome.
engine::Handle<engine::Material> Graphic::materialForRendering() {
    engine::Handle<engine::Material> current = material();
    gameObject().ForEachComponent<IMaterialModifier>(
        [&current](IMaterialModifier& m, const auto&) { current = m.GetModifiedMaterial(current); });
    return current;
}

engine::Handle<engine::Texture2D> Graphic::mainTexture() const { return engine::Canvas::whiteTexture(); }

// Rebuild leaves the flags set while the renderer is culled, and the graphic is then no longer
// worked on. Queuing it again when it becomes visible is what gets the postponed work done.
void Graphic::OnCullingChanged() {
    if (!canvasRenderer().cull && (m_VertsDirty || m_MaterialDirty)) {
        CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(this);
    }
}

void Graphic::Rebuild(CanvasUpdate update) {
    // Returning on cull must not clear the flags, since OnCullingChanged relies on them.
    if (update != CanvasUpdate::PreRender || canvasRenderer().cull) return;
    if (m_VertsDirty) {
        UpdateGeometry();
        m_VertsDirty = false;
    }
    if (m_MaterialDirty) {
        UpdateMaterial();
        m_MaterialDirty = false;
    }
}

void Graphic::UpdateMaterial() {
    // Rebuild clears the material flag even after this early return; enabling the graphic marks it
    // again.
    if (!IsActive()) return;
    engine::CanvasRenderer& r = canvasRenderer();
    r.SetMaterialCount(1);
    r.SetMaterial(materialForRendering(), 0);
    r.SetTexture(mainTexture());
}

// The legacy path is the default. It hands modifiers an engine::Mesh, the other path a
// VertexHelper, so a mesh effect needs both overloads.
void Graphic::UpdateGeometry() {
    if (useLegacyMeshGeneration_) {
        DoLegacyMeshGeneration();
    } else {
        DoMeshGeneration();
    }
}

template <typename M>
void Graphic::ModifyMesh(M& mesh) {
    // Finding the modifiers casts every component to the interface; the list is
    // kept until a component anywhere comes or goes.
    if (m_MeshModifiersVersion != engine::Object::componentsVersion()) {
        // The stored version starts at the largest 64-bit value, so the first build collects the
        // modifiers. The counter covers all objects, so a component added elsewhere also refreshes
        // this list.
        m_MeshModifiers.clear();
        gameObject().ForEachComponent<IMeshModifier>(
            [this](IMeshModifier& m, const std::shared_ptr<engine::Component>& c) {
                m_MeshModifiers.emplace_back(c, &m);
            });
        m_MeshModifiersVersion = engine::Object::componentsVersion();
    }
    for (const auto& [weak, modifier] : m_MeshModifiers) {
        // The lock keeps the component alive while its modifier runs, and the raw modifier pointer
        // may be used only under it. A component can be destroyed yet still referenced, hence the
        // second test.
        const std::shared_ptr<engine::Component> component = weak.lock();
        if (component && !component->destroyed()) modifier->ModifyMesh(mesh);
    }
}

void Graphic::DoMeshGeneration() {
    VertexHelper& vh = s_VertexHelper();
    const engine::Rect r = rectTransform().rect();
    // Zero sizes still count as drawable; only a negative width or height, such as -2, gives an
    // empty mesh. Modifiers run in both cases and must cope with no vertices.
    if (r.width >= 0 && r.height >= 0) {
        OnPopulateMesh(vh);
    } else {
        vh.Clear();
    }
    ModifyMesh(vh);
    // Filled straight from the helper, no copy through the worker mesh. Too
    // many vertices fail on the worker mesh, so the renderer keeps its last mesh.
    if (vh.currentVertCount() >= VertexHelper::kMaxVertices) vh.FillMesh(workerMesh());
    canvasRenderer().WriteMesh([&vh](engine::Mesh& mesh) { vh.FillMesh(mesh); });
}

// Takes the same steps as DoMeshGeneration, but on the worker mesh. The default OnPopulateMesh for
// meshes fills the shared helper first, so both shared builders are in use here.
void Graphic::DoLegacyMeshGeneration() {
    engine::Mesh& mesh = workerMesh();
    const engine::Rect r = rectTransform().rect();
    if (r.width >= 0 && r.height >= 0) {
        OnPopulateMesh(mesh);
    } else {
        mesh.Clear();
    }
    ModifyMesh(mesh);
    canvasRenderer().TakeMesh(mesh);
}

void Graphic::OnPopulateMesh(engine::Mesh& mesh) {
    VertexHelper& vh = s_VertexHelper();
    OnPopulateMesh(vh);
    vh.FillMesh(mesh);
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    const engine::Rect r = GetPixelAdjustedRect();
    const engine::Color32 c = ToColor32(m_Color);
    const float x0 = r.xMin;
    const float y0 = r.yMin;
    const float x1 = r.xMin + r.width;
    const float y1 = r.yMin + r.height;
    // The helper still holds the previous graphic's vertices.
    vh.Clear();
    UIVertex quad[4];
    // Corners run bottom left, top left, top right, bottom right, and the uvs follow the same
    // order. A rectangle at (-50, -20) sized 100 by 40 gives (-50, -20), (-50, 20), (50, 20), (50,
    // -20).
    const engine::Vector3 corners[4] = {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
    const engine::Vector4 uvs[4] = {{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        quad[i].position = corners[i];
        quad[i].color = c;
        quad[i].uv0 = uvs[i];
    }
    // Triangles (0, 1, 2) and (2, 3, 0) of the emptied helper.
    vh.AddUIVertexQuad(quad);
}

engine::Rect Graphic::GetPixelAdjustedRect() {
    engine::Canvas* c = canvas();
    // Snapping needs a pixel-perfect canvas outside world space with a non-zero scale; otherwise
    // the plain rectangle is used. PixelAdjustPoint tests the same conditions, and the two must
    // agree or points and rectangle drift apart.
    if (c == nullptr || c->renderMode == engine::RenderMode::WorldSpace || c->scaleFactor == 0.0f || !c->pixelPerfect) {
        return rectTransform().rect();
    }
    return engine::RectTransformUtility::PixelAdjustRect(rectTransform(), *c);
}

engine::Vector2 Graphic::PixelAdjustPoint(engine::Vector2 point) {
    engine::Canvas* c = canvas();
    if (c == nullptr || c->renderMode == engine::RenderMode::WorldSpace || c->scaleFactor == 0.0f || !c->pixelPerfect) {
        return point;
    }
    return engine::RectTransformUtility::PixelAdjustPoint(point, *c);
}

// Climbs from the graphic to the root, asking the filters on each object, and fails at the first
// refusal. The rectangle itself is not tested here; callers do that beforehand.
bool Graphic::Raycast(engine::Vector2 sp, const engine::Camera* eventCamera) {
    if (!isActiveAndEnabled()) return false;
    bool ignoreParentGroups = false;
    bool continueTraversal = true;
    // The objects' kept lookups: every hit of every raycast walks these.
    for (engine::Transform* t = &transform(); t != nullptr && continueTraversal; t = t->parent()) {
        const engine::GameObject& go = t->gameObject();
        go.ForEachComponentCached<engine::Canvas>([&](engine::Canvas& c, const engine::Behaviour*) {
            // This stops only the climb: the filters on this canvas's own object are still asked
            // below.
            if (c.overrideSorting) continueTraversal = false;
        });
        bool refused = false;
        go.ForEachComponentCached<engine::ICanvasRaycastFilter>(
            [&](engine::ICanvasRaycastFilter& filter, const engine::Behaviour*, engine::Component& comp) {
                // The walk over components cannot be broken off, so after a refusal the remaining
                // filters are passed over here.
                if (refused) return;
                bool valid = true;
                // The exact type is compared, so a class derived from CanvasGroup would be handled
                // as an ordinary filter.
                if (auto* group = typeid(comp) == typeid(engine::CanvasGroup) ? static_cast<engine::CanvasGroup*>(&comp)
                                                                              : nullptr) {
                    if (!group->enabled()) return;
                    // A group that ignores its parents is itself asked, but groups met after it
                    // are not. With such a group on a panel and another on the panel's parent,
                    // only the first is asked, while other filters on the parent still count.
                    if (!ignoreParentGroups && group->ignoreParentGroups) {
                        ignoreParentGroups = true;
                        valid = filter.IsRaycastLocationValid(sp, eventCamera);
                    } else if (!ignoreParentGroups) {
                        valid = filter.IsRaycastLocationValid(sp, eventCamera);
                    }
                } else {
                    valid = filter.IsRaycastLocationValid(sp, eventCamera);
                }
                if (!valid) refused = true;
            });
        if (refused) return false;
    }
    return true;
}

// Fades the renderer's colour and leaves m_Color alone, so no vertices are rebuilt.
void Graphic::CrossFadeColor(const engine::Color& targetColor, float duration, bool ignoreTimeScale, bool useAlpha,
                             bool useRGB) {
    // Checked first because canvasRenderer() below would add the missing component.
    if (!m_CanvasRenderer && gameObject().GetComponent<engine::CanvasRenderer>() == nullptr) return;
    if (!useRGB && !useAlpha) return;
    engine::CanvasRenderer& r = canvasRenderer();
    // All four channels are compared, even those not faded. An alpha fade to (0, 0, 0, 0.5) on a
    // renderer at (1, 1, 1, 0.5) therefore still starts a tween.
    if (r.color == targetColor) {
        m_ColorTweenRunner.StopTween();
        return;
    }
    ColorTween tween;
    tween.duration = duration;
    tween.startColor = r.color;
    tween.targetColor = targetColor;
    tween.tweenMode = useRGB && useAlpha ? ColorTween::ColorTweenMode::All
                      : useRGB           ? ColorTween::ColorTweenMode::RGB
                                         : ColorTween::ColorTweenMode::Alpha;
    tween.ignoreTimeScale = ignoreTimeScale;
    // canvasRenderer() above has filled m_CanvasRenderer. The callback holds this handle rather
    // than the graphic, so it does nothing once the renderer is gone.
    engine::Handle<engine::CanvasRenderer> renderer = m_CanvasRenderer;
    tween.AddOnChangedCallback([renderer](engine::Color c) {
        if (renderer) renderer->color = c;
    });
    m_ColorTweenRunner.StartTween(std::move(tween));
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The zero RGB values are placeholders: with useRGB false the tween runs in Alpha mode.
    CrossFadeColor({0.0f, 0.0f, 0.0f, alpha}, duration, ignoreTimeScale, true, false);
}

void Graphic::OnEnabled() {
    UIBehaviour::OnEnabled();
    // Must come before registering, which uses the cached canvas as its key; a null canvas
    // registers nowhere.
    CacheCanvas();
    GraphicRegistry::RegisterGraphicForCanvas(m_Canvas.get(), this);
    (void)engine::Canvas::whiteTexture();
    SetAllDirty();
}

void Graphic::OnDisabled() {
    GraphicRegistry::UnregisterGraphicForCanvas(m_Canvas.shared().get(), this);
    // The queue holds a plain pointer to this graphic, so it must leave the queue here.
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    // Uses the member directly, so that disabling does not add a renderer just to clear it.
    if (m_CanvasRenderer) m_CanvasRenderer->Clear();
    // Called directly because SetLayoutDirty does nothing on an inactive graphic, yet the
    // surrounding layout has to close the gap.
    LayoutRebuilder::MarkLayoutForRebuild(&rectTransform());
    UIBehaviour::OnDisabled();
}

void Graphic::OnDestroyed() { UIBehaviour::OnDestroyed(); }

void Graphic::OnRectTransformDimensionsChange() {
    if (!gameObject().activeInHierarchy()) return;
    SetVerticesDirty();
    // A size change during a layout rebuild comes from the layout pass, and marking it again would
    // request another one.
    if (!CanvasUpdateRegistry::IsRebuildingLayout()) SetLayoutDirty();
}

// Runs while m_Canvas and the parent are still the old ones, so the entry is removed under the
// right key and the old parent's layout is marked.
void Graphic::OnBeforeTransformParentChanged() {
    GraphicRegistry::UnregisterGraphicForCanvas(m_Canvas.shared().get(), this);
    LayoutRebuilder::MarkLayoutForRebuild(&rectTransform());
}

void Graphic::OnTransformParentChanged() {
    // Cleared even when inactive, so a later canvas() call searches the new ancestors.
    m_Canvas = nullptr;
    if (!IsActive()) return;
    CacheCanvas();
    GraphicRegistry::RegisterGraphicForCanvas(m_Canvas.get(), this);
    SetAllDirty();
}

void Graphic::OnCanvasHierarchyChanged() {
    engine::Canvas* old = m_Canvas.shared().get();
    m_Canvas = nullptr;
    if (!IsActive()) return;
    CacheCanvas();
    // With the canvas unchanged, the registry entry and its version stay as they are, and caches
    // keyed on the version survive.
    if (old != m_Canvas.get()) {
        GraphicRegistry::UnregisterGraphicForCanvas(old, this);
        if (IsActive()) GraphicRegistry::RegisterGraphicForCanvas(m_Canvas.get(), this);
    }
}

}  // namespace qor
