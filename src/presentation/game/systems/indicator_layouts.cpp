/*
 * Lays out the parts of three ground indicators from a size. TakeSize turns a scale into a
 * positive size, and Layout then positions and stretches the parts, so a new size shows only after
 * Layout runs again. Each Layout also gives its own transform the inverse of the size, which
 * cancels a parent scaled by that size and keeps the parts from being stretched twice.
 */
#include "presentation/game/systems/indicator_layouts.h"

#include <cmath>

namespace qor {

namespace {

// Sizes end up as divisors, so zero, negative and NaN values become 1.
float PositiveOrOne(float value) { return value > 0.0f ? value : 1.0f; }

void SetLocalScale(const TransformRef& part, const engine::Vector3& scale) {
    if (engine::Transform* t = part.get()) t->SetLocalScale(scale);
}

void SetLocalPosition(const TransformRef& part, const engine::Vector3& position) {
    if (engine::Transform* t = part.get()) t->SetLocalPosition(position);
}

// A world position at height y.
void Place(const TransformRef& part, float x, float y, float z) {
    if (engine::Transform* t = part.get()) t->SetPosition({x, y, z});
}

// Stretches a part along its own x axis.
void StretchX(const TransformRef& part, float x) {
    if (engine::Transform* t = part.get()) {
        const engine::Vector3 scale = t->localScale();
        t->SetLocalScale({x, scale.y, scale.z});
    }
}

}  // namespace

// --- area indicator ---

void AreaShootIndicatorObject::TakeSize(const engine::Vector3& scale) {
    // The sign is dropped, so a mirrored scale still counts: x -4 and z 6 give a size of 4 by 6.
    // The y of areaSize holds the depth along z.
    areaSize = {PositiveOrOne(std::fabs(scale.x)), PositiveOrOne(std::fabs(scale.z))};
}

void AreaShootIndicatorObject::Layout() {
    const float sx = areaSize.x;
    const float sz = areaSize.y;
    transform().SetLocalScale({1.0f / sx, 1.0f, 1.0f / sz});
    SetLocalScale(areaTransform, {sx, 1.0f, sz});
    // Puts the arrow on the left side of an area centred on the origin: a width of 4 gives x -2.
    SetLocalPosition(arrowTransform, {-0.5f * sx, 0.0f, 0.0f});
    SetLocalScale(arrowTransform, {1.0f, 1.0f, sz});
}

// --- arrow indicator ---

void ArrowShootIndicatorObject::TakeSize(const engine::Vector3& scale) { arrowLength = PositiveOrOne(scale.x); }

// With length 5 and arrowOffset 1, the own x scale is 0.2, the tail is 4 long, and the arrow and
// the extension line both start at 5.
void ArrowShootIndicatorObject::Layout() {
    const float length = arrowLength;
    transform().SetLocalScale({1.0f / length, 1.0f, 1.0f});
    SetLocalScale(tailTransform, {length - arrowOffset, 1.0f, 1.0f});
    SetLocalPosition(arrowTransform, {length, 0.0f, 0.0f});
    SetLocalPosition(extendLineTransform, {length, 0.0f, 0.0f});
}

// --- push area ---

void MotherShipPushAreaObject::TakeSize(const engine::Vector3& scale) {
    // Unlike the area indicator, a negative scale is not mirrored here but becomes 1.
    areaSize = {PositiveOrOne(scale.x), PositiveOrOne(scale.z)};
}

void MotherShipPushAreaObject::Layout() {
    const float sx = areaSize.x;
    const float sz = areaSize.y;
    // Set before the parts get their world positions, because rescaling afterwards would move any
    // part that hangs below this transform.
    transform().SetLocalScale({1.0f / sx, 1.0f, 1.0f / sz});
    // Without a parent the area starts at the origin.
    const engine::Vector3 p = parantTransform ? parantTransform->position() : engine::Vector3{};
    const float cx = areaCorner.size.x;
    const float cz = areaCorner.size.y;
    const float e = areaEdge.size;
    const float w = areaWall.size;

    Place(areaCorner.leftDown, p.x, p.y, p.z);
    Place(areaCorner.rightDown, p.x + sx, p.y, p.z);
    Place(areaCorner.rightUp, p.x + sx, p.y, p.z + sz);
    Place(areaCorner.leftUp, p.x, p.y, p.z + sz);

    // Each edge starts one corner size in from a corner, and the starts run round the border: down
    // from the left, right from the bottom, up from the right, left from the top.
    Place(areaEdge.down, p.x + cx, p.y, p.z);
    // The span between the corners over the piece's own length: width 10, corner 1 and edge size 2
    // give 4.
    StretchX(areaEdge.down, (sx - 2.0f * cx) / e);
    Place(areaEdge.up, p.x + sx - cx, p.y, p.z + sz);
    StretchX(areaEdge.up, (sx - 2.0f * cx) / e);
    Place(areaEdge.left, p.x, p.y, p.z + sz - cz);
    StretchX(areaEdge.left, (sz - 2.0f * cz) / e);
    Place(areaEdge.right, p.x + sx, p.y, p.z + cz);
    StretchX(areaEdge.right, (sz - 2.0f * cz) / e);

    // Walls start at the same corners in turn but without the inset, so they cover the full side.
    Place(areaWall.down, p.x, p.y, p.z);
    StretchX(areaWall.down, sx / w);
    Place(areaWall.up, p.x + sx, p.y, p.z + sz);
    StretchX(areaWall.up, sx / w);
    Place(areaWall.left, p.x, p.y, p.z + sz);
    StretchX(areaWall.left, sz / w);
    Place(areaWall.right, p.x + sx, p.y, p.z);
    StretchX(areaWall.right, sz / w);

    // Fills the space between the corners, centred on the area: width 10, corner 1 and shadow
    // width 4 give an x scale of 2.
    SetLocalScale(areaShadow, {(sx - 2.0f * cx) / areaShadowSize.x, 1.0f, (sz - 2.0f * cz) / areaShadowSize.y});
    Place(areaShadow, p.x + 0.5f * sx, p.y, p.z + 0.5f * sz);

    const float o = areaArrow.edgeOffset;
    Place(areaArrow.left, p.x + o, p.y, p.z + 0.5f * sz);
    Place(areaArrow.right, p.x + sx - o, p.y, p.z + 0.5f * sz);

    // Icons move inwards from their corners on both axes; the y of cornerOffset is the distance
    // along z.
    const float ix = areaIcon.cornerOffset.x;
    const float iz = areaIcon.cornerOffset.y;
    Place(areaIcon.leftDown, p.x + ix, p.y, p.z + iz);
    Place(areaIcon.rightDown, p.x + sx - ix, p.y, p.z + iz);
    Place(areaIcon.rightUp, p.x + sx - ix, p.y, p.z + sz - iz);
    Place(areaIcon.leftUp, p.x + ix, p.y, p.z + sz - iz);
}

}  // namespace qor
