#pragma once
// The layout contracts: elements report sizes in the calculation pass,
// controllers set sizes and positions in the control pass.
#include "platform/engine/canvas/rect_transform.h"

namespace qor {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float minWidth() = 0;
    virtual float preferredWidth() = 0;
    virtual float flexibleWidth() = 0;
    virtual float minHeight() = 0;
    virtual float preferredHeight() = 0;
    virtual float flexibleHeight() = 0;
    virtual int layoutPriority() = 0;
};

// A layout element that only reports preferred sizes: no minimum, no flexible
// share, priority 0, nothing to calculate.
class PreferredSizeLayoutElement : public ILayoutElement {
public:
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() override { return 0.0f; }
    float flexibleWidth() override { return -1.0f; }
    float minHeight() override { return 0.0f; }
    float flexibleHeight() override { return -1.0f; }
    int layoutPriority() override { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Arranges its children.
class ILayoutGroup : public ILayoutController {};

// Changes its own rectangle; runs before the other controllers of its object.
class ILayoutSelfController : public ILayoutController {};

class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() = 0;
};

// The framework's scroll view as the control pass sees it: it is not laid out
// while its own content is the rectangle being laid out.
class IScrollRectLayout {
public:
    virtual ~IScrollRectLayout() = default;
    virtual const engine::RectTransform* layoutContent() const = 0;
};

}  // namespace qor
