#pragma once
// Layout groups arrange the children of their element: in a row, in a column,
// or in a grid of cells. Children that ignore layout or are inactive are left
// alone; the group drives the anchors, positions and sizes it sets.
#include <cstdint>
#include <vector>

#include "gui/toolkit/events/ui_behaviour.h"
#include "gui/toolkit/graphics/font_data.h"
#include "gui/toolkit/layout/layout_child_cache.h"
#include "gui/toolkit/layout/layout_interfaces.h"
#include "gui/toolkit/layout/layout_utility.h"
#include "platform/engine/canvas/driven_properties.h"

namespace qor {

template <typename T>
struct QorReflect;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
    friend struct QorReflect<LayoutGroup>;

public:
    LayoutGroup() = default;
    // A copy lays out its own children: what was found of the original's is not taken.
    LayoutGroup(const LayoutGroup& other)
        : UIBehaviour(other), m_Padding(other.m_Padding), m_ChildAlignment(other.m_ChildAlignment) {}

    const RectOffset& padding() const { return m_Padding; }
    void SetPadding(const RectOffset& value) { SetProperty(m_Padding, value); }
    TextAnchor childAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(TextAnchor value) { SetProperty(m_ChildAlignment, value); }

    void CalculateLayoutInputHorizontal() override;
    float minWidth() override { return m_TotalMinSize.x; }
    float preferredWidth() override { return m_TotalPreferredSize.x; }
    float flexibleWidth() override { return m_TotalFlexibleSize.x; }
    float minHeight() override { return m_TotalMinSize.y; }
    float preferredHeight() override { return m_TotalPreferredSize.y; }
    float flexibleHeight() override { return m_TotalFlexibleSize.y; }
    int layoutPriority() override { return 0; }

    const std::vector<engine::Handle<engine::RectTransform>>& rectChildren() const { return m_RectChildren; }
    // The layout parts of the group's children, found again when stale; valid
    // until the next call.
    const LayoutChildCache& childParts();
    const engine::DrivenRectTransformTracker& tracker() const { return m_Tracker; }

