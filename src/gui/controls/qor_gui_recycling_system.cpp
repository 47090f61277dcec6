/*
 * Reuses a fixed ring of cells to show a longer list. Initialize fills the ring from the scroll
 * rect's items, places the cells and binds the first items; until then OnValueChangedListener
 * finds no cells and does nothing. Each reported movement picks a direction, moves cells that have
 * left the extended viewport to the other end and rebinds them through itemChangeEvent, then ends
 * in Finish, which resizes or shifts the content. firstCell_ and lastCell_ mark the ring's ends,
 * and currentItemCount ties them to item indices.
 */
#include "gui/controls/qor_gui_recycling_system.h"

#include <algorithm>
#include <cmath>

#include "gui/controls/qor_gui_recyclable_scroll_rect.h"
#include "platform/engine/core/game_object.h"

namespace qor {

using engine::RectTransform;
using engine::Vector2;

namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

QorGuiRecyclingSystem::QorGuiRecyclingSystem(QorGuiRecyclableScrollRect& owner, int axis)
    : scrollRect_(owner), axis_(axis) {}

float QorGuiRecyclingSystem::pitch() const {
    return axis_ == 1 ? cellHeight_ + scrollRect_.spacing.y : cellWidth_ + scrollRect_.spacing.x;
}

float QorGuiRecyclingSystem::CrossPitch() const {
    return axis_ == 1 ? cellWidth_ + scrollRect_.spacing.x : cellHeight_ + scrollRect_.spacing.y;
}

float QorGuiRecyclingSystem::CellCross(int line) const {
    return startOffset_ + CrossSign() * CrossPitch() * static_cast<float>(line);
}

float QorGuiRecyclingSystem::Along(const RectTransform& cell) const { return At(cell.anchoredPosition, axis_); }

void QorGuiRecyclingSystem::Place(RectTransform& cell, float cross, float along) {
    Vector2 p;
    At(p, axis_) = along;
    At(p, 1 - axis_) = cross;
    cell.SetAnchoredPosition(p);
}

// Top centre for a vertical list, middle left for a horizontal one.
void QorGuiRecyclingSystem::SetContentLayout() {
    RectTransform& content = *scrollRect_.content;
    const Vector2 corner = axis_ == 1 ? Vector2{0.5f, 1} : Vector2{0, 0.5f};
    content.SetAnchorMin(corner);
    content.SetAnchorMax(corner);
    content.SetPivot(corner);
}

// The world positions of the rectangle's lower-left and upper-right corners
// along the axis: the two of its four corners the edges are read from.
void QorGuiRecyclingSystem::Span(const RectTransform& rect, float& lo, float& hi) {
    const engine::Rect r = rect.rect();
    const engine::Transform& t = rect.transform();
    corners_[0] = t.TransformPoint({r.xMin, r.yMin, 0});
    corners_[2] = t.TransformPoint({r.xMin + r.width, r.yMin + r.height, 0});
    lo = axis_ == 1 ? corners_[0].y : corners_[0].x;
    hi = axis_ == 1 ? corners_[2].y : corners_[2].x;
}

void QorGuiRecyclingSystem::UpdateBounds() {
    RectTransform* view = scrollRect_.viewRect();
    if (view == nullptr) return;
    float lo = 0, hi = 0;
    Span(*view, lo, hi);
    // A vertical view from 0 to 1000 gets a margin of 200 on each side, which gives bounds of
    // -1200 and 200, as u is the negated height.
    const float t = RecyclingThreshold * (hi - lo);
    // In u: the list's start is the top (vertical) or the left (horizontal).
    boundsMin_ = axis_ == 1 ? -(hi + t) : lo - t;
    boundsMax_ = axis_ == 1 ? -(lo - t) : hi + t;
}

void QorGuiRecyclingSystem::Edges(const RectTransform& cell, float& nearEdge, float& farEdge) {
    float lo = 0, hi = 0;
    Span(cell, lo, hi);
    nearEdge = axis_ == 1 ? -hi : lo;
    farEdge = axis_ == 1 ? -lo : hi;
}

void QorGuiRecyclingSystem::Initialize() {
    if (!scrollRect_.content) return;
    RectTransform& content = *scrollRect_.content;
    // Taken before the anchors collapse to one point, because the size of a stretched rectangle
    // depends on them; writing it back as sizeDelta keeps the content's size.
    const engine::Rect size = content.rect();
    SetContentLayout();
    content.SetSizeDelta({size.width, size.height});
    content.SetAnchoredPosition({0, 0});
    UpdateBounds();

    cellPool_.clear();
    firstLine_ = lastLine_ = 0;
    const Vector2 cell = scrollRect_.GetCellSize();
    cellWidth_ = cell.x;
    cellHeight_ = cell.y;
    lines_ = scrollRect_.isGrid ? std::max(1, scrollRect_.dimensions) : 1;
    const int count = std::max(0, scrollRect_.dataCount());
    for (RectTransform* item : scrollRect_.GetItems()) {
        // The pool stops at the number of items, so no cell is bound past the data here.
        if (static_cast<int>(cellPool_.size()) >= count) break;
        if (item->gameObject().name() != "Focus Fake Element") cellPool_.push_back(item);
    }
    const float cross = axis_ == 1 ? size.width : size.height;
    const float crossCell = axis_ == 1 ? cellWidth_ : cellHeight_;
    const float crossSpacing = axis_ == 1 ? scrollRect_.spacing.x : scrollRect_.spacing.y;
    const float block = crossCell * static_cast<float>(lines_) + crossSpacing * static_cast<float>(lines_ - 1);
    // Alignment 0 starts flush and each unit adds half of the free space: in a vertical grid, four
    // columns of 100 with spacing 10 fill 430 of 500, so alignment 1 starts at 35.
    startOffset_ = CrossSign() * (cross - block) * static_cast<float>(scrollRect_.childAlignment) * 0.5f;

    const float step = Sign() * pitch();
    float along = 0;
    for (std::size_t i = 0; i < cellPool_.size(); ++i) {
        RectTransform& c = *cellPool_[i];
        c.SetSizeDelta({cellWidth_, cellHeight_});
        Place(c, CellCross(lastLine_), along);
        if (++lastLine_ == lines_) {
            lastLine_ = 0;
            along += step;
        }
        if (itemChangeEvent) itemChangeEvent(c, static_cast<int>(i));
    }
    // The loop leaves the line for the next cell, so this steps back to the last one filled: seven
    // cells in three columns leave 1, which becomes 0.
    lastLine_ = (lastLine_ + lines_ - 1) % lines_;

    const int n = static_cast<int>(cellPool_.size());
    currentItemCount = n;
    firstCell_ = 0;
    lastCell_ = n - 1;
    // Rounded up so that a partly filled row counts: seven cells in three columns take three rows.
    // The spacing after the last row is left out of the length.
    const int rows = (n + lines_ - 1) / lines_;
    Vector2 delta = content.sizeDelta();
    At(delta, axis_) =
        static_cast<float>(rows) * pitch() - (axis_ == 1 ? scrollRect_.spacing.y : scrollRect_.spacing.x);
    content.SetSizeDelta(delta);
    SetContentLayout();
}

Vector2 QorGuiRecyclingSystem::OnValueChangedListener(Vector2 direction) {
    if (recycling_ || cellPool_.empty() || !scrollRect_.content) return {};
    UpdateBounds();
    // Along u the content moved forward when its own u fell.
    const float moved = Sign() * At(direction, axis_);
    float nearEdge = 0, farEdge = 0;
    if (moved < 0) {
        Edges(*cellPool_[static_cast<std::size_t>(lastCell_)], nearEdge, farEdge);
        if (nearEdge < boundsMax_) return RecycleForward();
    } else if (moved > 0) {
        Edges(*cellPool_[static_cast<std::size_t>(firstCell_)], nearEdge, farEdge);
        if (farEdge > boundsMin_) return RecycleBackward();
    }
    return {};
}

Vector2 QorGuiRecyclingSystem::RecycleForward() {
    recycling_ = true;
    const int n = static_cast<int>(cellPool_.size());
    const float step = Sign() * pitch();
    const bool grid = scrollRect_.isGrid;
    int rows = 0, gained = 0;
    float along = Along(*cellPool_[static_cast<std::size_t>(lastCell_)]);
    float nearEdge = 0, farEdge = 0;
    // currentItemCount is also the index of the next item to show, so it is passed to the event
    // before it is raised, and reaching dataCount ends the loop.
    while (currentItemCount < scrollRect_.dataCount()) {
        RectTransform& first = *cellPool_[static_cast<std::size_t>(firstCell_)];
        Edges(first, nearEdge, farEdge);
        if (!(farEdge < boundsMin_)) break;
        const float last = Along(*cellPool_[static_cast<std::size_t>(lastCell_)]);
        if (!grid) {
            Place(first, At(first.anchoredPosition, 1 - axis_), last + step);
            ++rows;
        } else {
            // A grid fills free places in the last row first and opens a row only when the line
            // wraps. With three columns and full rows, the first cell moved raises rows and gained
            // to 1, and the third empties the old first row, which brings gained back to 0.
            if (++lastLine_ == lines_) {
                lastLine_ = 0;
                ++rows;
                ++gained;
                along = last + step;
            }
            Place(first, CellCross(lastLine_), along);
            if (++firstLine_ == lines_) {
                firstLine_ = 0;
                --gained;
            }
        }
        if (itemChangeEvent) itemChangeEvent(first, currentItemCount);
        lastCell_ = firstCell_;
        firstCell_ = (firstCell_ + 1) % n;
        ++currentItemCount;
    }
    return Finish(rows, gained, 1);
}

Vector2 QorGuiRecyclingSystem::RecycleBackward() {
    recycling_ = true;
    const int n = static_cast<int>(cellPool_.size());
    const float step = Sign() * pitch();
    const bool grid = scrollRect_.isGrid;
    int rows = 0, gained = 0;
    float along = Along(*cellPool_[static_cast<std::size_t>(firstCell_)]);
    float nearEdge = 0, farEdge = 0;
    // When the count equals the number of cells, item 0 is already shown and nothing is left to go
    // back to.
    while (n < currentItemCount) {
        RectTransform& last = *cellPool_[static_cast<std::size_t>(lastCell_)];
        Edges(last, nearEdge, farEdge);
        if (!(nearEdge > boundsMax_)) break;
        const float first = Along(*cellPool_[static_cast<std::size_t>(firstCell_)]);
        if (!grid) {
            Place(last, At(last.anchoredPosition, 1 - axis_), first - step);
            ++rows;
        } else {
            if (--firstLine_ < 0) {
                firstLine_ = lines_ - 1;
                ++rows;
                ++gained;
                along = first - step;
            }
            Place(last, CellCross(firstLine_), along);
            if (--lastLine_ < 0) {
                lastLine_ = lines_ - 1;
                --gained;
            }
        }
        // Lowered before the event, unlike in RecycleForward: ten cells at a count of 25 show
        // items 15 to 24, so one step back makes the count 24 and binds item 14.
        --currentItemCount;
        if (itemChangeEvent) itemChangeEvent(last, currentItemCount - n);
        firstCell_ = lastCell_;
        lastCell_ = (lastCell_ + n - 1) % n;
    }
    return Finish(rows, gained, -1);
}

// A grid that gained rows grows instead of shifting by them; the rest of the
// rows moved shift every cell back and the content forward, so nothing jumps.
Vector2 QorGuiRecyclingSystem::Finish(int rows, int gained, float sign) {
    RectTransform& content = *scrollRect_.content;
    const float p = pitch();
    if (scrollRect_.isGrid) {
        Vector2 delta = content.sizeDelta();
        At(delta, axis_) += static_cast<float>(gained) * p;
        content.SetSizeDelta(delta);
        if (gained > 0) rows -= gained;
    }
    // Two rows of 110 moved forward in a vertical list give -220: every cell rises by 220 within
    // the content and the content drops by 220. The caller gets the same -220 back.
    const float shift = sign * Sign() * static_cast<float>(rows) * p;
    if (shift != 0) {
        for (RectTransform* cell : cellPool_) {
            Vector2 at = cell->anchoredPosition;
            At(at, axis_) -= shift;
            cell->SetAnchoredPosition(at);
        }
        Vector2 at = content.anchoredPosition;
        At(at, axis_) += shift;
        content.SetAnchoredPosition(at);
    }
    recycling_ = false;
    Vector2 result;
    At(result, axis_) = shift;
    return result;
}

// Binds without moving a cell, counting from the ring's first one: with five cells, firstCell_ 2
// and firstIndex 10, cells 2, 3, 4, 0 and 1 get items 9 to 13 and the count becomes 14. The
// indices are not checked, so firstIndex must be at least 1 to avoid negative ones.
void QorGuiRecyclingSystem::ResetItems(int firstIndex) {
    const int n = static_cast<int>(cellPool_.size());
    for (int i = 0; i < n; ++i) {
        const int index = firstIndex + i - firstCell_ - 1 + (i < firstCell_ ? n : 0);
        if (itemChangeEvent) itemChangeEvent(*cellPool_[static_cast<std::size_t>(i)], index);
    }
    currentItemCount = firstIndex + n - 1;
}

float QorGuiVerticalRecyclingSystem::GetItemToCenterDelta(int index) {
    const float p = pitch();
    RectTransform* view = scrollRect_.viewRect();
    if (!(p > 0) || view == nullptr || !scrollRect_.content) return 0;
    const int columns = lines();
    const int n = static_cast<int>(cells().size());
    const float y = scrollRect_.content->anchoredPosition.y;
    const float h = view->rect().height;
    // Whole rows scrolled past the top; content pulled below its start counts as none.
    const int t = std::max(0, static_cast<int>(std::floor(y / p)));
    // The item's row, counted from 1 at the first row in view; currentItemCount - n is the first
    // item the cells hold.
    const int r = (n + index - index % columns - columns * t - currentItemCount) / columns + 1;
    // With pitch 110, spacing 10, a view 600 high, one column, no scroll and the cells starting at
    // item 0, item 5 is in row 6 with its centre at 600, so the result is -300.
    return h / 2 - (p * static_cast<float>(r) - (y - p * static_cast<float>(t)) - p / 2 - scrollRect_.spacing.y / 2);
}

void QorGuiVerticalRecyclingSystem::FocusByIndex(int index) {
    if (!(pitch() > 0)) return;
    scrollRect_.AddContentAnchoredPositon(scrollRect_.focusSpeed, GetItemToCenterDelta(index));
}

}  // namespace qor
