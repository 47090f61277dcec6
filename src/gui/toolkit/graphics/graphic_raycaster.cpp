/*
 * Finds the graphics of a canvas under the pointer and appends them as results, highest depth
 * first. Raycast takes the event camera from the root canvas, rejects positions outside the view,
 * has CollectGraphics test and sort the graphics, then drops those turned away or behind the
 * camera. Without a camera, a grid of screen boxes narrows the graphics to test; it is kept until
 * one of the change counters in its key moves. Any doubt about the grid leads back to testing
 * every graphic in turn.
 */
#include "gui/toolkit/graphics/graphic_raycaster.h"

#include <algorithm>
#include <cmath>

#include "gui/toolkit/events/stable_insertion_sort.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/render/camera_util.h"

namespace qor {

namespace {

// Kept between calls to reuse its capacity; CollectGraphics clears it before filling.
std::vector<Graphic*>& SortedGraphics() {
    static std::vector<Graphic*> s_SortedGraphics;
    return s_SortedGraphics;
}

engine::Vector3 Forward(const engine::Transform& t) { return engine::Rotate(t.rotation(), {0.0f, 0.0f, 1.0f}); }

// A NaN coordinate fails both comparisons, so such a point goes to the full loop.
bool Boxable(engine::Vector2 p) {
    return std::fabs(p.x) <= engine::RectHitCache::kBoxedPoints && std::fabs(p.y) <= engine::RectHitCache::kBoxedPoints;
}

}  // namespace

// The counters are global, so a change on another canvas also discards the boxes, which costs a
// rebuild but never leaves stale ones. The registry version also tells apart two sets that
// happened to live at the same address.
GraphicRaycaster::BoxesKey GraphicRaycaster::CurrentBoxesKey(const IndexedSet<Graphic*>& graphics) {
    return {&graphics,
            GraphicRegistry::version(),
            engine::Transform::changeVersion(),
            engine::RectTransform::shapeVersion(),
            engine::Object::componentsVersion(),
            Graphic::raycastPaddingVersion()};
}

// Null tells the caller to test all graphics. That answer is cached too: while the key holds, a
// list that could not be boxed is not tried again.
const ScreenBoxGrid* GraphicRaycaster::OverlayBoxes(const IndexedSet<Graphic*>& graphics) {
    if (m_BoxesValid && CurrentBoxesKey(graphics) == m_BoxesKey) return m_BoxesComplete ? &m_BoxGrid : nullptr;
    const std::uint64_t registry = GraphicRegistry::version();
    // Box i belongs to graphic i, and the grid hands these indices back to CollectGraphics.
    m_Boxes.resize(static_cast<std::size_t>(graphics.Count()));
    m_BoxesComplete = true;
    for (std::size_t i = 0; i < m_Boxes.size(); ++i) {
        Graphic* g = graphics[static_cast<int>(i)];
        // A raycast gives every target it looks at a canvas renderer; skipped
        // graphics get theirs here.
        if (g->raycastTarget()) (void)g->canvasRenderer();
        // After the first graphic without a box no more are computed, but the loop goes on because
        // the remaining targets still need their renderers.
        if (m_BoxesComplete) m_BoxesComplete = g->RaycastOverlayBox(m_Boxes[i]);
    }
    // Keyed after the lookups, which may add components; a graphic that came
    // or went meanwhile leaves boxes of another list.
    m_BoxesKey = CurrentBoxesKey(graphics);
    // If the version was 7 before the loop and is 8 now, the boxes may not match the list; this
    // call returns null and the next one builds again.
    m_BoxesValid = GraphicRegistry::version() == registry;
    if (m_BoxesComplete) m_BoxGrid.Build(m_Boxes);
    return m_BoxesValid && m_BoxesComplete ? &m_BoxGrid : nullptr;
}

void GraphicRaycaster::CollectGraphics(const engine::Camera* eventCamera, engine::Vector2 pointerPosition,
                                       const IndexedSet<Graphic*>& foundGraphics) {
    std::vector<Graphic*>& sorted = SortedGraphics();
    sorted.clear();
    const auto test = [&](Graphic* g) {
        if (!g->raycastTarget()) return;
        const engine::CanvasRenderer& renderer = g->canvasRenderer();
        // A depth of -1 marks a renderer its canvas has not processed yet.
        if (renderer.cull || renderer.absoluteDepth == -1) return;
        if (!g->RectangleContainsScreenPoint(pointerPosition, eventCamera)) return;
        // Judged by the position of the transform alone, so a large graphic is dropped as a whole
        // once that point lies past the far plane.
        if (eventCamera != nullptr &&
            engine::WorldToScreenPoint(*eventCamera, g->transform().position()).z > eventCamera->farClipPlane) {
            return;
        }
        // Comes last because it climbs all ancestors, while the tests above reject most cheaply
        // when the point misses.
        if (g->Raycast(pointerPosition, eventCamera)) sorted.push_back(g);
    };
    // Without camera, a graphic whose box misses the point fails the rectangle
    // test; the tests are free of side effects, so skipping it changes nothing.
    // A filter that changes what the boxes show (moves, adds or ends
    // something) leaves the rest to the full loop, from the next graphic on.
    const ScreenBoxGrid* grid =
        eventCamera == nullptr && Boxable(pointerPosition) ? OverlayBoxes(foundGraphics) : nullptr;
    // First index for the full loop below: 0 without a grid, Count() when the grid covers
    // everything. With 10 graphics and candidates 2, 5 and 8, a filter on 5 that moves something
    // sets it to 6, and 6 to 9 are tested one by one. This relies on candidates arriving in rising
    // order.
    int next = 0;
    if (grid != nullptr) {
        next = foundGraphics.Count();
        grid->ForEachCandidate(pointerPosition, [&](std::uint32_t i) {
            test(foundGraphics[static_cast<int>(i)]);
            if (CurrentBoxesKey(foundGraphics) == m_BoxesKey) return true;
            next = static_cast<int>(i) + 1;
            return false;
        });
    }
    for (int i = next; i < foundGraphics.Count(); ++i) test(foundGraphics[i]);
    // Stable, so graphics of equal depth keep the order in which they were tested.
    StableInsertionSort(sorted, [](Graphic* a, Graphic* b) { return a->depth() > b->depth(); });
    m_RaycastResults.insert(m_RaycastResults.end(), sorted.begin(), sorted.end());
}

engine::Canvas* GraphicRaycaster::canvas() const {
    if (!m_Canvas) m_Canvas = gameObject().GetComponent<engine::Canvas>();
    return m_Canvas.get();
}

// Null means plain screen coordinates: for overlay canvases and for camera canvases with no camera
// assigned. A world space canvas without its own camera falls back to the main one, which may be
// null as well.
const engine::Camera* GraphicRaycaster::eventCamera() const {
    engine::Canvas* own = canvas();
    if (own == nullptr) return nullptr;
    // A nested canvas (a dropdown's list) is drawn, and hit, as its root canvas is.
    const engine::Canvas* c = &own->rootCanvas();
    if (c->renderMode == engine::RenderMode::ScreenSpaceOverlay) return nullptr;
    if (c->renderMode == engine::RenderMode::ScreenSpaceCamera && !c->worldCamera) return nullptr;
    if (c->worldCamera) return c->worldCamera.get();
    return engine::Camera::main().get();
}

// The root's mode decides whether this applies, but the value is the canvas's own, so a nested
// canvas keeps its own order.
int GraphicRaycaster::sortOrderPriority() const {
    engine::Canvas* c = canvas();
    if (c != nullptr && c->rootCanvas().renderMode == engine::RenderMode::ScreenSpaceOverlay) return c->sortingOrder;
    return BaseRaycaster::sortOrderPriority();
}

int GraphicRaycaster::renderOrderPriority() const {
    engine::Canvas* c = canvas();
    if (c != nullptr && c->rootCanvas().renderMode == engine::RenderMode::ScreenSpaceOverlay) return c->renderOrder();
    return BaseRaycaster::renderOrderPriority();
}

void GraphicRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
    engine::Canvas* c = canvas();
    if (c == nullptr) return;
    const IndexedSet<Graphic*>& graphics = GraphicRegistry::GetGraphicsForCanvas(c);
    if (graphics.Count() == 0) return;

