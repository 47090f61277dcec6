/*
 * Derives an interface rectangle from its shape fields and its parent's rectangle, places the
 * transform to match, and answers screen-point queries against it. Sizes are read through rect(),
 * which reaches ComputeRect when the kept value is out of date; that asks the parent's rect() in
 * turn, so stale values are renewed from the outermost rectangle inwards. The offset setters write
 * the size first and the position last. The screen queries build on one another: ray to plane,
 * world point to local point, local point to bounds.
 */
#include "platform/engine/canvas/rect_transform.h"

#include <cmath>

#include "platform/engine/core/game_object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/render/camera_util.h"
#include "platform/engine/render/render_objects.h"

namespace qor::engine {

namespace {

Vector2 Size(const Rect& r) { return {r.width, r.height}; }

}  // namespace

// Keeps the lookup for ParentRectOf, which reuses it only while the handle is set. A parent
// without a rectangle transform is therefore looked up again on each call, and one added to it
// later is found.
const RectTransform* RectTransform::LookUpParentRect(const Transform& parent) const {
    cachedParent_ = &parent;
    cachedParentRect_ = parent.gameObject().GetComponent<RectTransform>();
    return cachedParentRect_.get();
}

bool RectTransform::CheckSizeChanged() {
    const Vector2 size = Size(rect());
    const bool changed = sizeChecked_ && !(size == checkedSize_);
    // The stored size is replaced on every call, so a change is reported once and the next call
    // compares with the new size.
    checkedSize_ = size;
    sizeChecked_ = true;
    return changed;
}

Rect RectTransform::ComputeRect() const {
    // The rectangle follows from this shape, the parent's rectangle transform
    // (the tree and the components) and its rectangle, kept by the same rule.
    const RectTransform* parent = parentRect();
    const Vector2 ps = parent != nullptr ? Size(parent->rect()) : Vector2{};
    // Stretched anchors add their share of the parent: a parent 200 wide, anchors 0 to 1 and a
    // size delta of -20 give 180, and a pivot of 0.5 then puts xMin at -90. Equal anchors leave
    // just the size delta.
    const float w = ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    const float h = ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    KeptRect& k = keptRect_;
    k.rect = {-pivot_.x * w, -pivot_.y * h, w, h};
    k.shape = shapeVersion_;
    k.hierarchy = Transform::hierarchyVersion();
    k.components = componentsVersion();
    k.valid = true;
    return k.rect;
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    const Rect r = rect();
    corners[0] = {r.xMin, r.yMin, 0.0f};
    corners[1] = {r.xMin, r.yMin + r.height, 0.0f};
    corners[2] = {r.xMin + r.width, r.yMin + r.height, 0.0f};
    corners[3] = {r.xMin + r.width, r.yMin, 0.0f};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    for (int i = 0; i < 4; ++i) corners[i] = transform().TransformPoint(corners[i]);
}

Vector2 RectTransform::AnchorReference(const Transform& t) const {
    const RectTransform* parent = ParentRectOf(t);
    // With no parent rectangle the reference is the origin, so the anchored position becomes the
    // local x and y.
    if (parent == nullptr) return {};
    return AnchorReference(parent->rect());
}

void RectTransform::SetAnchoredPosition(const Vector2& position) {
    anchoredPosition = position;
    Transform& t = transform();
    MoveToAnchoredPosition(t, AnchorReference(t));
}

Vector2 RectTransform::offsetMin() const {
    return {anchoredPosition.x - sizeDelta_.x * pivot_.x, anchoredPosition.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta_.x * (1.0f - pivot_.x),
            anchoredPosition.y + sizeDelta_.y * (1.0f - pivot_.y)};
}

void RectTransform::SetOffsetMin(const Vector2& value) {
    // The difference is taken before the size is written, because offsetMin() reads the size
    // delta. Moving the position by the pivot's remaining share keeps offsetMax in place: with
    // size 100, pivot 0.5 and position 0, setting -30 gives d = 20, size 80 and position 10, so
    // the corners are -30 and 50.
    const Vector2 d{value.x - offsetMin().x, value.y - offsetMin().y};
    SetSizeDelta({sizeDelta_.x - d.x, sizeDelta_.y - d.y});
    SetAnchoredPosition({anchoredPosition.x + d.x * (1.0f - pivot_.x), anchoredPosition.y + d.y * (1.0f - pivot_.y)});
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    const Vector2 d{value.x - offsetMax().x, value.y - offsetMax().y};
    SetSizeDelta({sizeDelta_.x + d.x, sizeDelta_.y + d.y});
    SetAnchoredPosition({anchoredPosition.x + d.x * pivot_.x, anchoredPosition.y + d.y * pivot_.y});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const RectTransform* parent = parentRect();
    const Vector2 ps = parent != nullptr ? Size(parent->rect()) : Vector2{};
    if (axis == Axis::Horizontal) {
        // Solves ComputeRect's width for the size delta: 300 wide in a parent of 200 with anchors
        // 0 to 1 needs 100. The anchored position is untouched, so the rectangle grows or shrinks
        // around its pivot.
        SetSizeDelta({size - ps.x * (anchorMax_.x - anchorMin_.x), sizeDelta_.y});
    } else {
        SetSizeDelta({sizeDelta_.x, size - ps.y * (anchorMax_.y - anchorMin_.y)});
    }
}

namespace RectTransformUtility {

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& worldPoint) {
    worldPoint = {};
    const Ray ray = camera != nullptr ? ScreenPointToRay(*camera, screenPoint)
                                      : Ray{{screenPoint.x, screenPoint.y, -100.0f}, {0.0f, 0.0f, 1.0f}};
    const Transform& t = rect.transform();
    const Vector3 normal = Rotate(t.rotation(), {0.0f, 0.0f, -1.0f});
    const float denom = Dot(ray.direction, normal);
    // A ray almost parallel to the plane would divide by nearly zero; worldPoint then stays zero,
    // as it does when the plane lies behind the ray's origin.
    if (std::fabs(denom) < 1e-6f) return false;
    const float distance = Dot(Sub(t.position(), ray.origin), normal) / denom;
    if (distance < 0.0f) return false;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint) {
    localPoint = {};
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    const Vector3 local = rect.transform().InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                  Vector4 offset) {
    Vector2 p;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, p)) return false;
    const Rect r = rect.rect();
    // Both the point and the rectangle are measured from the pivot, so they compare directly;
    // points exactly on an edge count as inside.
    return p.x >= r.xMin + offset.x && p.x <= r.xMin + r.width - offset.z && p.y >= r.yMin + offset.y &&
           p.y <= r.yMin + r.height - offset.w;
}

Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world) {
    if (camera == nullptr) return {world.x, world.y};
    const Vector3 s = engine::WorldToScreenPoint(*camera, world);
    return {s.x, s.y};
}

}  // namespace RectTransformUtility

}  // namespace qor::engine
