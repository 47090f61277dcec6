#include "platform/engine/canvas/rect_hit_cache.h"

#include <cmath>

#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/render/camera_util.h"

namespace qor::engine {

namespace {
float SafeDivide(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

constexpr float kOverlayOriginZ = -100.0f;
// Far enough from overflow that differences of two such values stay finite.
constexpr float kBound = RectHitCache::kBoxedPoints;
bool Bounded(float v) { return std::fabs(v) <= kBound; }
bool Bounded(const Vector3& v) { return Bounded(v.x) && Bounded(v.y) && Bounded(v.z); }
}  // namespace

bool RectHitCache::Fresh(const RectTransform& rect) const {
    if (owner_ != &rect || transformsVersion_ != Transform::changeVersion() ||
        componentsVersion_ != Object::componentsVersion()) {
        return false;
    }
    for (std::size_t i = 0; i < fieldCount_; ++i) {
        const RectTransform* r = chain_[i];
        if (!(fields_[i] == Fields{r->anchorMin(), r->anchorMax(), r->pivot(), r->sizeDelta()})) return false;
    }
    return true;
}

bool RectHitCache::Rebuild(const RectTransform& rect) {
    owner_ = nullptr;
    fieldCount_ = 0;
    for (const RectTransform* r = &rect; r != nullptr; r = r->parentRect()) {
        if (fieldCount_ == kMaxDepth) return false;
        chain_[fieldCount_] = r;
        fields_[fieldCount_++] = {r->anchorMin(), r->anchorMax(), r->pivot(), r->sizeDelta()};
    }
    levelCount_ = 0;
    for (const Transform* t = &rect.transform(); t != nullptr; t = t->parent()) {
        if (levelCount_ == kMaxDepth) return false;
        ++levelCount_;
    }
    std::size_t i = levelCount_;
    for (const Transform* t = &rect.transform(); t != nullptr; t = t->parent()) {
        Level& level = levels_[--i];
        level.position = t->localPosition();
        level.inverseRotation = Inverse(t->localRotation());
        level.scale = t->localScale();
        level.plain = t->localRotation() == Quaternion{} && t->localScale() == Vector3{1.0f, 1.0f, 1.0f};
    }
    const Transform& t = rect.transform();
    normal_ = Rotate(t.rotation(), {0.0f, 0.0f, -1.0f});
    position_ = t.position();
    rect_ = rect.rect();
    plainOverlay_ = normal_.x == 0.0f && normal_.y == 0.0f && normal_.z == -1.0f && Bounded(position_);
    for (std::size_t k = 0; k < levelCount_; ++k) {
        plainOverlay_ = plainOverlay_ && levels_[k].plain && Bounded(levels_[k].position);
    }
    overlayDistance_ = position_.z - kOverlayOriginZ;
    owner_ = &rect;
    transformsVersion_ = Transform::changeVersion();
    componentsVersion_ = Object::componentsVersion();
    return true;
}

bool RectHitCache::OverlayBox(const RectTransform& rect, Vector4 offset, ScreenBox& box) {
    if (!Fresh(rect) && !Rebuild(rect)) return false;
    if (!plainOverlay_) return false;
    if (overlayDistance_ < 0.0f) {
        box = {1.0f, 1.0f, 0.0f, 0.0f};
        return true;
    }
    // Contains subtracts the levels' positions from the point one by one and
    // compares with [lo, hi]; each subtraction rounds by at most 2^-24 of
    // values below max(|lo|, |hi|) + 2 * sum |position|: at most 5e-7 of that
    // for eight levels, about twice that with the box's own sums; a margin of
    // 4e-6 of it covers both.
    const auto axis = [this](float lo, float hi, float Vector3::*c, float& outLo, float& outHi) {
        float sum = 0.0f;
        float magnitude = 0.0f;
        for (std::size_t i = 0; i < levelCount_; ++i) {
            sum += levels_[i].position.*c;
            magnitude += std::fabs(levels_[i].position.*c);
        }
        const float margin = (std::fmax(std::fabs(lo), std::fabs(hi)) + 2.0f * magnitude) * 4e-6f;
        outLo = lo + sum - margin;
        outHi = hi + sum + margin;
        return std::isfinite(outLo) && std::isfinite(outHi);
    };
    const Rect& r = rect_;
    return axis(r.xMin + offset.x, r.xMin + r.width - offset.z, &Vector3::x, box.xMin, box.xMax) &&
           axis(r.yMin + offset.y, r.yMin + r.height - offset.w, &Vector3::y, box.yMin, box.yMax);
}

bool RectHitCache::Contains(const RectTransform& rect, Vector2 screenPoint, const Camera* camera, Vector4 offset) {
    if (!Fresh(rect) && !Rebuild(rect)) {
        return RectTransformUtility::RectangleContainsScreenPoint(rect, screenPoint, camera, offset);
    }
    const Rect& r = rect_;
    if (camera == nullptr && plainOverlay_ && Bounded(screenPoint.x) && Bounded(screenPoint.y)) {
        // The general steps below with the normal (0, 0, -1) and finite values:
        // the distance is the plane's depth from the ray's origin, the hit point
        // is the screen point, and plain levels only subtract.
        if (overlayDistance_ < 0.0f) return false;
        float x = screenPoint.x;
        float y = screenPoint.y;
        for (std::size_t i = 0; i < levelCount_; ++i) {
            x = x - levels_[i].position.x;
            y = y - levels_[i].position.y;
        }
        return x >= r.xMin + offset.x && x <= r.xMin + r.width - offset.z && y >= r.yMin + offset.y &&
               y <= r.yMin + r.height - offset.w;
    }
    // The steps of the uncached test, on the kept values.
    const Ray ray = camera != nullptr ? ScreenPointToRay(*camera, screenPoint)
                                      : Ray{{screenPoint.x, screenPoint.y, kOverlayOriginZ}, {0.0f, 0.0f, 1.0f}};
    const float denom = Dot(ray.direction, normal_);
    if (std::fabs(denom) < 1e-6f) return false;
    const float distance = Dot(Sub(position_, ray.origin), normal_) / denom;
    if (distance < 0.0f) return false;
    Vector3 p = ray.GetPoint(distance);
    for (std::size_t i = 0; i < levelCount_; ++i) {
        const Level& level = levels_[i];
        const Vector3 d{p.x - level.position.x, p.y - level.position.y, p.z - level.position.z};
        if (level.plain) {
            // Rotating by the identity and dividing by 1 change no value (at most a zero's sign).
            p = d;
        } else {
            const Vector3 q = Rotate(level.inverseRotation, d);
            p = {SafeDivide(q.x, level.scale.x), SafeDivide(q.y, level.scale.y), SafeDivide(q.z, level.scale.z)};
        }
    }
    return p.x >= r.xMin + offset.x && p.x <= r.xMin + r.width - offset.z && p.y >= r.yMin + offset.y &&
           p.y <= r.yMin + r.height - offset.w;
}

}  // namespace qor::engine
