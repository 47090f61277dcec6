/*
 * Two components that write the size of their own rectangle, at different times. ContentSizeFitter
 * only marks the rectangle for a rebuild when a setting, its enabled state or its dimensions
 * change; the size is written later, when the horizontal and then the vertical layout call arrive.
 * AspectRatioFitter has no part in those calls and writes at once through UpdateRect. Both record
 * the properties they drive in a tracker, which is cleared before a fresh set is recorded and when
 * the component is disabled.
 */
#include "gui/toolkit/layout/size_fitters.h"

#include "gui/toolkit/layout/layout_rebuilder.h"
#include "gui/toolkit/layout/layout_utility.h"
#include "platform/engine/core/game_object.h"

namespace qor {

using engine::DrivenTransformProperties;

// Adds a RectTransform when the object has none, so even this const accessor can change the
// object.
engine::RectTransform& ContentSizeFitter::rectTransform() const {
    return *gameObject().GetOrAddComponent<engine::RectTransform>();
}

void ContentSizeFitter::SetHorizontalFit(FitMode value) {
    if (m_HorizontalFit == value) return;
    m_HorizontalFit = value;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode value) {
    if (m_VerticalFit == value) return;
    m_VerticalFit = value;
    SetDirty();
}

// An inactive fitter marks nothing; OnEnabled makes up for changes made in the meantime.
void ContentSizeFitter::SetDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(&rectTransform());
}

void ContentSizeFitter::OnEnabled() {
    UIBehaviour::OnEnabled();
    SetDirty();
}

// Marks the rectangle directly, not through SetDirty, so the request doesn't depend on IsActive.
void ContentSizeFitter::OnDisabled() {
    m_Tracker.Clear();
    LayoutRebuilder::MarkLayoutForRebuild(&rectTransform());
    UIBehaviour::OnDisabled();
}

void ContentSizeFitter::SetLayoutHorizontal() {
    // This drops the entries of both axes, so the horizontal call must come first. Run after the
    // vertical one, it would erase that axis's entry.
    m_Tracker.Clear();
    HandleSelfFittingAlongAxis(0);
}

void ContentSizeFitter::SetLayoutVertical() { HandleSelfFittingAlongAxis(1); }

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
    const FitMode fitting = axis == 0 ? m_HorizontalFit : m_VerticalFit;
    engine::RectTransform& rect = rectTransform();
    // The size on this axis stays as it is; the entry names no driven property.
    if (fitting == FitMode::Unconstrained) {
        m_Tracker.Add(this, rect, DrivenTransformProperties::None);
        return;
    }
    m_Tracker.Add(this, rect,
                  axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY);
    // The preferred size is never below the minimum: with minimum 80 and preferred 50, both modes
    // give 80.
    const float size = fitting == FitMode::MinSize ? LayoutUtility::GetMinSize(&rect, axis)
                                                   : LayoutUtility::GetPreferredSize(&rect, axis);
    // The cast needs the Axis enumerators to follow the 0 horizontal, 1 vertical numbering.
    rect.SetSizeWithCurrentAnchors(static_cast<engine::RectTransform::Axis>(axis), size);
}

engine::RectTransform& AspectRatioFitter::rectTransform() const {
    return *gameObject().GetOrAddComponent<engine::RectTransform>();
}

void AspectRatioFitter::SetAspectMode(AspectMode value) {
    if (m_AspectMode == value) return;
    m_AspectMode = value;
    UpdateRect();
}

void AspectRatioFitter::SetAspectRatio(float value) {
    if (m_AspectRatio == value) return;
    m_AspectRatio = value;
    UpdateRect();
}

void AspectRatioFitter::OnEnabled() {
    UIBehaviour::OnEnabled();
    UpdateRect();
}

void AspectRatioFitter::OnDisabled() {
    m_Tracker.Clear();
    LayoutRebuilder::MarkLayoutForRebuild(&rectTransform());
    UIBehaviour::OnDisabled();
}

void AspectRatioFitter::OnUpdate() {
    if (!m_DelayedSetDirty) return;
    // The flag is cleared before the work, so several requests between two updates cost one
    // UpdateRect.
    m_DelayedSetDirty = false;
    UpdateRect();
}

engine::Vector2 AspectRatioFitter::GetParentSize() const {
    const engine::RectTransform* parent = rectTransform().parentRect();
    // Without a parent rectangle the size counts as zero.
    if (parent == nullptr) return {};
    const engine::Rect r = parent->rect();
    return {r.width, r.height};
}

// The anchors already span part of the parent, and the delta adds the rest. For size 300 in a
// parent of 200, anchors 0 to 1 give 300 - 200 = 100, while anchors that coincide give 300.
float AspectRatioFitter::GetSizeDeltaToProduceSize(float size, int axis) const {
    const engine::RectTransform& rect = rectTransform();
    return size - AxisOf(GetParentSize(), axis) * (AxisOf(rect.anchorMax(), axis) - AxisOf(rect.anchorMin(), axis));
}

void AspectRatioFitter::UpdateRect() {
    if (!IsActive()) return;
    m_Tracker.Clear();
    engine::RectTransform& rect = rectTransform();
    switch (m_AspectMode) {
        case AspectMode::None: break;
        case AspectMode::HeightControlsWidth:
            m_Tracker.Add(this, rect, DrivenTransformProperties::SizeDeltaX);
            // Height 100 with ratio 1.5 gives width 150.
            rect.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, rect.rect().height * m_AspectRatio);
            break;
        case AspectMode::WidthControlsHeight:
            m_Tracker.Add(this, rect, DrivenTransformProperties::SizeDeltaY);
            rect.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, rect.rect().width / m_AspectRatio);
            break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            m_Tracker.Add(this, rect,
                          DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                              DrivenTransformProperties::SizeDelta);
            // The anchors must be stretched before the delta is computed, because
            // GetSizeDeltaToProduceSize reads them back.
            rect.SetAnchorMin({0.0f, 0.0f});
            rect.SetAnchorMax({1.0f, 1.0f});
            rect.SetAnchoredPosition({0.0f, 0.0f});
            engine::Vector2 sizeDelta;
            const engine::Vector2 parentSize = GetParentSize();
            // Picks the axis to adjust; the other keeps its default delta and so follows the
            // parent. Take a 400 by 200 parent and ratio 1: 200 < 400 holds, so FitInParent sets x
            // to 200 - 400 = -200, giving 200 by 200, and EnvelopeParent sets y to 400 - 200 =
            // 200, giving 400 by 400.
            if ((parentSize.y * m_AspectRatio < parentSize.x) != (m_AspectMode == AspectMode::FitInParent)) {
                sizeDelta.y = GetSizeDeltaToProduceSize(parentSize.x / m_AspectRatio, 1);
            } else {
                sizeDelta.x = GetSizeDeltaToProduceSize(parentSize.y * m_AspectRatio, 0);
            }
            rect.SetSizeDelta(sizeDelta);
            break;
        }
    }
}

}  // namespace qor
