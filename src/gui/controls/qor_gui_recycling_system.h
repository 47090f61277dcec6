#pragma once
// The geometry of a recycling list: a ring of cells under the list's content,
// placed in rows (a vertical list) or columns (a horizontal one). When a cell
// has left the viewport, extended by a fifth of its length, on one side, it
// moves to the other end and shows another item, and the content moves back
// by as much, so the picture does not jump. The two directions share one
// algorithm along their scroll axis; the list runs down a vertical view and
// to the right in a horizontal one.
#include <functional>
#include <vector>

#include "platform/engine/canvas/rect_transform.h"

namespace qor {

class QorGuiRecyclableScrollRect;

class QorGuiRecyclingSystem {
public:
    static constexpr float RecyclingThreshold = 0.2f;
    // Told (cell, item index) whenever a cell shows another item.
    using ItemChange = std::function<void(engine::RectTransform&, int)>;

    virtual ~QorGuiRecyclingSystem() = default;

    // Virtual operations, in the order subclasses rely on.
    virtual void Initialize();
    // Takes how far the content moved; returns the shift it applied to it.
    virtual engine::Vector2 OnValueChangedListener(engine::Vector2 direction);
    // How far the content must move for the item to reach the viewport's middle.
    virtual void FocusByIndex(int index) = 0;

    // Binds every cell again, the first to firstIndex - 1.
    void ResetItems(int firstIndex);

    ItemChange itemChangeEvent;
    // One more than the item of the list's last cell.
    int currentItemCount = 0;

    int firstCellIndex() const { return firstCell_; }
    int lastCellIndex() const { return lastCell_; }
    int lines() const { return lines_; }
    const std::vector<engine::RectTransform*>& cells() const { return cellPool_; }
    float pitch() const;

protected:
    // axis 1 for a vertical list, 0 for a horizontal one.
    QorGuiRecyclingSystem(QorGuiRecyclableScrollRect& owner, int axis);

    QorGuiRecyclableScrollRect& scrollRect_;
    const int axis_;
    float cellWidth_ = 0, cellHeight_ = 0;

private:
    // Positions along the list grow with u: -y down a vertical list, x along a horizontal one.
    float Sign() const { return axis_ == 1 ? -1.0f : 1.0f; }
    float CrossSign() const { return axis_ == 1 ? 1.0f : -1.0f; }
    float CrossPitch() const;
    float CellCross(int line) const;
    void SetContentLayout();
    void Span(const engine::RectTransform& rect, float& lo, float& hi);
    void UpdateBounds();
    // The cell's near and far edges along u, in world units.
    void Edges(const engine::RectTransform& cell, float& nearEdge, float& farEdge);
    void Place(engine::RectTransform& cell, float cross, float along);
    float Along(const engine::RectTransform& cell) const;
    engine::Vector2 RecycleForward();
    engine::Vector2 RecycleBackward();
    engine::Vector2 Finish(int rows, int gained, float sign);

    std::vector<engine::RectTransform*> cellPool_;
    float boundsMin_ = 0, boundsMax_ = 0;
    engine::Vector3 corners_[4];  // scratch: [0] lower left, [2] upper right
    bool recycling_ = false;
    int firstCell_ = 0, lastCell_ = 0;
    int firstLine_ = 0, lastLine_ = 0;
    int lines_ = 1;
    float startOffset_ = 0;
};

class QorGuiVerticalRecyclingSystem final : public QorGuiRecyclingSystem {
public:
    explicit QorGuiVerticalRecyclingSystem(QorGuiRecyclableScrollRect& owner) : QorGuiRecyclingSystem(owner, 1) {}
    void FocusByIndex(int index) override;
    // The signed distance that centres the item, or 0 without a pitch.
    float GetItemToCenterDelta(int index);
};

// Focus by index is accepted and does nothing on a horizontal list.
class QorGuiHorizontalRecyclingSystem final : public QorGuiRecyclingSystem {
public:
    explicit QorGuiHorizontalRecyclingSystem(QorGuiRecyclableScrollRect& owner) : QorGuiRecyclingSystem(owner, 0) {}
    void FocusByIndex(int) override {}
};

}  // namespace qor
