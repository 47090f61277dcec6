#pragma once
// Turns a scroll view into an endless loop over its content's children: once
// the content's layout has placed them, the layout components are switched
// off, and a child that drifts more than half the loop's length from the view's
// origin moves by the whole length to the other side. With fewer than two
// children there is no pitch to measure and nothing loops.
#include <memory>
#include <vector>

#include "gui/toolkit/events/ui_behaviour.h"
#include "platform/engine/canvas/rect_transform.h"

namespace qor {

template <typename T>
struct QorReflect;

class QorGuiScrollRect;
class ContentSizeFitter;
class VerticalLayoutGroup;
class HorizontalLayoutGroup;
class GridLayoutGroup;

class QorInfiniteScroll : public UIBehaviour {
    friend struct QorReflect<QorInfiniteScroll>;

public:
    QorInfiniteScroll() = default;
    QorInfiniteScroll(const QorInfiniteScroll& other) : UIBehaviour(other), InitByUser(other.InitByUser) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorInfiniteScroll>(*this); }

    // Set, creation leaves the initialisation to Reinitialize.
    bool InitByUser = false;

    void Initialize();
    // The layout places the children again before they are measured.
    void Reinitialize();
    void SetItems();
    void EnableGridComponents();
    void DisableGridComponents();
    void OnScroll();

    float recordOffsetX() const { return recordOffsetX_; }
    float recordOffsetY() const { return recordOffsetY_; }
    float disableMarginX() const { return disableMarginX_; }
    float disableMarginY() const { return disableMarginY_; }
    bool looping() const { return looping_; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void SetLayoutEnabled(bool enabled);
    void Wrap(engine::RectTransform& item, int axis, float position, float margin, float pitch);

    engine::Handle<QorGuiScrollRect> scrollRect_;
    engine::Handle<ContentSizeFitter> contentSizeFitter_;
    engine::Handle<VerticalLayoutGroup> verticalLayoutGroup_;
    engine::Handle<HorizontalLayoutGroup> horizontalLayoutGroup_;
    engine::Handle<GridLayoutGroup> gridLayoutGroup_;
    bool isVertical_ = false, isHorizontal_ = false;
    float disableMarginX_ = 0, disableMarginY_ = 0;
    std::vector<engine::Handle<engine::RectTransform>> items_;
    float threshold_ = 100;
    int itemCount_ = 0;
    float recordOffsetX_ = 0, recordOffsetY_ = 0;
    bool looping_ = false;
    bool warnedFewItems_ = false;
    int listener_ = 0;
};

}  // namespace qor