    void OnRectTransformDimensionsChange() override;
    void OnDidApplyAnimationProperties() override { SetDirty(); }
    virtual void OnTransformChildrenChanged() { SetDirty(); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    engine::RectTransform& rectTransform() const;
    float GetTotalMinSize(int axis) const;
    float GetTotalPreferredSize(int axis) const;
    float GetTotalFlexibleSize(int axis) const;
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // GetStartOffset with the own size on the axis already read.
    float StartOffset(int axis, float requiredSpaceWithoutPadding, float availableSpace) const;
    float GetAlignmentOnAxis(int axis) const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    void SetChildAlongAxis(engine::RectTransform& rect, int axis, float pos) {
        SetChildAlongAxisWithScale(rect, axis, pos, 1.0f);
    }
    void SetChildAlongAxisWithScale(engine::RectTransform& rect, int axis, float pos, float scaleFactor);
    void SetChildAlongAxis(engine::RectTransform& rect, int axis, float pos, float size) {
        SetChildAlongAxisWithScale(rect, axis, pos, size, 1.0f);
    }
    void SetChildAlongAxisWithScale(engine::RectTransform& rect, int axis, float pos, float size, float scaleFactor);
    // Both, size null for the first, with the parent's rectangle taken from frame.
    // Inline: the groups place every child through it on each axis.
    [[gnu::always_inline]] void PlaceAlongAxis(engine::RectTransform& rect, int axis, float pos, const float* size,
                                               float scaleFactor, const engine::RectTransform::ParentFrame& frame) {
        using P = engine::DrivenTransformProperties;
        const P along = axis == 0 ? (size != nullptr ? P::AnchoredPositionX | P::SizeDeltaX : P::AnchoredPositionX)
                                  : (size != nullptr ? P::AnchoredPositionY | P::SizeDeltaY : P::AnchoredPositionY);
        m_Tracker.Add(this, rect, P::Anchors | along);
        const engine::Vector2 anchor{0.0f, 1.0f};
        if (axis != 0 && axis != 1) {
            rect.SetAnchorMin(anchor);
            rect.SetAnchorMax(anchor);
            detail::ThrowVector2Index();
        }
        const float s = size != nullptr ? *size : AxisOf(rect.sizeDelta(), axis);
        const float anchored =
            axis == 0 ? pos + s * rect.pivot().x * scaleFactor : -pos - s * (1.0f - rect.pivot().y) * scaleFactor;
        rect.SetAxisPlacement(frame, axis, anchor, anchor, size, anchored);
    }

    // Marks the group's rectangle; during a layout rebuild, one frame later.
    void SetDirty();
    // Changes every time the children are collected.
    std::uint64_t collection() const { return collection_; }

    template <typename T>
    void SetProperty(T& current, const T& value) {
        if (current == value) return;
        current = value;
        SetDirty();
    }

    RectOffset m_Padding;
    TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;
    engine::DrivenRectTransformTracker m_Tracker;
    engine::Vector2 m_TotalMinSize;
    engine::Vector2 m_TotalPreferredSize;
    engine::Vector2 m_TotalFlexibleSize;
    std::vector<engine::Handle<engine::RectTransform>> m_RectChildren;

    // The sizes of m_RectChildren[index] on axis, as LayoutUtility::GetSizes
    // gives them, from the elements the last child collection found.
    LayoutUtility::Sizes ChildLayoutSizes(std::size_t index, const engine::RectTransform& child, int axis) const;
    // ChildLayoutSizes of every child at once, when all have only built-in
    // elements; false, writing nothing, otherwise.
    bool BuiltInChildSizes(int axis, float* min, float* preferred, float* flexible) const;
    // The children were collected from the kept parts, which are still
    // current: KeptChild(index) is m_RectChildren[index], alive.
    bool ChildrenKept() const {
        return rectChildGeneration_ == childCache_.generation() && childCache_.current() &&
               rectChildIndex_.size() == m_RectChildren.size();
    }
    engine::RectTransform& KeptChild(std::size_t index) const {
        return *childCache_.child(rectChildIndex_[index]).rect;
    }

private:
    bool IsRootGroup() const;
    // Puts rect at index of m_RectChildren, one past the end at most.
    void SetRectChild(std::size_t index, engine::RectTransform& rect);
    mutable engine::Handle<engine::RectTransform> m_Rect;

    LayoutChildCache childCache_;
    // The place in childCache_ of each m_RectChildren entry, for the cache's
    // generation below (0 when the children were not collected from it).
    std::vector<std::uint32_t> rectChildIndex_;
    std::uint64_t rectChildGeneration_ = 0;
    bool rectChildrenBuiltIn_ = false;
    std::uint64_t collection_ = 0;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    friend struct QorReflect<HorizontalOrVerticalLayoutGroup>;

public:
    HorizontalOrVerticalLayoutGroup() = default;
    // The sizes kept of the original's children stay behind.
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup& other)
        : LayoutGroup(other),
          m_Spacing(other.m_Spacing),
          m_ChildForceExpandWidth(other.m_ChildForceExpandWidth),
          m_ChildForceExpandHeight(other.m_ChildForceExpandHeight),
          m_ChildControlWidth(other.m_ChildControlWidth),
          m_ChildControlHeight(other.m_ChildControlHeight),
          m_ChildScaleWidth(other.m_ChildScaleWidth),
          m_ChildScaleHeight(other.m_ChildScaleHeight),
          m_ReverseArrangement(other.m_ReverseArrangement) {}

