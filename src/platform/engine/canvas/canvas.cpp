/*
 * When the host loop signals the end of a frame, this reports rectangles that changed size, calls
 * the will-render listeners, orders the root canvases and numbers the renderers under them. One
 * shared state holds the enabled canvases, which join in OnEnabled and leave in OnDisabled, and
 * lists that are reused between updates. Tree walks are skipped while version counters and the
 * roots show that nothing changed. The rest stores mesh and material data for renderers, keeps the
 * sorting layers and snaps rectangles to pixels.
 */
#include "platform/engine/canvas/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/engine/base/engine_log.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/transform.h"

namespace qor::engine {

namespace {

// What a walk of the trees under the roots found stays true while no object,
// component, parent, sibling order or activity changed and the roots are the
// same, in the same order.
struct WalkKey {
    std::vector<Canvas*> roots;
    std::uint64_t components = 0;
    std::uint64_t hierarchy = 0;
    bool valid = false;

    bool Holds(const std::vector<Canvas*>& now) const {
        return valid && components == Object::componentsVersion() && hierarchy == Transform::hierarchyVersion() &&
               roots == now;
    }
    void Set(const std::vector<Canvas*>& now) {
        // Assigning keeps the storage already there, so storing no more roots than before
        // allocates nothing.
        roots.assign(now.begin(), now.end());
        components = Object::componentsVersion();
        hierarchy = Transform::hierarchyVersion();
        valid = true;
    }
};

// The state is itself the frame listener, so one registration with the loop serves the canvases
// together.
struct CanvasState : FrameListener {
    std::vector<Canvas*> enabled;
    std::vector<Canvas*> roots;  // reused by every update
    // Handles rather than pointers, because a callback may destroy an object that is still waiting
    // in the list.
    std::vector<Handle<GameObject>> resized;
    // Shared pointers keep the collected components in memory while their callbacks run.
    std::vector<std::shared_ptr<Component>> behaviours;
    Canvas::Listeners willRender;
    // The sizes were last checked under this key and this shape count: while
    // both hold, no rectangle can have changed size.
    WalkKey sized;
    std::uint64_t sizedShape = 0;
    // The renderers of the last numbering in order, where each root's end.
    WalkKey numbered;
    std::vector<CanvasRenderer*> renderers;
    // Running totals into the renderer list: roots with 3 and 2 renderers give 3 and 5.
    std::vector<std::size_t> rootEnds;
    void FrameEnd() override { Canvas::ForceUpdateCanvases(); }
};

CanvasState& State() {
    static CanvasState state;
    return state;
}

Canvas* EnabledCanvasOn(const GameObject& go) {
    Canvas* found = nullptr;
    go.ForEachComponent<Canvas>([&found](Canvas& c, const auto&) {
        // The walk goes on after a match, so the null test is what keeps the first enabled canvas.
        if (found == nullptr && c.isActiveAndEnabled()) found = &c;
    });
    return found;
}

// The renderers of the active objects, in hierarchy order.
void CollectRenderers(Transform& t, std::vector<CanvasRenderer*>& out) {
    // An inactive object cuts off its whole subtree.
    if (!t.gameObject().activeInHierarchy()) return;
    t.gameObject().ForEachComponentOfType<CanvasRenderer>(
        [&out](CanvasRenderer& r, const auto&) { out.push_back(&r); });
    // Children follow their parent, so a parent's renderer has a lower number than those below it.
    // Renderers under a nested canvas are numbered along with the root's.
    for (Transform* child : t.children()) CollectRenderers(*child, out);
}

// Each root's renderers numbered from 0; the list is walked again only when the trees changed.
void NumberRenderers(CanvasState& s) {
    // The list is laid out root by root and the key compares the roots in order, so a changed
    // drawing order alone also causes a new walk.
    if (!s.numbered.Holds(s.roots)) {
        s.renderers.clear();
        s.rootEnds.clear();
        for (Canvas* root : s.roots) {
            CollectRenderers(root->transform(), s.renderers);
            s.rootEnds.push_back(s.renderers.size());
        }
        s.numbered.Set(s.roots);
    }
    std::size_t i = 0;
    for (const std::size_t end : s.rootEnds) {
        // The index runs on across roots while the depth starts over: ends of 3 and 5 give depths
        // 0, 1, 2, 0, 1.
        for (int depth = 0; i < end; ++i) {
            s.renderers[i]->absoluteDepth = depth++;
            // Cleared on each update, even when the walk was skipped.
            s.renderers[i]->hasMoved = false;
        }
    }
}

// The active objects whose rectangle changed size since the last frame.
void CollectResized(Transform& t, std::vector<Handle<GameObject>>& out) {
    if (!t.gameObject().activeInHierarchy()) return;
    bool resized = false;
    // The check stands left of the ||, so it is still called on a further rectangle after one has
    // reported a change.
    t.gameObject().ForEachComponentOfType<RectTransform>(
        [&resized](RectTransform& r, const auto&) { resized = r.CheckSizeChanged() || resized; });
    if (resized) out.push_back(t.gameObject().handle());
    for (Transform* child : t.children()) CollectResized(*child, out);
}

void CollectRoots(std::vector<Canvas*>& enabled, std::vector<Canvas*>& roots) {
    roots.clear();
    for (Canvas* c : enabled) {
        // A canvas below another enabled canvas is left out here; the walk from its root reaches
        // it.
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    }
}

// Dimension changes go out before the canvases' update, so what they mark is
// rebuilt in the same frame. Collected first: a callback may change the tree.
void SendDimensionChanges(CanvasState& s) {
    CollectRoots(s.enabled, s.roots);
    // This key holds the roots in the order they were enabled, before ForceUpdateCanvases sorts
    // them, so it is kept apart from the key of the numbering.
    if (s.sized.Holds(s.roots) && s.sizedShape == RectTransform::shapeVersion()) return;
    s.resized.clear();
    for (Canvas* root : s.roots) CollectResized(root->transform(), s.resized);
    // Stored before the callbacks run: if one of them moves a version, the key no longer holds and
    // the next update walks again.
    s.sized.Set(s.roots);
    s.sizedShape = RectTransform::shapeVersion();
    for (const Handle<GameObject>& go : s.resized) {
        if (!go) continue;
        s.behaviours.clear();
        // Copied out first, so a callback that adds or removes components does not disturb the
        // walk over them.
        go->ForEachComponent<Behaviour>(
            [&s](Behaviour&, const std::shared_ptr<Component>& c) { s.behaviours.push_back(c); });
        for (const std::shared_ptr<Component>& c : s.behaviours) {
            // An earlier callback may have destroyed this component; the shared pointer keeps only
            // its memory.
            if (c->destroyed()) continue;
            // A standard exception ends only this component's callback: it is logged with the
            // component as context, and the others still get theirs.
            try {
                static_cast<Behaviour&>(*c).OnRectTransformDimensionsChange();
            } catch (const std::exception& e) {
                LogError(e.what(), c.get());
            }
        }
    }
    // Emptied at once, so the reused lists do not keep components alive until the next size
    // change.
    s.resized.clear();
    s.behaviours.clear();
}

}  // namespace

// The search starts at the parent, so a canvas on the same object does not count, nor does a
// disabled one further up.
bool Canvas::isRootCanvas() const {
    for (const Transform* p = transform().parent(); p != nullptr; p = p->parent()) {
        if (EnabledCanvasOn(p->gameObject()) != nullptr) return false;
    }
    return true;
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    for (const Transform* p = transform().parent(); p != nullptr; p = p->parent()) {
        // Each enabled canvas found higher up replaces the one before, so the topmost wins; with
        // none above, the canvas is its own root.
        if (Canvas* c = EnabledCanvasOn(p->gameObject())) root = c;
    }
    return *root;
}

// Only roots are given an order, so a nested canvas reports its root's, as the last
// ForceUpdateCanvases set it.
int Canvas::renderOrder() const {
    const Canvas& root = const_cast<Canvas*>(this)->rootCanvas();
    return root.renderOrder_;
}

int Canvas::sortingLayerValue() const { return SortingLayers::GetLayerValueFromID(sortingLayerID); }

Canvas::Listeners& Canvas::willRenderCanvases() { return State().willRender; }

int Canvas::Listeners::Add(std::function<void()> f) {
    entries_.emplace_back(next_, std::move(f));
    // Each addition takes the next number, so a token kept after its removal does not match a
    // later listener.
    return next_++;
}

void Canvas::Listeners::Remove(int token) {
    for (auto& e : entries_) {
        if (e.first == token) e.second = nullptr;  // blanked: a walk may be under way
    }
    // During a walk the blank entry stays in place, as erasing it would shift the indices and skip
    // a listener; Invoke sweeps blanks out at its end.
    if (!invoking_) std::erase_if(entries_, [](const auto& e) { return !e.second; });
}

void Canvas::Listeners::Invoke() {
    invoking_ = true;
    // By index: a listener may add others, which take part at once. Each is
    // called through a copy, as adding may move the list (small callables are
    // copied without allocating).
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].second) continue;
        const std::function<void()> f = entries_[i].second;
        f();
    }
    invoking_ = false;
    std::erase_if(entries_, [](const auto& e) { return !e.second; });
}

