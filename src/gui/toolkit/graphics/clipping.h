#pragma once
// Rectangular clipping of interface elements: the contracts between clippers
// (rect masks) and what they clip, the registry that runs every clipper once
// per canvas update, and the intersection of nested clip rectangles.
#include <vector>

#include "gui/toolkit/graphics/indexed_set.h"
#include "platform/engine/base/math_types.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/game_object.h"

namespace qor {

class RectMask2D;

class IClippable {
public:
    virtual ~IClippable() = default;
    virtual engine::GameObject& gameObject() const = 0;
    // Finds the rect mask that clips this element again.
    virtual void RecalculateClipping() = 0;
    virtual engine::RectTransform& rectTransform() = 0;
    virtual void Cull(const engine::Rect& clipRect, bool validRect) = 0;
    virtual void SetClipRect(const engine::Rect& value, bool validRect) = 0;
    virtual void SetClipSoftness(engine::Vector2 clipSoftness) = 0;
};

class IClipper {
public:
    virtual ~IClipper() = default;
    virtual void PerformClipping() = 0;
};

class IMaskable {
public:
    virtual ~IMaskable() = default;
    virtual void RecalculateMasking() = 0;
};

// Every enabled clipper, clipped in the order registered.
class ClipperRegistry {
public:
    static ClipperRegistry& instance();
    static void Register(IClipper* c);
    static void Unregister(IClipper* c);
    void Cull();
    int count() const { return m_Clippers.Count(); }

private:
    IndexedSet<IClipper*> m_Clippers;
};

namespace Clipping {
// The intersection of the masks' canvas rectangles, each shrunk by its padding;
// `validRect` is false (and the result empty) when nothing is left.
engine::Rect FindCullAndClipWorldRect(const std::vector<RectMask2D*>& rectMaskParents, bool& validRect);
}  // namespace Clipping

// Overlap of two rectangles, either of which may have a negative size.
bool RectsOverlap(const engine::Rect& a, const engine::Rect& b);

}  // namespace qor
