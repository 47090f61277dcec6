/*
 * Keeps a scroll view's children circling past its viewport. Initialize finds the scroll rect and
 * the layout components, SetItems collects the children, and DisableGridComponents measures the
 * pitch from the laid-out positions before it switches the layout off. From then on the scroll
 * rect's value event calls OnScroll, which lets Wrap move a child that has gone too far by a whole
 * loop length. The measured values hold for the child count at that time, so Reinitialize is the
 * way to take in added or removed children.
 */
#include "gui/controls/qor_infinite_scroll.h"

#include <cmath>

#include "gui/controls/qor_gui_scroll_bar.h"
#include "gui/controls/qor_gui_scroll_rect.h"
#include "gui/core/qor_gui_container.h"
#include "gui/toolkit/layout/layout_group.h"
#include "gui/toolkit/layout/size_fitters.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/game_object.h"

namespace qor {

void QorInfiniteScroll::OnCreated() {
    UIBehaviour::OnCreated();
    if (!InitByUser) Initialize();
}

void QorInfiniteScroll::OnDestroyed() {
    // The listener captures this, so it must not outlive the component.
    if (scrollRect_ && listener_ != 0) scrollRect_->onValueChanged().Remove(listener_);
    listener_ = 0;
    EnableGridComponents();
    UIBehaviour::OnDestroyed();
}

void QorInfiniteScroll::Initialize() {
    auto scroll = gameObject().GetComponent<QorGuiScrollRect>();
    if (!scroll) {
        engine::LogError("QorInfiniteScroll => No ScrollRect component found");
        return;
    }
    // A second Initialize would otherwise leave two listeners and run OnScroll twice for one
    // scroll event.
    if (scrollRect_ && listener_ != 0) scrollRect_->onValueChanged().Remove(listener_);
    scrollRect_ = scroll;
    listener_ = scroll->onValueChanged().Add([this](engine::Vector2) { OnScroll(); });
    // Clamped movement would stop the content at its edges, before the loop could go on.
    scroll->movementType = QorGuiScrollRect::MovementType::Unrestricted;
    // Cleared first, so that components of an earlier content are not switched on or off later.
    contentSizeFitter_ = nullptr;
    verticalLayoutGroup_ = nullptr;
    horizontalLayoutGroup_ = nullptr;
    gridLayoutGroup_ = nullptr;
    if (scroll->content) {
        engine::GameObject& content = scroll->content->gameObject();
        verticalLayoutGroup_ = content.GetComponent<VerticalLayoutGroup>();
        horizontalLayoutGroup_ = content.GetComponent<HorizontalLayoutGroup>();
        gridLayoutGroup_ = content.GetComponent<GridLayoutGroup>();
        contentSizeFitter_ = content.GetComponent<ContentSizeFitter>();
    }
    isHorizontal_ = scroll->horizontal;
    isVertical_ = scroll->vertical;
    if (isHorizontal_ && isVertical_)
        engine::LogError(
            "QorInfiniteScroll doesn't support scrolling in both directions, please choose one direction (horizontal "
            "or vertical)");
    // The items must be collected first, since the measuring reads their positions and count.
    SetItems();
    DisableGridComponents();
}

void QorInfiniteScroll::Reinitialize() {
    EnableGridComponents();
    Initialize();
}

void QorInfiniteScroll::SetItems() {
    items_.clear();
    itemCount_ = 0;
    if (!scrollRect_ || !scrollRect_->content) return;
    const engine::Transform& content = scrollRect_->content->transform();
    for (std::size_t i = 0; i < content.childCount(); ++i) {
        if (auto rect = content.GetChild(i).gameObject().GetComponent<engine::RectTransform>()) items_.push_back(rect);
    }
    itemCount_ = static_cast<int>(content.childCount());
}

void QorInfiniteScroll::SetLayoutEnabled(bool enabled) {
    engine::Behaviour* layout[] = {verticalLayoutGroup_.get(), horizontalLayoutGroup_.get(), gridLayoutGroup_.get(),
                                   contentSizeFitter_.get()};
    for (engine::Behaviour* b : layout)
        if (b != nullptr) b->SetEnabled(enabled);
}

// Before a successful Initialize the handles are null and this does nothing.
void QorInfiniteScroll::EnableGridComponents() {
    SetLayoutEnabled(true);
    if (scrollRect_ && scrollRect_->container) scrollRect_->container->ForceRefreshLayout();
}

void QorInfiniteScroll::DisableGridComponents() {
    if (!scrollRect_) return;
    // The positions measured below must be those of a finished layout pass.
    if (scrollRect_->container) scrollRect_->container->ForceRefreshLayout();
    looping_ = items_.size() >= 2;
    recordOffsetX_ = recordOffsetY_ = disableMarginX_ = disableMarginY_ = 0;
    if (!looping_) {
        // No pitch to measure: the layout keeps its children and nothing wraps.
        if (!warnedFewItems_) engine::LogWarning("QorInfiniteScroll => fewer than two items, nothing loops");
        warnedFewItems_ = true;
        return;
    }
    const engine::Vector2 first = items_[0]->anchoredPosition, second = items_[1]->anchoredPosition;
    if (isVertical_) {
        recordOffsetY_ = std::fabs(second.y - first.y);
        // Half the loop: six children 50 apart give a margin of 150 and a loop length of 300.
        disableMarginY_ = recordOffsetY_ * static_cast<float>(itemCount_) * 0.5f;
    }
    if (isHorizontal_) {
        recordOffsetX_ = std::fabs(second.x - first.x);
        disableMarginX_ = recordOffsetX_ * static_cast<float>(itemCount_) * 0.5f;
    }
    SetLayoutEnabled(false);
}

// Moves the item by one loop length when position, measured in the view's space, passes a limit.
// With equal scales, margin 150, threshold 100 and loop 300, an item at 260 lands at -40 and one
// at -160 lands at 140; neither result passes the opposite limit, so an item does not jump back
// and forth.
void QorInfiniteScroll::Wrap(engine::RectTransform& item, int axis, float position, float margin, float pitch) {
    const float loop = static_cast<float>(itemCount_) * pitch;
    engine::Transform& content = scrollRect_->content->transform();
    engine::Vector2 anchored = item.anchoredPosition;
    float& along = axis == 0 ? anchored.x : anchored.y;
    if (position > margin + threshold_) {
        along -= loop;
        item.SetAnchoredPosition(anchored);
        // One child changes ends with each move, so that the sibling order rotates too; the item
        // list keeps its own order.
        content.GetChild(static_cast<std::size_t>(itemCount_ - 1)).SetAsFirstSibling();
    } else if (position < -margin) {
        along += loop;
        item.SetAnchoredPosition(anchored);
        content.GetChild(0).SetAsLastSibling();
    }
}

void QorInfiniteScroll::OnScroll() {
    if (!looping_ || !scrollRect_ || !scrollRect_->content) return;
    // Children added since the measure are not looped, and the rotation needs them all.
    if (static_cast<int>(scrollRect_->content->transform().childCount()) < itemCount_) return;
    const engine::Transform& view = scrollRect_->transform();
    for (const auto& item : items_) {
        if (!item) continue;
        if (isHorizontal_) {
            const engine::Vector3 p = view.InverseTransformPoint(item->transform().position());
            Wrap(*item, 0, p.x, disableMarginX_, recordOffsetX_);
        }
        if (isVertical_) {
            const engine::Vector3 p = view.InverseTransformPoint(item->transform().position());
            Wrap(*item, 1, p.y, disableMarginY_, recordOffsetY_);
        }
    }
}

}  // namespace qor