const std::vector<Canvas*>& Canvas::enabledCanvases() { return State().enabled; }

void Canvas::ForceUpdateCanvases() {
    CanvasState& s = State();
    SendDimensionChanges(s);
    s.willRender.Invoke();
    // Collected again because the callbacks and listeners before this may have enabled, disabled
    // or moved canvases. Ordering and numbering come last so that they reflect those changes.
    CollectRoots(s.enabled, s.roots);
    // Overlay canvases draw last, by sorting order; the rest keep their order.
    // An insertion sort: stable without the buffer std::stable_sort takes.
    const auto before = [](const Canvas* a, const Canvas* b) {
        const bool ao = a->renderMode == RenderMode::ScreenSpaceOverlay;
        const bool bo = b->renderMode == RenderMode::ScreenSpaceOverlay;
        // A canvas that is not an overlay goes before one that is. Two that are not count as
        // equal, so their sorting order plays no part here.
        if (ao != bo) return bo;
        return ao && a->sortingOrder < b->sortingOrder;
    };
    // Roots given as overlay 5, camera, overlay 2 end as camera, overlay 2, overlay 5.
    for (std::size_t i = 1; i < s.roots.size(); ++i) {
        for (std::size_t j = i; j > 0 && before(s.roots[j], s.roots[j - 1]); --j) std::swap(s.roots[j], s.roots[j - 1]);
    }
    int order = 0;
    for (Canvas* root : s.roots) root->renderOrder_ = order++;
    NumberRenderers(s);
}

