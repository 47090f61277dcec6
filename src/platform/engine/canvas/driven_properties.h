#pragma once
// The record of which rectangle properties a layout component drives, so the
// editor would show them read-only. Headless it only records.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/object.h"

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
    // Keeps its room, so a layout pass that clears and adds allocates nothing
    // once warm; an entry whose rectangle is added again at the same place
    // keeps its handle, which spares a reference count change per rectangle.
    [[gnu::always_inline]] void Add(const Object* driver, RectTransform& rect, DrivenTransformProperties properties) {
        // Only an object's end makes a live rectangle dead, and it counts.
        if (rect.destroyed()) deadAdded_ = true;
        if (count_ == entries_.size()) {
            entries_.push_back({driver, Handle<RectTransform>::Of(rect), properties});
        } else {
            Entry& e = entries_[count_];
            // The handle keeps its object's memory, so an equal address is the same rectangle.
            if (e.rect.shared().get() != &rect) e.rect = Handle<RectTransform>::Of(rect);
            e.driver = driver;
            e.properties = properties;
        }
        ++count_;
    }
    // Spare entries keep only rectangles that are still alive: looked at again
    // once an object ended since they last were, or a dead one was added.
    void Clear() {
        if (deadAdded_ || swept_ != Object::componentsVersion()) {
            for (Entry& e : entries_) {
                if (!e.rect) e.rect = nullptr;
            }
            swept_ = Object::componentsVersion();
            deadAdded_ = false;
        }
        count_ = 0;
    }
    // Valid until the next Add or Clear.
    std::span<const Entry> entries() const { return {entries_.data(), count_}; }

private:
    std::vector<Entry> entries_;
    std::size_t count_ = 0;
    std::uint64_t swept_ = 0;
    bool deadAdded_ = false;
};

}  // namespace qor::engine