    const engine::Camera* currentEventCamera = eventCamera();
    const engine::Canvas& root = c->rootCanvas();
    const bool overlay = root.renderMode == engine::RenderMode::ScreenSpaceOverlay;
    // One display: the event position is on it.
    const int displayIndex =
        overlay || currentEventCamera == nullptr ? root.targetDisplay : currentEventCamera->targetDisplay;
    const engine::Vector2 eventPosition = eventData.position;

    engine::Vector2 pos;
    if (currentEventCamera == nullptr) {
        // On a 1920 by 1080 screen, (960, 270) becomes (0.5, 0.25), the same 0 to 1 range the
        // camera branch yields.
        const engine::Vector2 screen = engine::ScreenSize();
        pos = {eventPosition.x / screen.x, eventPosition.y / screen.y};
    } else {
        const engine::Vector3 v =
            engine::ScreenToViewportPoint(*currentEventCamera, {eventPosition.x, eventPosition.y, 0.0f});
        pos = {v.x, v.y};
    }
    // The borders 0 and 1 still count as inside.
    if (pos.x < 0.0f || pos.x > 1.0f || pos.y < 0.0f || pos.y > 1.0f) return;

    // Physics blocking would shorten this; without physics queries nothing blocks.
    const float hitDistance = std::numeric_limits<float>::max();
    // Without a camera the ray stays zero and the distance is 0, so worldPosition comes out as the
    // origin.
    engine::Ray ray{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};
    if (currentEventCamera != nullptr) ray = engine::ScreenPointToRay(*currentEventCamera, eventPosition);

