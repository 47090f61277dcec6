#pragma once
// The rectangle of an interface or text object, kept beside the object's
// transform. Anchors are fractions of the parent's rectangle; the pivot (0..1 in
// both axes, (0.5, 0.5) the centre) is the point the transform's local position
// places. Without a parent rectangle the anchors span nothing, so the size is
// the size delta.
#include <cstdint>
#include <memory>

#include "platform/engine/base/math_types.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/transform.h"

namespace qor {
template <typename T>
struct QorReflect;
}  // namespace qor

namespace qor::engine {

class Camera;

class RectTransform final : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    std::shared_ptr<Component> Clone() const override { return std::make_shared<RectTransform>(*this); }
    // The fields that shape the rectangle are written through setters, so
    // whatever is derived from rectangles can tell when it may be kept.
    const Vector2& anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& v) { Write(anchorMin_, v); }
    const Vector2& anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& v) { Write(anchorMax_, v); }
    const Vector2& pivot() const { return pivot_; }
    void SetPivot(const Vector2& v) { Write(pivot_, v); }
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& v) { Write(sizeDelta_, v); }
    // Counts every change of any rectangle's anchors, pivot or size delta (a
    // write of an equal value is none): sizes and rectangles derived
    // through the parents may be kept while it and the transforms' counters
    // stay the same.
    static std::uint64_t shapeVersion() { return shapeVersion_; }
    // After the shape was written in place (an object template's reader).
    static void ShapeWritten() { ++shapeVersion_; }

    // The pivot's offset from the anchor reference point; SetAnchoredPosition
    // also moves the transform. The transform alone places the rectangle.
    Vector2 anchoredPosition;

    void SetAnchoredPosition(const Vector2& position);

    // A parent's rectangle, read once by a layout that places many of its children.
    struct ParentFrame {
        const RectTransform* parent = nullptr;
        Rect rect;
        static ParentFrame Of(const RectTransform* parent) {
            return {parent, parent != nullptr ? parent->rect() : Rect{}};
        }
    };
    // What SetAnchorMin, SetAnchorMax, SetSizeDelta (when size is not null) and
    // SetAnchoredPosition do in turn, with the size delta and anchored position
    // changed on axis (0 or 1) only, in one call: the parent's rectangle comes
    // from frame when it is this rectangle's parent, and the transform moves once.
    [[gnu::always_inline]] void SetAxisPlacement(const ParentFrame& frame, int axis, const Vector2& anchorMin,
                                                 const Vector2& anchorMax, const float* size, float anchored) {
        Write(anchorMin_, anchorMin);
        Write(anchorMax_, anchorMax);
        if (size != nullptr) {
            Vector2 s = sizeDelta_;
            (axis == 0 ? s.x : s.y) = *size;
            Write(sizeDelta_, s);
        }
        (axis == 0 ? anchoredPosition.x : anchoredPosition.y) = anchored;
        Transform& t = transform();
        const RectTransform* parent = ParentRectOf(t);
        MoveToAnchoredPosition(
            t, parent == nullptr ? Vector2{} : AnchorReference(parent == frame.parent ? frame.rect : parent->rect()));
    }
    // The lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(const Vector2& value);
    void SetOffsetMax(const Vector2& value);

    // The rectangle in local space, the pivot at the origin. Kept while no
    // shape, tree or component anywhere changed: rebuilds and raycasts ask it
    // of every element, and each answer asks the parents'.
    Rect rect() const {
        const KeptRect& k = keptRect_;
        if (k.valid && k.shape == shapeVersion_ && k.hierarchy == Transform::hierarchyVersion() &&
            k.components == componentsVersion()) {
            return k.rect;
        }
        return ComputeRect();
    }
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    void GetWorldCorners(Vector3 corners[4]) const;
    void GetLocalCorners(Vector3 corners[4]) const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The parent's rectangle transform, or null; looked up again when the parent changes.
    const RectTransform* parentRect() const { return ParentRectOf(transform()); }

    // True when the size differs from the one the previous call saw (false on the
    // first). The canvases ask once per frame, so a size written in any way notifies.
    bool CheckSizeChanged();

private:
    friend struct qor::QorReflect<RectTransform>;
    Vector2 AnchorReference(const Transform& t) const;
    // Places the transform at the anchored position from the anchors' reference point.
    void MoveToAnchoredPosition(Transform& t, const Vector2& ref) const {
        Vector3 local = t.localPosition();
        local.x = ref.x + anchoredPosition.x;
        local.y = ref.y + anchoredPosition.y;
        t.SetLocalPosition(local);
    }
    // The point of the parent's rectangle pr the anchors and pivot refer to.
    Vector2 AnchorReference(const Rect& pr) const {
        const float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
        const float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
        return {pr.xMin + pr.width * ax, pr.yMin + pr.height * ay};
    }
    // Raycasts and layouts ask this of every element: the lookup is kept until
    // the parent changes or its rectangle transform goes.
    const RectTransform* ParentRectOf(const Transform& t) const {
        const Transform* parent = t.parent();
        if (parent == nullptr) return nullptr;
        if (parent == cachedParent_ && cachedParentRect_) return cachedParentRect_.shared().get();
        return LookUpParentRect(*parent);
    }
    const RectTransform* LookUpParentRect(const Transform& parent) const;
    // The rectangle computed afresh, which is then kept.
    Rect ComputeRect() const;
    static void Write(Vector2& field, const Vector2& v) {
        if (!(field == v)) ++shapeVersion_;
        field = v;
    }

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    inline static std::uint64_t shapeVersion_ = 0;

    Vector2 checkedSize_;
    bool sizeChecked_ = false;
    mutable const Transform* cachedParent_ = nullptr;
    mutable Handle<RectTransform> cachedParentRect_;
    // The last rectangle and the counters it was computed under; a copy starts
    // without one (it is not yet on an object).
    struct KeptRect {
        Rect rect;
        std::uint64_t shape = 0;
        std::uint64_t hierarchy = 0;
        std::uint64_t components = 0;
        bool valid = false;
        KeptRect() = default;
        KeptRect(const KeptRect&) {}
        KeptRect& operator=(const KeptRect&) {
            valid = false;
            return *this;
        }
    };
    mutable KeptRect keptRect_;
};

// The screen-point queries of interface rectangles. A null camera is the
// overlay case: screen pixels are world units on the rectangle's plane.
namespace RectTransformUtility {
// False when the point's ray misses the rectangle's plane.
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& worldPoint);
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint);
// offset (left, bottom, right, top) shrinks the rectangle; negative values enlarge it.
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                  Vector4 offset = {});
Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world);
}  // namespace RectTransformUtility

}  // namespace qor::engine
