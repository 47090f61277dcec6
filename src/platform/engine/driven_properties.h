#pragma once
// The record of which rectangle properties a layout component drives, so the
// editor would show them read-only. Headless it only records.
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/rect_transform.h"

namespace qor::engine {

enum class DrivenTransformProperties : int {
    None = 0,
    AnchoredPositionX = 1 << 1,
    AnchoredPositionY = 1 << 2,
    AnchorMinX = 1 << 8,
    AnchorMinY = 1 << 9,
    AnchorMaxX = 1 << 10,
    AnchorMaxY = 1 << 11,
    SizeDeltaX = 1 << 12,
    SizeDeltaY = 1 << 13,
    Anchors = (1 << 8) | (1 << 9) | (1 << 10) | (1 << 11),
    AnchoredPosition = (1 << 1) | (1 << 2),
    SizeDelta = (1 << 12) | (1 << 13),
};

constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<int>(a) | static_cast<int>(b));
}

class DrivenRectTransformTracker {
public:
    struct Entry {
        const Object* driver = nullptr;
        Handle<RectTransform> rect;
        DrivenTransformProperties properties = DrivenTransformProperties::None;
    };
    // Keeps its room, so a layout pass that clears and adds allocates nothing once warm.
    void Add(const Object* driver, RectTransform& rect, DrivenTransformProperties properties) {
        entries_.push_back({driver, Handle<RectTransform>::Of(rect), properties});
    }
    void Clear() { entries_.clear(); }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace qor::engine