    m_RaycastResults.clear();
    CollectGraphics(currentEventCamera, eventPosition, graphics);

    for (Graphic* g : m_RaycastResults) {
        const engine::Transform& t = g->transform();
        const engine::Vector3 forward = Forward(t);
        bool appendGraphic = true;
        if (m_IgnoreReversedGraphics) {
            if (currentEventCamera == nullptr) {
                // An unrotated graphic has forward z of 1 and is kept; turned half round about y
                // it has -1 and is dropped.
                appendGraphic = forward.z > 0.0f;
            } else {
                const engine::Transform& ct = currentEventCamera->transform();
                const engine::Vector3 camForward = Forward(ct);
                const float near = currentEventCamera->nearClipPlane;
                // Runs from the point on the near plane straight ahead of the camera to the
                // graphic. With the camera at the origin looking along z, near 0.3 and the graphic
                // at z 10, it is (0, 0, 9.7): the product is 9.7 when facing, -9.7 when turned
                // round.
                const engine::Vector3 offset =
                    engine::Sub(engine::Sub(t.position(), ct.position()),
                                {camForward.x * near, camForward.y * near, camForward.z * near});
                appendGraphic = engine::Dot(offset, forward) >= 0.0f;
            }
        }
        if (!appendGraphic) continue;
        float distance = 0.0f;
        if (currentEventCamera != nullptr && !overlay) {
            const float denom = engine::Dot(forward, ray.direction);
            // Distance along the ray to the graphic's plane: for an origin at 0, a direction of
            // (0, 0, 1) and a plane at z 10, 10 / 1 = 10. A ray parallel to the plane gets 0
            // instead of a division by zero; a negative value means the plane lies behind the ray.
            distance = denom != 0.0f ? engine::Dot(forward, engine::Sub(t.position(), ray.origin)) / denom : 0.0f;
            if (distance < 0.0f) continue;
        }
        if (distance >= hitDistance) continue;
        RaycastResult r;
        r.gameObject = g->gameObject().handle();
        r.module = engine::Handle<BaseRaycaster>::Of(*this);
        r.distance = distance;
        r.screenPosition = eventPosition;
        r.displayIndex = displayIndex;
        // Position in the whole list, which may already hold results appended before this call.
        r.index = static_cast<float>(resultAppendList.size());
        r.depth = g->depth();
        r.sortingLayer = c->sortingLayerID;
        r.sortingOrder = c->sortingOrder;
        r.worldPosition = ray.GetPoint(distance);
        // Points against forward, towards the side the graphic is seen from.
        r.worldNormal = {-forward.x, -forward.y, -forward.z};
        resultAppendList.push_back(r);
    }
}

}  // namespace qor
