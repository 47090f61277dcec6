/*
 * Declares two self-sizing components with the same outer shape, a tracker and enable and disable
 * hooks, but opposite timing. ContentSizeFitter does its work in the two layout overrides and
 * answers a dimension change with a rebuild request. AspectRatioFitter leaves those overrides
 * empty and answers the same change by resizing straight away, or on its next update if
 * SetDelayedDirty was called.
 */
#pragma once
// Components that size their own rectangle: to the minimum or preferred size
// of its content, or to an aspect ratio.
#include "gui/toolkit/events/ui_behaviour.h"
#include "gui/toolkit/layout/layout_interfaces.h"
#include "platform/engine/canvas/driven_properties.h"

namespace qor {

// Declared here only so that the friend lines can name its specialisations, which may then reach
// the private fields.
template <typename T>
struct QorReflect;

class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
    friend struct QorReflect<ContentSizeFitter>;

public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<ContentSizeFitter>(*this); }
    // Each axis has its own mode, so one can follow the content while the other stays free.
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return m_HorizontalFit; }
    void SetHorizontalFit(FitMode value);
    FitMode verticalFit() const { return m_VerticalFit; }
    void SetVerticalFit(FitMode value);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }
    const engine::DrivenRectTransformTracker& tracker() const { return m_Tracker; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void SetDirty();

private:
    engine::RectTransform& rectTransform() const;
    // Axis 0 uses the horizontal mode; any other value is taken as vertical.
    void HandleSelfFittingAlongAxis(int axis);

    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
    // Holds the entries of the latest layout run; SetLayoutHorizontal starts it afresh.
    engine::DrivenRectTransformTracker m_Tracker;
};

class AspectRatioFitter : public UIBehaviour, public ILayoutSelfController {
    friend struct QorReflect<AspectRatioFitter>;

public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<AspectRatioFitter>(*this); }
    // The two Controls modes change one dimension and read the other. The two Parent modes also
    // take over the anchors and the position, so values set there by hand are overwritten.
    enum class AspectMode {
        None = 0,
        WidthControlsHeight = 1,
        HeightControlsWidth = 2,
        FitInParent = 3,
        EnvelopeParent = 4
    };

    AspectMode aspectMode() const { return m_AspectMode; }
    void SetAspectMode(AspectMode value);
    // Width divided by height.
    float aspectRatio() const { return m_AspectRatio; }
    void SetAspectRatio(float value);

    // The fitter acts when updated, not in the layout passes.
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}
    void OnRectTransformDimensionsChange() override { UpdateRect(); }
    // Leaves the rectangle alone for now; OnUpdate does the work and resets the flag.
    void SetDelayedDirty() { m_DelayedSetDirty = true; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

private:
    engine::RectTransform& rectTransform() const;
    void UpdateRect();
    engine::Vector2 GetParentSize() const;
    float GetSizeDeltaToProduceSize(float size, int axis) const;

    AspectMode m_AspectMode = AspectMode::None;
    // The width modes multiply by this and the height modes divide by it, so it must not be zero.
    float m_AspectRatio = 1.0f;
    bool m_DelayedSetDirty = false;
    engine::DrivenRectTransformTracker m_Tracker;
};

}  // namespace qor