    float spacing() const { return m_Spacing; }
    void SetSpacing(float value) { SetProperty(m_Spacing, value); }
    bool childForceExpandWidth() const { return m_ChildForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { SetProperty(m_ChildForceExpandWidth, value); }
    bool childForceExpandHeight() const { return m_ChildForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { SetProperty(m_ChildForceExpandHeight, value); }
    bool childControlWidth() const { return m_ChildControlWidth; }
    void SetChildControlWidth(bool value) { SetProperty(m_ChildControlWidth, value); }
    bool childControlHeight() const { return m_ChildControlHeight; }
    void SetChildControlHeight(bool value) { SetProperty(m_ChildControlHeight, value); }
    bool childScaleWidth() const { return m_ChildScaleWidth; }
    void SetChildScaleWidth(bool value) { SetProperty(m_ChildScaleWidth, value); }
    bool childScaleHeight() const { return m_ChildScaleHeight; }
    void SetChildScaleHeight(bool value) { SetProperty(m_ChildScaleHeight, value); }
    bool reverseArrangement() const { return m_ReverseArrangement; }
    void SetReverseArrangement(bool value) { SetProperty(m_ReverseArrangement, value); }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    ChildSizes GetChildSizes(std::size_t index, engine::RectTransform& child, int axis, bool controlSize,
                             bool childForceExpand) const;
    static ChildSizes ControlledSizes(const LayoutUtility::Sizes& sizes, bool childForceExpand);
    // frame, when not null, is the group's own rectangle read for all children.
    void PlaceChild(engine::RectTransform& child, int axis, float pos, float space, bool controlSize,
                    float alignmentOnAxis, float scaleFactor, const engine::RectTransform::ParentFrame* frame);
    void PlaceChild(engine::RectTransform& child, int axis, float pos, float space, bool controlSize,
                    float alignmentOnAxis, float scaleFactor, const engine::RectTransform::ParentFrame& frame);

    float m_Spacing = 0.0f;
    bool m_ChildForceExpandWidth = true;
    bool m_ChildForceExpandHeight = true;
    bool m_ChildControlWidth = true;
    bool m_ChildControlHeight = true;
    bool m_ChildScaleWidth = false;
    bool m_ChildScaleHeight = false;
    bool m_ReverseArrangement = false;

    // The controlled children's sizes on an axis as its calculation read them,
    // one array per size, so the control pass of the same layout round need
    // not ask the elements again.
    struct KeptAxis {
        std::uint64_t round = 0;
        std::uint64_t collection = 0;
        std::vector<float> min;
        std::vector<float> preferred;
        std::vector<float> flexible;
    };
    // Null for an axis other than 0 and 1.
    KeptAxis* Kept(int axis) { return axis == 0 || axis == 1 ? &kept_[axis] : nullptr; }
    KeptAxis kept_[2];
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<HorizontalLayoutGroup>(*this); }
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<VerticalLayoutGroup>(*this); }
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

class GridLayoutGroup : public LayoutGroup {
    friend struct QorReflect<GridLayoutGroup>;

public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<GridLayoutGroup>(*this); }
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner() const { return m_StartCorner; }
    void SetStartCorner(Corner value) { SetProperty(m_StartCorner, value); }
    Axis startAxis() const { return m_StartAxis; }
    void SetStartAxis(Axis value) { SetProperty(m_StartAxis, value); }
    engine::Vector2 cellSize() const { return m_CellSize; }
    void SetCellSize(engine::Vector2 value) { SetProperty(m_CellSize, value); }
    engine::Vector2 spacing() const { return m_Spacing; }
    void SetSpacing(engine::Vector2 value) { SetProperty(m_Spacing, value); }
    Constraint constraint() const { return m_Constraint; }
    void SetConstraint(Constraint value) { SetProperty(m_Constraint, value); }
    int constraintCount() const { return m_ConstraintCount; }
    // At least 1.
    void SetConstraintCount(int value) { SetProperty(m_ConstraintCount, value < 1 ? 1 : value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCellsAlongAxis(int axis);

    Corner m_StartCorner = Corner::UpperLeft;
    Axis m_StartAxis = Axis::Horizontal;
    engine::Vector2 m_CellSize{100.0f, 100.0f};
    engine::Vector2 m_Spacing;
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;
};

}  // namespace qor
