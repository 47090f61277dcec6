#pragma once
// Indicators whose size comes from a parent's scale: each sits on a child of the
// scaled parent, cancels that scale on itself and lays out its own parts in
// world units, so corners, edges and arrow heads keep their authored size. Each
// takes the size when created and at every update while it has a parent.
// A size the parent's scale makes zero or negative becomes 1, so the layout never
// divides by it.
#include <memory>

#include "platform/engine/base/math_types.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/transform.h"

namespace qor {

using TransformRef = engine::Handle<engine::Transform>;

// The common life of the three: T has TakeSize(parent scale), DefaultSize() and
// Layout(), and names its part transforms in ForEachPart.
template <class T>
class ScaledIndicator : public engine::Behaviour {
public:
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<T>(static_cast<const T&>(*this));
    }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(parantTransform);
        static_cast<T&>(*this).ForEachPart([&remap](TransformRef& part) { remap(part); });
    }

    TransformRef parantTransform;

protected:
    void OnCreated() override {
        T& self = static_cast<T&>(*this);
        if (parantTransform) {
            self.TakeSize(parantTransform->localScale());
        } else {
            self.DefaultSize();
        }
        self.Layout();
    }
    void OnUpdate() override {
        if (!parantTransform) return;
        T& self = static_cast<T&>(*this);
        self.TakeSize(parantTransform->localScale());
        self.Layout();
    }
};

class AreaShootIndicatorObject final : public ScaledIndicator<AreaShootIndicatorObject> {
public:
    TransformRef arrowTransform;
    TransformRef areaTransform;
    // x and depth; from the parent's scale.
    engine::Vector2 areaSize{1.0f, 1.0f};

    void TakeSize(const engine::Vector3& parentScale);
    void DefaultSize() { areaSize = {1.0f, 1.0f}; }
    void Layout();
    template <class F>
    void ForEachPart(F&& f) {
        f(arrowTransform);
        f(areaTransform);
    }
};

class ArrowShootIndicatorObject final : public ScaledIndicator<ArrowShootIndicatorObject> {
public:
    TransformRef arrowTransform;
    TransformRef tailTransform;
    TransformRef extendLineTransform;  // optional
    float arrowOffset = 0.0f;
    float arrowLength = 1.0f;

    void TakeSize(const engine::Vector3& parentScale);
    void DefaultSize() { arrowLength = 1.0f; }
    void Layout();
    template <class F>
    void ForEachPart(F&& f) {
        f(arrowTransform);
        f(tailTransform);
        f(extendLineTransform);
    }
};

struct PushAreaCorner {
    TransformRef leftDown, rightDown, leftUp, rightUp;
    engine::Vector2 size{1.0f, 1.0f};
};
struct PushAreaEdge {
    TransformRef up, down, left, right;
    float size = 1.0f;
};
struct PushAreaWall {
    TransformRef up, down, left, right;
    float size = 1.0f;
};
struct PushAreaArrow {
    TransformRef left, right;
    float edgeOffset = 0.0f;
};
struct PushAreaIcon {
    TransformRef leftDown, rightDown, leftUp, rightUp;
    engine::Vector2 cornerOffset;
};

// The push area spans from the parent's position towards +x and +z: the parent's
// position is its lower left corner.
class MotherShipPushAreaObject final : public ScaledIndicator<MotherShipPushAreaObject> {
public:
    PushAreaCorner areaCorner;
    PushAreaEdge areaEdge;
    PushAreaWall areaWall;
    PushAreaArrow areaArrow;
    PushAreaIcon areaIcon;
    TransformRef areaShadow;
    engine::Vector2 areaShadowSize{1.0f, 1.0f};
    engine::Vector2 areaSize{1.0f, 1.0f};

    void TakeSize(const engine::Vector3& parentScale);
    void DefaultSize() { areaSize = {1.0f, 1.0f}; }
    void Layout();
    template <class F>
    void ForEachPart(F&& f) {
        for (TransformRef* part :
             {&areaCorner.leftDown, &areaCorner.rightDown, &areaCorner.leftUp, &areaCorner.rightUp, &areaEdge.up,
              &areaEdge.down, &areaEdge.left, &areaEdge.right, &areaWall.up, &areaWall.down, &areaWall.left,
              &areaWall.right, &areaArrow.left, &areaArrow.right, &areaIcon.leftDown, &areaIcon.rightDown,
              &areaIcon.leftUp, &areaIcon.rightUp, &areaShadow}) {
            f(*part);
        }
    }
};

}  // namespace qor