void Canvas::OnEnabled() {
    CanvasState& s = State();
    // Listed before the subtree is notified, so behaviours that ask for the enabled canvases in
    // their callback already find this one.
    s.enabled.push_back(this);
    // Adding is idempotent; a loop made after the last canvas went joins here.
    if (HostLoop* loop = HostLoop::instance()) loop->AddListener(&s);
    NotifySubtree(transform(), &Behaviour::OnCanvasHierarchyChanged);
}

void Canvas::OnDisabled() {
    CanvasState& s = State();
    // Removed before the notification for the same reason: the callbacks no longer find it listed.
    std::erase(s.enabled, this);
    // The shared listener leaves the loop only with the last canvas, since the others still depend
    // on it.
    if (s.enabled.empty()) {
        if (HostLoop* loop = HostLoop::instance()) loop->RemoveListener(&s);
    }
    NotifySubtree(transform(), &Behaviour::OnCanvasHierarchyChanged);
}

Handle<Material> Canvas::GetDefaultCanvasMaterial() {
    // The interface shader's stencil properties, at the values that draw unmasked.
    static const Handle<Material> material = [] {
        Handle<Material> m = Material::WithShader("UI/Default");
        m->SetInt("_Stencil", 0);
        m->SetInt("_StencilOp", 0);
        m->SetInt("_StencilComp", 8);
        m->SetInt("_StencilReadMask", 255);
        m->SetInt("_StencilWriteMask", 255);
        m->SetInt("_ColorMask", 15);
        m->SetInt("_UseUIAlphaClip", 0);
        return m;
    }();
    return material;
}

Handle<Texture2D> Canvas::whiteTexture() {
    static const Handle<Texture2D> texture = [] {
        // Only the name and the size are set; no pixels are filled in here.
        auto t = Handle<Texture2D>::Make("UnityWhite");
        t->width = 4;
        t->height = 4;
        return t;
    }();
    return texture;
}

// Copies list by list into the renderer's own buffers, reusing their storage where it is large
// enough, and leaves the source as it was.
void CanvasRenderer::SetMesh(const Mesh& mesh) {
    mesh_.vertices.assign(mesh.vertices.begin(), mesh.vertices.end());
    mesh_.colors32.assign(mesh.colors32.begin(), mesh.colors32.end());
    for (int i = 0; i < 4; ++i) mesh_.uvChannels[i].assign(mesh.uvChannels[i].begin(), mesh.uvChannels[i].end());
    mesh_.normals.assign(mesh.normals.begin(), mesh.normals.end());
    mesh_.tangents.assign(mesh.tangents.begin(), mesh.tangents.end());
    mesh_.triangles.assign(mesh.triangles.begin(), mesh.triangles.end());
    mesh_.bounds = mesh.bounds;
    mesh_.CopyRawBuffers(mesh);
    ++meshUpdates_;
}

