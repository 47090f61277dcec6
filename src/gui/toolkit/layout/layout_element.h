/*
 * Hands configured sizes, a priority and an ignore flag to whatever lays out the object, through
 * plain getters over stored fields. Setters pass through Set, which stores a changed value and
 * calls SetDirty, and that marks the object's rectangle for a rebuild while the component is
 * active. Parent changes and animated properties take the same SetDirty path, since they alter the
 * layout without going through a setter.
 */
#pragma once
// Overrides the layout sizes of one element; -1 leaves a size to the others.
#include "gui/toolkit/events/ui_behaviour.h"
#include "gui/toolkit/layout/layout_interfaces.h"

namespace qor {

template <typename T>
struct QorReflect;

class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
    friend struct QorReflect<LayoutElement>;

public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<LayoutElement>(*this); }
    // Both calculations are empty because the getters answer from the fields, so their values hold
    // before any layout pass has run.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() override { return m_MinWidth; }
    float preferredWidth() override { return m_PreferredWidth; }
    float flexibleWidth() override { return m_FlexibleWidth; }
    float minHeight() override { return m_MinHeight; }
    float preferredHeight() override { return m_PreferredHeight; }
    float flexibleHeight() override { return m_FlexibleHeight; }
    int layoutPriority() override { return m_LayoutPriority; }
    // LayoutChildCache may call this by its qualified name, past virtual dispatch, so an override
    // in a derived class is not seen there.
    bool ignoreLayout() override { return m_IgnoreLayout; }

    void SetIgnoreLayout(bool value) { Set(m_IgnoreLayout, value); }
    void SetMinWidth(float value) { Set(m_MinWidth, value); }
    void SetMinHeight(float value) { Set(m_MinHeight, value); }
    void SetPreferredWidth(float value) { Set(m_PreferredWidth, value); }
    void SetPreferredHeight(float value) { Set(m_PreferredHeight, value); }
    void SetFlexibleWidth(float value) { Set(m_FlexibleWidth, value); }
    void SetFlexibleHeight(float value) { Set(m_FlexibleHeight, value); }
    void SetLayoutPriority(int value) { Set(m_LayoutPriority, value); }

    void OnBeforeTransformParentChanged() override { SetDirty(); }
    void OnTransformParentChanged() override { SetDirty(); }
    void OnDidApplyAnimationProperties() override { SetDirty(); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void SetDirty();

private:
    // An equal value returns early and costs no rebuild. The field is written before the mark, so
    // a rebuild that follows reads the new value.
    template <typename T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

    bool m_IgnoreLayout = false;
    float m_MinWidth = -1.0f;
    float m_MinHeight = -1.0f;
    float m_PreferredWidth = -1.0f;
    float m_PreferredHeight = -1.0f;
    float m_FlexibleWidth = -1.0f;
    float m_FlexibleHeight = -1.0f;
    int m_LayoutPriority = 1;
};

}  // namespace qor