// Like SetMesh, but may trade buffers instead of copying. Afterwards the source can hold this
// renderer's earlier data in some lists and its own in others, so a caller must refill it before
// reading it.
void CanvasRenderer::TakeMesh(Mesh& from) {
    const auto take = [](auto& to, auto& source) {
        // With equal capacities the source gets back as much room as it gives away. With 64
        // against 128 the elements are copied, and each side keeps its own buffer.
        if (to.capacity() == source.capacity()) {
            to.swap(source);
        } else {
            to.assign(source.begin(), source.end());
        }
    };
    take(mesh_.vertices, from.vertices);
    take(mesh_.colors32, from.colors32);
    for (int i = 0; i < 4; ++i) take(mesh_.uvChannels[i], from.uvChannels[i]);
    take(mesh_.normals, from.normals);
    take(mesh_.tangents, from.tangents);
    take(mesh_.triangles, from.triangles);
    mesh_.bounds = from.bounds;
    mesh_.CopyRawBuffers(from);
    ++meshUpdates_;
}

void CanvasRenderer::SetMaterial(const Handle<Material>& material, int index) {
    if (index < 0) return;
    // Grows the list to fit: index 2 on an empty list makes three slots, the first two with empty
    // handles.
    if (static_cast<std::size_t>(index) >= materials_.size()) materials_.resize(static_cast<std::size_t>(index) + 1);
    materials_[static_cast<std::size_t>(index)] = material;
}

Handle<Material> CanvasRenderer::GetMaterial(int index) const {
    // A slot that was never made reads as null, so callers need not know the list's length.
    if (index < 0 || static_cast<std::size_t>(index) >= materials_.size()) return nullptr;
    return materials_[static_cast<std::size_t>(index)];
}

void CanvasRenderer::SetPopMaterial(const Handle<Material>& material, int index) {
    if (index < 0) return;
    const auto i = static_cast<std::size_t>(index);
    if (i >= popMaterials_.size()) popMaterials_.resize(i + 1);
    popMaterials_[i] = material;
}

Handle<Material> CanvasRenderer::GetPopMaterial(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= popMaterials_.size()) return nullptr;
    return popMaterials_[static_cast<std::size_t>(index)];
}

void CanvasRenderer::Clear() {
    mesh_.Clear();
    materials_.clear();
    texture_ = nullptr;
}

namespace SortingLayers {

namespace {
std::vector<Layer>& Table() {
    // The table is never empty: it starts with this layer, and Set puts the same one in when given
    // an empty list.
    static std::vector<Layer> table{{0, "Default"}};
    return table;
}
}  // namespace

void Set(std::vector<Layer> layers) {
    if (layers.empty()) layers.push_back({0, "Default"});
    Table() = std::move(layers);
}

// The value is the position in the table, not the id: with ids 0, 7 and 3 in that order, id 3
// gives 2. An unknown id gives 0, the same as the first layer.
int GetLayerValueFromID(int id) {
    const auto& t = Table();
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].id == id) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace SortingLayers

namespace RectTransformUtility {

namespace {
// Rounds in scaled units and converts back: 10.3 at scale 2 becomes 20.6, then 21, then 10.5. A
// scale of 0 returns the value unchanged instead of dividing by zero.
float Snap(float v, float scale) { return scale != 0.0f ? std::round(v * scale) / scale : v; }
}  // namespace

Rect PixelAdjustRect(const RectTransform& rect, const Canvas& canvas) {
    const Rect r = rect.rect();
    const float s = canvas.scaleFactor;
    const float x0 = Snap(r.xMin, s);
    const float y0 = Snap(r.yMin, s);
    // The far edges are snapped on their own and the size is the difference, so rectangles that
    // share an edge still share it. At scale 1, a start of 0.4 and a width of 1.2 run from 0 to 2,
    // a width of 2, where rounding the width alone would give 1.
    return {x0, y0, Snap(r.xMin + r.width, s) - x0, Snap(r.yMin + r.height, s) - y0};
}

Vector2 PixelAdjustPoint(Vector2 point, const Canvas& canvas) {
    return {Snap(point.x, canvas.scaleFactor), Snap(point.y, canvas.scaleFactor)};
}

}  // namespace RectTransformUtility

}  // namespace qor::engine
