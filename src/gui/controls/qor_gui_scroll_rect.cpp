#include "gui/controls/qor_gui_scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/log/qor_logger.h"
#include "gui/controls/qor_gui_lua_fields.h"
#include "gui/controls/qor_gui_scroll_bar.h"
#include "gui/controls/qor_infinite_scroll.h"
#include "gui/core/qor_gui_container.h"
#include "gui/core/qor_gui_control_events.h"
#include "gui/toolkit/layout/layout_element.h"
#include "gui/toolkit/layout/layout_rebuilder.h"
#include "platform/engine/base/smooth_damp.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/core/transform.h"
#include "runtime/loop/qor_settings.h"
#include "script/qor_lua_lib.h"

namespace qor {

using Lua = QorLuaLib;
using engine::Bounds;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kSqrEpsilon = 1e-10f;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector3& v, int axis) { return axis == 0 ? v.x : v.y; }
float Min(const Bounds& b, int axis) { return At(b.center, axis) - At(b.extents, axis); }
float Max(const Bounds& b, int axis) { return At(b.center, axis) + At(b.extents, axis); }
float Size(const Bounds& b, int axis) { return At(b.extents, axis) * 2; }
float SqrLength(Vector2 v) { return v.x * v.x + v.y * v.y; }
float SqrDistance(Vector3 a, Vector3 b) {
    const float x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
    return x * x + y * y + z * z;
}
bool Differs(const Bounds& a, const Bounds& b) {
    return SqrDistance(a.center, b.center) >= kSqrEpsilon || SqrDistance(a.extents, b.extents) >= kSqrEpsilon;
}
bool Approximately(float a, float b) {
    return std::fabs(b - a) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
}

// A point of `from`'s space in `target`'s: straight up the tree when the target
// is above, else through world space.
Vector3 PointTo(const engine::Transform& from, const Vector3& local, const engine::Transform& target) {
    Vector3 p = local;
    for (const engine::Transform* t = &from; t != &target; t = t->parent()) {
        if (t == nullptr) return target.InverseTransformPoint(from.TransformPoint(local));
        const Vector3 s = t->localScale(), o = t->localPosition();
        const Vector3 r = engine::Rotate(t->localRotation(), {s.x * p.x, s.y * p.y, s.z * p.z});
        p = {r.x + o.x, r.y + o.y, r.z + o.z};
    }
    return p;
}

// The box, in target's local space, of the rectangle's four world corners.
Bounds TransformBoundsTo(const engine::RectTransform& rect, const engine::Transform& target, Vector3 corners[4]) {
    rect.GetLocalCorners(corners);
    Vector3 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector3 hi{-lo.x, -lo.y, -lo.z};
    for (int i = 0; i < 4; ++i) {
        const Vector3 p = PointTo(rect.transform(), corners[i], target);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return {{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2},
            {(hi.x - lo.x) / 2, (hi.y - lo.y) / 2, (hi.z - lo.z) / 2}};
}

Vector2 ToVector2(FVector2 v) { return {v.x.AsFloat(), v.y.AsFloat()}; }
Vector3 ToVector3(FVector3 v) { return {v.x.AsFloat(), v.y.AsFloat(), v.z.AsFloat()}; }
FVector2 ToFVector2(Vector2 v) { return {fix(v.x), fix(v.y)}; }

}  // namespace

QorGuiScrollRect::QorGuiScrollRect(const QorGuiScrollRect& other)
    : QorGuiCompositeControl(other),
      content(other.content),
      horizontal(other.horizontal),
      vertical(other.vertical),
      movementType(other.movementType),
      focusOffset(other.focusOffset),
      elasticity(other.elasticity),
      inertia(other.inertia),
      decelerationRate(other.decelerationRate),
      scrollSensitivity(other.scrollSensitivity),
      overrideGlobalFocusSettings(other.overrideGlobalFocusSettings),
      autoSnap(other.autoSnap),
      dragSwitchWight(other.dragSwitchWight),
      focusSettingsOwn(other.focusSettingsOwn),
      pinchZoomSettings(other.pinchZoomSettings),
      container(other.container),
      m_Viewport(other.m_Viewport),
      m_HorizontalScrollbar(other.m_HorizontalScrollbar),
      m_VerticalScrollbar(other.m_VerticalScrollbar),
      m_HorizontalScrollbarVisibility(other.m_HorizontalScrollbarVisibility),
      m_VerticalScrollbarVisibility(other.m_VerticalScrollbarVisibility),
      m_HorizontalScrollbarSpacing(other.m_HorizontalScrollbarSpacing),
      m_VerticalScrollbarSpacing(other.m_VerticalScrollbarSpacing) {}

void QorGuiScrollRect::RemapReferences(const engine::ObjectRemap& remap) {
    QorGuiCompositeControl::RemapReferences(remap);
    remap(content);
    remap(container);
    remap(m_Viewport);
    remap(m_HorizontalScrollbar);
    remap(m_VerticalScrollbar);
}

// ---- Properties -----------------------------------------------------------

void QorGuiScrollRect::SetViewport(engine::RectTransform* value) {
    m_Viewport = value ? engine::Handle<engine::RectTransform>::Of(*value) : nullptr;
    SetDirtyCaching();
}

void QorGuiScrollRect::SetHorizontalScrollbar(QorGuiScrollBar* value) {
    RemoveBarListeners();
    m_HorizontalScrollbar = value ? engine::Handle<QorGuiScrollBar>::Of(*value) : nullptr;
    if (isActiveAndEnabled()) AddBarListeners();
    SetDirtyCaching();
}

void QorGuiScrollRect::SetVerticalScrollbar(QorGuiScrollBar* value) {
    RemoveBarListeners();
    m_VerticalScrollbar = value ? engine::Handle<QorGuiScrollBar>::Of(*value) : nullptr;
    if (isActiveAndEnabled()) AddBarListeners();
    SetDirtyCaching();
}

void QorGuiScrollRect::SetHorizontalScrollbarVisibility(ScrollbarVisibility value) {
    m_HorizontalScrollbarVisibility = value;
    SetDirtyCaching();
}
void QorGuiScrollRect::SetVerticalScrollbarVisibility(ScrollbarVisibility value) {
    m_VerticalScrollbarVisibility = value;
    SetDirtyCaching();
}
void QorGuiScrollRect::SetHorizontalScrollbarSpacing(float value) {
    m_HorizontalScrollbarSpacing = value;
    SetDirty();
}
void QorGuiScrollRect::SetVerticalScrollbarSpacing(float value) {
    m_VerticalScrollbarSpacing = value;
    SetDirty();
}

void QorGuiScrollRect::SetFollowRect(QorGuiScrollRect* value) {
    m_FollowRect = value ? engine::Handle<QorGuiScrollRect>::Of(*value) : nullptr;
}

engine::RectTransform* QorGuiScrollRect::viewRect() {
    if (!m_ViewRect) m_ViewRect = m_Viewport ? m_Viewport : gameObject().GetComponent<engine::RectTransform>();
    return m_ViewRect.get();
}

void QorGuiScrollRect::AddBarListeners() {
    RemoveBarListeners();
    if (m_HorizontalScrollbar)
        hListener_ =
            m_HorizontalScrollbar->onValueChanged().Add([this](float v) { SetHorizontalNormalizedPosition(v); });
    if (m_VerticalScrollbar)
        vListener_ = m_VerticalScrollbar->onValueChanged().Add([this](float v) { SetVerticalNormalizedPosition(v); });
}

void QorGuiScrollRect::RemoveBarListeners() {
    if (hListener_ != 0 && m_HorizontalScrollbar) m_HorizontalScrollbar->onValueChanged().Remove(hListener_);
    if (vListener_ != 0 && m_VerticalScrollbar) m_VerticalScrollbar->onValueChanged().Remove(vListener_);
    hListener_ = vListener_ = 0;
}

bool QorGuiScrollRect::IsActive() const { return QorGuiCompositeControl::IsActive() && content; }

void QorGuiScrollRect::SetDirty() {
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(gameObject().GetComponent<engine::RectTransform>().get());
}

void QorGuiScrollRect::SetDirtyCaching() {
    if (!IsActive()) return;
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this);
    LayoutRebuilder::MarkLayoutForRebuild(gameObject().GetComponent<engine::RectTransform>().get());
    m_ViewRect = nullptr;
}

void QorGuiScrollRect::OnRectTransformDimensionsChange() { SetDirty(); }

// Named children handed to the container are still the view's: a container
// numbers no children of its own, so the view numbers them after it.
void QorGuiScrollRect::Initialize(int& controlId) {
    const bool again = initialized();
    QorGuiCompositeControl::Initialize(controlId);
    if (again || !container) return;
    for (QorGuiControl* child : container->controls()) {
        if (child->initialized()) continue;
        if (child->manager() == nullptr) child->SetManager(manager());
        child->Initialize(controlId);
    }
}

// The container is one of the view's named children too: the view holds it,
// and it the others (it cannot hold itself).
void QorGuiScrollRect::AddControl(QorGuiControl& control) {
    if (&control == container.get())
        QorGuiCompositeControl::AddControl(control);
    else if (container)
        container->AddControl(control);
}
void QorGuiScrollRect::RemoveControl(QorGuiControl& control) {
    if (&control == container.get())
        QorGuiCompositeControl::RemoveControl(control);
    else if (container)
        container->RemoveControl(control);
}

// ---- Lifecycle ------------------------------------------------------------

void QorGuiScrollRect::OnCreated() {
    QorGuiCompositeControl::OnCreated();
    m_StartLocalScale = transform().localScale();
}

void QorGuiScrollRect::OnEnabled() {
    QorGuiCompositeControl::OnEnabled();
    AddBarListeners();
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this);
    SetDirty();
}

void QorGuiScrollRect::OnDisabled() {
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    RemoveBarListeners();
    m_Dragging = false;
    m_Scrolling = false;
    m_HasRebuiltLayout = false;
    m_Tracker.Clear();
    m_Velocity = {};
    StopFocus();
    LayoutRebuilder::MarkLayoutForRebuild(gameObject().GetComponent<engine::RectTransform>().get());
    QorGuiCompositeControl::OnDisabled();
}

// ---- Bounds and offsets ---------------------------------------------------

Bounds QorGuiScrollRect::GetBounds() {
    if (!content) return {};
    engine::RectTransform* view = viewRect();
    if (view == nullptr) return {};
    return TransformBoundsTo(*content, view->transform(), m_Corners);
}

void QorGuiScrollRect::UpdateBounds() {
    engine::RectTransform* view = viewRect();
    if (view != nullptr) {
        const engine::Rect r = view->rect();
        m_ViewBounds = {{r.xMin + r.width / 2, r.yMin + r.height / 2, 0}, {r.width / 2, r.height / 2, 0}};
    }
    m_ContentBounds = GetBounds();
    if (!content) return;
    // Content smaller than the view counts as the view's size, placed by its pivot.
    const Vector2 pivot = content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = Size(m_ViewBounds, axis) - Size(m_ContentBounds, axis);
        if (excess <= 0) continue;
        if (axis == 0) {
            m_ContentBounds.center.x -= excess * (pivot.x - 0.5f);
            m_ContentBounds.extents.x = m_ViewBounds.extents.x;
        } else {
            m_ContentBounds.center.y -= excess * (pivot.y - 0.5f);
            m_ContentBounds.extents.y = m_ViewBounds.extents.y;
        }
    }
}

Vector2 QorGuiScrollRect::CalculateOffset(const Bounds& view, const Bounds& content, bool horizontal, bool vertical,
                                          MovementType type, Vector2 delta) {
    Vector2 offset;
    if (type == MovementType::Unrestricted) return offset;
    if (horizontal) {
        const float minOffset = Min(view, 0) - (Min(content, 0) + delta.x);
        const float maxOffset = Max(view, 0) - (Max(content, 0) + delta.x);
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        const float minOffset = Min(view, 1) - (Min(content, 1) + delta.y);
        const float maxOffset = Max(view, 1) - (Max(content, 1) + delta.y);
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

Vector2 QorGuiScrollRect::CalculateOffset(Vector2 delta) const {
    return CalculateOffset(m_ViewBounds, m_ContentBounds, horizontal, vertical, movementType, delta);
}

float QorGuiScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize == 0) return 0;
    const float band = (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize;
    return overStretching < 0 ? -band : band;
}

bool QorGuiScrollRect::hScrollingNeeded() const { return Size(m_ContentBounds, 0) > Size(m_ViewBounds, 0) + 0.01f; }
bool QorGuiScrollRect::vScrollingNeeded() const { return Size(m_ContentBounds, 1) > Size(m_ViewBounds, 1) + 0.01f; }

Vector2 QorGuiScrollRect::ContentAnchoredPosition() const { return content ? content->anchoredPosition : Vector2{}; }

// ---- Positions ------------------------------------------------------------

void QorGuiScrollRect::SetContentAnchoredPosition(Vector2 position) {
    if (!m_updateContentMovement || !content) return;
    const Vector2 current = content->anchoredPosition;
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (SqrLength({position.x - current.x, position.y - current.y}) < kSqrEpsilon) return;
    content->SetAnchoredPosition(position);
    UpdateBounds();
}

float QorGuiScrollRect::NormalizedPositionOnAxis(int axis) const {
    const float contentSize = Size(m_ContentBounds, axis), viewSize = Size(m_ViewBounds, axis);
    if (contentSize <= viewSize || Approximately(contentSize, viewSize)) return 0;
    return (Min(m_ViewBounds, axis) - Min(m_ContentBounds, axis)) / (contentSize - viewSize);
}

float QorGuiScrollRect::horizontalNormalizedPosition() {
    UpdateBounds();
    return NormalizedPositionOnAxis(0);
}

float QorGuiScrollRect::verticalNormalizedPosition() {
    UpdateBounds();
    return NormalizedPositionOnAxis(1);
}

Vector2 QorGuiScrollRect::normalizedPosition() {
    UpdateBounds();
    return {NormalizedPositionOnAxis(0), NormalizedPositionOnAxis(1)};
}

void QorGuiScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!content) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float hidden = Size(m_ContentBounds, axis) - Size(m_ViewBounds, axis);
    const Vector3 local = content->transform().localPosition();
    const float current = At(local, axis);
    const float target = current + (Min(m_ViewBounds, axis) - value * hidden) - Min(m_ContentBounds, axis);
    if (!(std::fabs(current - target) > 0.01f)) return;
    // Through the anchored position, so that it and the transform stay one.
    Vector2 anchored = content->anchoredPosition;
    At(anchored, axis) += target - current;
    content->SetAnchoredPosition(anchored);
    At(m_Velocity, axis) = 0;
    UpdateBounds();
    SetDataDirty();
}

// ---- Layout ---------------------------------------------------------------

void QorGuiScrollRect::EnsureLayoutHasRebuilt() {
    if (!m_HasRebuiltLayout && !CanvasUpdateRegistry::IsRebuildingLayout()) engine::Canvas::ForceUpdateCanvases();
}

void QorGuiScrollRect::Rebuild(CanvasUpdate executing) {
    if (executing == CanvasUpdate::Prelayout) UpdateCachedData();
    if (executing == CanvasUpdate::PostLayout) {
        UpdateBounds();
        UpdateScrollbars({});
        UpdatePrevData();
        m_HasRebuiltLayout = true;
    }
}

void QorGuiScrollRect::UpdateCachedData() {
    const engine::Transform* self = &transform();
    m_HorizontalScrollbarRect =
        m_HorizontalScrollbar ? m_HorizontalScrollbar->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    m_VerticalScrollbarRect =
        m_VerticalScrollbar ? m_VerticalScrollbar->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    engine::RectTransform* view = viewRect();
    const bool viewIsChild = view != nullptr && view->transform().parent() == self;
    const bool hIsChild = !m_HorizontalScrollbarRect || m_HorizontalScrollbarRect->transform().parent() == self;
    const bool vIsChild = !m_VerticalScrollbarRect || m_VerticalScrollbarRect->transform().parent() == self;
    const bool allAreChildren = viewIsChild && hIsChild && vIsChild;
    m_HSliderExpand = allAreChildren && m_HorizontalScrollbarRect &&
                      m_HorizontalScrollbarVisibility == ScrollbarVisibility::AutoHideAndExpandViewport;
    m_VSliderExpand = allAreChildren && m_VerticalScrollbarRect &&
                      m_VerticalScrollbarVisibility == ScrollbarVisibility::AutoHideAndExpandViewport;
    m_HSliderHeight = m_HorizontalScrollbarRect ? m_HorizontalScrollbarRect->rect().height : 0;
    m_VSliderWidth = m_VerticalScrollbarRect ? m_VerticalScrollbarRect->rect().width : 0;
}

void QorGuiScrollRect::SetLayoutHorizontal() {
    m_Tracker.Clear();
    engine::RectTransform* view = viewRect();
    if ((m_HSliderExpand || m_VSliderExpand) && view != nullptr) {
        m_Tracker.Add(this, *view,
                      engine::DrivenTransformProperties::Anchors | engine::DrivenTransformProperties::SizeDelta |
                          engine::DrivenTransformProperties::AnchoredPosition);
        view->SetAnchorMin({0, 0});
        view->SetAnchorMax({1, 1});
        view->SetSizeDelta({0, 0});
        view->SetAnchoredPosition({0, 0});
        if (content) LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
        UpdateBounds();
    }
    if (m_VSliderExpand && vScrollingNeeded() && view != nullptr) {
        view->SetSizeDelta({-(m_VSliderWidth + m_VerticalScrollbarSpacing), view->sizeDelta().y});
        if (content) LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
        UpdateBounds();
    }
    if (m_HSliderExpand && hScrollingNeeded() && view != nullptr) {
        view->SetSizeDelta({view->sizeDelta().x, -(m_HSliderHeight + m_HorizontalScrollbarSpacing)});
        UpdateBounds();
    }
    if (m_VSliderExpand && vScrollingNeeded() && view != nullptr && view->sizeDelta().x == 0 && view->sizeDelta().y < 0)
        view->SetSizeDelta({-(m_VSliderWidth + m_VerticalScrollbarSpacing), view->sizeDelta().y});
}

void QorGuiScrollRect::SetLayoutVertical() {
    UpdateScrollbarLayout();
    UpdateBounds();
}

void QorGuiScrollRect::UpdateScrollbarLayout() {
    if (m_VSliderExpand && m_HorizontalScrollbarRect) {
        engine::RectTransform& bar = *m_HorizontalScrollbarRect;
        m_Tracker.Add(this, bar,
                      engine::DrivenTransformProperties::AnchorMinX | engine::DrivenTransformProperties::AnchorMaxX |
                          engine::DrivenTransformProperties::SizeDeltaX |
                          engine::DrivenTransformProperties::AnchoredPositionX);
        bar.SetAnchorMin({0, bar.anchorMin().y});
        bar.SetAnchorMax({1, bar.anchorMax().y});
        bar.SetAnchoredPosition({0, bar.anchoredPosition.y});
        const float width = vScrollingNeeded() ? -(m_VSliderWidth + m_VerticalScrollbarSpacing) : 0;
        bar.SetSizeDelta({width, bar.sizeDelta().y});
    }
    if (m_HSliderExpand && m_VerticalScrollbarRect) {
        engine::RectTransform& bar = *m_VerticalScrollbarRect;
        m_Tracker.Add(this, bar,
                      engine::DrivenTransformProperties::AnchorMinY | engine::DrivenTransformProperties::AnchorMaxY |
                          engine::DrivenTransformProperties::SizeDeltaY |
                          engine::DrivenTransformProperties::AnchoredPositionY);
        bar.SetAnchorMin({bar.anchorMin().x, 0});
        bar.SetAnchorMax({bar.anchorMax().x, 1});
        bar.SetAnchoredPosition({bar.anchoredPosition.x, 0});
        const float height = hScrollingNeeded() ? -(m_HSliderHeight + m_HorizontalScrollbarSpacing) : 0;
        bar.SetSizeDelta({bar.sizeDelta().x, height});
    }
}

// ---- Scroll bars ----------------------------------------------------------

void QorGuiScrollRect::UpdateScrollbars(Vector2 offset) {
    if (m_HorizontalScrollbar) {
        const float contentSize = Size(m_ContentBounds, 0);
        m_HorizontalScrollbar->SetSize(
            contentSize > 0 ? Clamp01((Size(m_ViewBounds, 0) - std::fabs(offset.x)) / contentSize) : 1);
        m_HorizontalScrollbar->SetValue(horizontalNormalizedPosition());
    }
    if (m_VerticalScrollbar) {
        const float contentSize = Size(m_ContentBounds, 1);
        m_VerticalScrollbar->SetSize(
            contentSize > 0 ? Clamp01((Size(m_ViewBounds, 1) - std::fabs(offset.y)) / contentSize) : 1);
        m_VerticalScrollbar->SetValue(verticalNormalizedPosition());
    }
}

void QorGuiScrollRect::UpdateScrollbarVisibility() {
    auto apply = [](QorGuiScrollBar* bar, bool show) {
        if (bar != nullptr && bar->gameObject().activeSelf() != show) bar->gameObject().SetActive(show);
    };
    if (m_HorizontalScrollbar)
        apply(m_HorizontalScrollbar.get(),
              m_HorizontalScrollbarVisibility == ScrollbarVisibility::Permanent ? horizontal : hScrollingNeeded());
    if (m_VerticalScrollbar)
        apply(m_VerticalScrollbar.get(),
              m_VerticalScrollbarVisibility == ScrollbarVisibility::Permanent ? vertical : vScrollingNeeded());
}

void QorGuiScrollRect::UpdatePrevData() {
    m_PrevPosition = ContentAnchoredPosition();
    m_PrevViewBounds = m_ViewBounds;
    m_PrevContentBounds = m_ContentBounds;
}

// ---- Pointer --------------------------------------------------------------

void QorGuiScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    m_Velocity = {};
}

void QorGuiScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive()) return;
    if (m_FocusControlData.focusing) StopFocus();
    InitializeDrag(eventData);
    if (dragBeginEvent) dragBeginEvent(*this, eventData);
    AddGuiEvent(std::make_shared<QorGuiControlBeginDragEvent>());
}

void QorGuiScrollRect::InitializeDrag(PointerEventData& eventData) {
    UpdateBounds();
    m_PointerStartLocalCursor = {};
    if (engine::RectTransform* view = viewRect()) {
        Vector2 local;
        if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position,
                                                                             eventData.pressEventCamera(), local))
            m_PointerStartLocalCursor = local;
    }
    m_ContentStartPosition = ContentAnchoredPosition();
    m_Dragging = true;
}

void QorGuiScrollRect::OnDrag(PointerEventData& eventData) {
    if (!m_Dragging || eventData.button != PointerEventData::InputButton::Left || !IsActive()) return;
    engine::RectTransform* view = viewRect();
    Vector2 local;
    if (view == nullptr || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                               *view, eventData.position, eventData.pressEventCamera(), local))
        return;
    UpdateBounds();
    Vector2 position{m_ContentStartPosition.x + local.x - m_PointerStartLocalCursor.x,
                     m_ContentStartPosition.y + local.y - m_PointerStartLocalCursor.y};
    const Vector2 anchored = ContentAnchoredPosition();
    const Vector2 offset = CalculateOffset({position.x - anchored.x, position.y - anchored.y});
    position = {position.x + offset.x, position.y + offset.y};
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, Size(m_ViewBounds, 0));
        if (offset.y != 0) position.y -= RubberDelta(offset.y, Size(m_ViewBounds, 1));
    }
    SetContentAnchoredPosition(position);
    auto changed = std::make_shared<QorGuiControlValueChangedEvent>();
    changed->position = ToFVector2(position);
    AddGuiEvent(std::move(changed));
    m_CurrentItemIndex = NearestItemIndex();
    if (dragEvent) dragEvent(*this, eventData);
}

void QorGuiScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    m_Dragging = false;
    if (autoSnap && content && !content->transform().children().empty()) {
        const auto& children = content->transform().children();
        const int count = static_cast<int>(children.size());
        int i = std::clamp(m_CurrentItemIndex, 0, count - 1);
        if (i == NearestItemIndex()) {
            const engine::Camera* camera = PointerEventData::defaultUICamera();
            const float a = engine::RectTransformUtility::WorldToScreenPoint(camera, FocusPointWorld()).x;
            const auto screenX = [&](int index) {
                return engine::RectTransformUtility::WorldToScreenPoint(
                           camera, children[static_cast<std::size_t>(index)]->position())
                    .x;
            };
            const float b = screenX(i);
            // One item step: the screen distance from child i to a neighbour.
            const float step = count > 1 ? std::fabs(screenX(i + 1 < count ? i + 1 : i - 1) - b) : 0.0f;
            const bool passes = step > 0 && std::fabs(b - a) / step >= dragSwitchWight;
            if (b - a < 0 && passes)
                i = (i + 1) % count;
            else if (b - a > 0 && passes)
                i = i == 0 ? count - 1 : i - 1;
        }
        if (auto rect = children[static_cast<std::size_t>(i)]->gameObject().GetComponent<engine::RectTransform>())
            FocusOnTransform(*rect, {1, 1, 1});
    }
    if (dragEndEvent) dragEndEvent(*this, eventData);
    AddGuiEvent(std::make_shared<QorGuiControlEndDragEvent>());
}

void QorGuiScrollRect::OnScroll(PointerEventData& data) {
    if (!IsActive()) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vector2 delta{data.scrollDelta.x, -data.scrollDelta.y};
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    if (data.IsScrolling()) m_Scrolling = true;
    const Vector2 anchored = ContentAnchoredPosition();
    Vector2 position{anchored.x + delta.x * scrollSensitivity, anchored.y + delta.y * scrollSensitivity};
    if (movementType == MovementType::Clamped) {
        const Vector2 offset = CalculateOffset({position.x - anchored.x, position.y - anchored.y});
        position = {position.x + offset.x, position.y + offset.y};
    }
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

// ---- Per frame ------------------------------------------------------------

void QorGuiScrollRect::OnLateUpdate() {
    if (!content) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const engine::HostLoop* loop = engine::HostLoop::instance();
    const float dt = loop != nullptr ? loop->time().unscaledDeltaTime() : 0.0f;
    const Vector2 offset = CalculateOffset({});
    if (!m_Dragging && (SqrLength(offset) >= kSqrEpsilon || SqrLength(m_Velocity) >= kSqrEpsilon)) {
        const Vector2 anchored = ContentAnchoredPosition();
        Vector2 position = anchored;
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = At(m_Velocity, axis);
            const float axisOffset = axis == 0 ? offset.x : offset.y;
            if (movementType == MovementType::Elastic && axisOffset != 0) {
                const float from = axis == 0 ? anchored.x : anchored.y;
                const float smoothTime = m_Scrolling ? elasticity * 3.0f : elasticity;
                At(position, axis) = engine::SmoothDamp(from, from + axisOffset, speed, smoothTime,
                                                        std::numeric_limits<float>::infinity(), dt);
                if (std::fabs(speed) < 1) speed = 0;
            } else if (inertia) {
                speed *= std::pow(decelerationRate, dt);
                if (std::fabs(speed) < 1) speed = 0;
                At(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            const Vector2 clamp = CalculateOffset({position.x - anchored.x, position.y - anchored.y});
            position = {position.x + clamp.x, position.y + clamp.y};
        }
        SetContentAnchoredPosition(position);
        SetDataDirty();
    }
    // A frame without time gives no speed to smooth.
    if (m_Dragging && inertia && dt > 0) {
        const Vector2 anchored = ContentAnchoredPosition();
        const float k = Clamp01(10 * dt);
        m_Velocity.x += ((anchored.x - m_PrevPosition.x) / dt - m_Velocity.x) * k;
        m_Velocity.y += ((anchored.y - m_PrevPosition.y) / dt - m_Velocity.y) * k;
    }
    const Vector2 anchored = ContentAnchoredPosition();
    if (Differs(m_ViewBounds, m_PrevViewBounds) || Differs(m_ContentBounds, m_PrevContentBounds) ||
        SqrLength({anchored.x - m_PrevPosition.x, anchored.y - m_PrevPosition.y}) >= kSqrEpsilon) {
        UpdateScrollbars(offset);
        m_OnValueChanged.Invoke(normalizedPosition());
        UpdatePrevData();
    }
    if (QorGuiScrollRect* follower = m_FollowRect.get()) {
        follower->SetNormalizedPosition(horizontalNormalizedPosition(), 0);
        follower->SetNormalizedPosition(verticalNormalizedPosition(), 1);
    }
    UpdateScrollbarVisibility();
    m_Scrolling = false;
    FocusStep(dt);
    StayStillStep();
}

void QorGuiScrollRect::StayStillStep() {
    if (!m_Dragging && !m_StayStill) {
        AddGuiEvent(std::make_shared<QorGuiControlBeginStayStillEvent>());
        m_StayStill = true;
    } else if (m_Dragging && m_StayStill) {
        AddGuiEvent(std::make_shared<QorGuiControlEndStayStillEvent>());
        m_StayStill = false;
    }
}

// ---- Focus and zoom -------------------------------------------------------

const QorGuiScrollRect::FocusSettings& QorGuiScrollRect::focusSettings() const {
    if (overrideGlobalFocusSettings) return focusSettingsOwn;
    // Read again only when the framework settings were replaced; without them
    // the defaults, which are the same (and no load is tried on every call).
    const QorSettings* settings = QorSettings::IsLoaded() ? QorSettings::instance() : nullptr;
    if (settings != globalFocusFrom_) {
        globalFocusFrom_ = settings;
        globalFocusSettings_ = {};
        if (settings != nullptr) {
            const QorScrollRectFocusSettings& g = settings->guiGlobalSettings.scrollRectFocusSettings;
            globalFocusSettings_.normalizedFocusPosition = {g.normalizedFocusPosition[0], g.normalizedFocusPosition[1]};
            globalFocusSettings_.duration = g.duration;
            std::vector<engine::Keyframe> keys;
            for (const auto& k : g.animCurve) keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
            globalFocusSettings_.animCurve = engine::AnimationCurve(std::move(keys));
        }
    }
    return globalFocusSettings_;
}

Vector3 QorGuiScrollRect::FocusPointWorld() {
    engine::RectTransform* view = viewRect();
    if (view == nullptr) return {};
    const engine::Rect r = view->rect();
    const Vector2 f = focusSettings().normalizedFocusPosition;
    return view->transform().TransformPoint({r.xMin + r.width * f.x, r.yMin + r.height * f.y, 0});
}

int QorGuiScrollRect::NearestItemIndex() {
    if (!content) return 0;
    const auto& children = content->transform().children();
    if (children.size() < 2) return 0;
    const Vector3 focus = FocusPointWorld();
    int best = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float d = SqrDistance(children[i]->position(), focus);
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

Vector2 QorGuiScrollRect::NormalizedFocusPositionOf(engine::RectTransform& rect, bool withOffset) {
    engine::RectTransform* view = viewRect();
    const Vector2 current = normalizedPosition();
    if (view == nullptr) return current;
    const engine::Rect r = view->rect();
    const Vector2 f = focusSettings().normalizedFocusPosition;
    const Vector2 offset = withOffset ? focusOffset : Vector2{};
    const Bounds b = TransformBoundsTo(rect, view->transform(), m_Corners);
    const Vector2 d{offset.x + r.xMin + r.width * f.x - b.center.x, offset.y + r.yMin + r.height * f.y - b.center.y};
    const Bounds c = content ? TransformBoundsTo(*content, view->transform(), m_Corners) : Bounds{};
    const Vector2 denominator{c.extents.x * 2 - r.width, c.extents.y * 2 - r.height};
    const Vector2 n{denominator.x != 0 ? d.x / denominator.x : 0, denominator.y != 0 ? d.y / denominator.y : 0};
    return {Clamp01(current.x - n.x), Clamp01(current.y - n.y)};
}

void QorGuiScrollRect::FocusOnControl(QorGuiControl& control, Vector3 targetScale) {
    if (auto rect = control.gameObject().GetComponent<engine::RectTransform>()) FocusOnTransform(*rect, targetScale);
}

void QorGuiScrollRect::FocusOnTransform(engine::RectTransform& target, Vector3 targetScale) {
    if (!content) return;
    FocusControlData& f = m_FocusControlData;
    f.originalScale = content->transform().localScale();
    f.targetScale = targetScale;
    f.targetTransform = engine::Handle<engine::RectTransform>::Of(target);
    if (infiniteScroll) {
        // Straight from where the content stands to the target, never across the seam.
        auto marker = gameObject().scene().CreateObject("Focus Fake Element");
        auto rect = marker->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin(target.anchorMin());
        rect->SetAnchorMax(target.anchorMax());
        marker->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
        marker->transform().SetParent(&content->transform(), false);
        marker->transform().SetPosition(FocusPointWorld());
        marker->transform().SetLocalScale({1, 1, 1});
        const Vector2 m = rect->anchoredPosition, r = target.anchoredPosition, c = content->anchoredPosition;
        f.targetAnchoredPostion = {m.x - r.x + c.x, m.y - r.y + c.y, 0};
        engine::DestroyImmediate(marker);
    } else if (!f.fakeElement) {
        auto marker = gameObject().scene().CreateObject("Focus Fake Element");
        auto rect = marker->AddComponent<engine::RectTransform>();
        marker->transform().SetParent(&content->transform(), false);
        marker->transform().SetLocalScale({1, 1, 1});
        marker->SetActive(false);
        f.fakeElement = marker;
        f.startTransform = rect;
    }
    if (!infiniteScroll) f.fakeElement->transform().SetPosition(FocusPointWorld());
    f.focusing = true;
    const QorGuiControl* host = FindGuiHost<QorGuiControl>(target.gameObject());
    auto event = std::make_shared<SelectChangeEvent>();
    event->controlId = host != nullptr ? host->controlId() : InvalidControlId;
    event->lastControlId = 0;
    AddGuiEvent(std::move(event));
}

void QorGuiScrollRect::StopFocus() {
    FocusControlData& f = m_FocusControlData;
    f.Reset();
    if (f.fakeElement) engine::Destroy(f.fakeElement);
    f.fakeElement = nullptr;
    f.startTransform = nullptr;
}

void QorGuiScrollRect::FocusStep(float dt) {
    FocusControlData& f = m_FocusControlData;
    if (!f.focusing) return;
    if (!f.targetTransform || !content) {
        StopFocus();
        return;
    }
    StopMovement();
    f.focusTimer += dt;
    const FocusSettings& settings = focusSettings();
    if (infiniteScroll) {
        const Vector2 target{f.targetAnchoredPostion.x, f.targetAnchoredPostion.y};
        if (f.focusTimer >= settings.duration) {
            content->transform().SetLocalScale(f.targetScale);
            content->SetAnchoredPosition(target);
            StopFocus();
            return;
        }
        // The timer in seconds, not a fraction of the duration.
        const float a = Clamp01(f.focusTimer);
        const Vector2 current = content->anchoredPosition;
        content->SetAnchoredPosition({current.x + (target.x - current.x) * a, current.y + (target.y - current.y) * a});
        return;
    }
    if (f.focusTimer >= settings.duration) {
        content->transform().SetLocalScale(f.targetScale);
        const Vector2 t = NormalizedFocusPositionOf(*f.targetTransform, true);
        SetNormalizedPosition(t.x, 0);
        SetNormalizedPosition(t.y, 1);
        StopFocus();
        return;
    }
    const float a = Clamp01(settings.animCurve.Evaluate(f.focusTimer / settings.duration));
    const Vector3 o = f.originalScale, g = f.targetScale;
    content->transform().SetLocalScale({o.x + (g.x - o.x) * a, o.y + (g.y - o.y) * a, o.z + (g.z - o.z) * a});
    const Vector2 s = f.startTransform ? NormalizedFocusPositionOf(*f.startTransform, false) : normalizedPosition();
    const Vector2 t = NormalizedFocusPositionOf(*f.targetTransform, true);
    SetNormalizedPosition(s.x + (t.x - s.x) * a, 0);
    SetNormalizedPosition(s.y + (t.y - s.y) * a, 1);
}

void QorGuiScrollRect::Zoom(fix scaleFactor, FVector2) {
    if (!content) return;
    const float f =
        std::clamp(scaleFactor, pinchZoomSettings.minContentScaleFactor, pinchZoomSettings.maxContentScaleFactor)
            .AsFloat();
    const Vector3 scale = content->transform().localScale();
    content->transform().SetLocalScale({m_StartLocalScale.x * f, m_StartLocalScale.y * f, scale.z});
}

void QorGuiScrollRect::AutoSnapToNearestControl() {
    if (!content || content->transform().children().empty()) return;
    const auto& child = content->transform().children()[static_cast<std::size_t>(NearestItemIndex())];
    if (auto rect = child->gameObject().GetComponent<engine::RectTransform>()) FocusOnTransform(*rect, {1, 1, 1});
}

// ---- Script contract ------------------------------------------------------

void QorGuiScrollRect::AddMemberControls() {
    if (addedMembers_) return;
    addedMembers_ = true;
    // A copy of a view that already added them carries them in its references.
    auto add = [this](const char* name, QorGuiControl* control) {
        QorGuiControl* existing = nullptr;
        if (control != nullptr && !HasControlInReferences(name, existing))
            controlReferences.push_back({name, engine::Handle<QorGuiControl>::Of(*control)});
    };
    add("horizontalScrollbar", m_HorizontalScrollbar.get());
    add("verticalScrollbar", m_VerticalScrollbar.get());
    add("container", container.get());
}

std::shared_ptr<QorGuiControlRegisterData> QorGuiScrollRect::GetRegisterData() {
    AddMemberControls();
    auto base = QorGuiCompositeControl::GetRegisterData();
    auto data = std::make_shared<RegisterData>();
    if (base) data->CopyFrom(*base);
    data->normalizedPosition = ToFVector2(normalizedPosition());
    return data;
}

void QorGuiScrollRect::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                        const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    QorGuiCompositeControl::ThreadedRegister(L, objectId, prototypeId, data);
    const auto* own = dynamic_cast<const RegisterData*>(&data);
    Lua::qor_lua_setvector2field(L, -1, "normalizedPosition", own ? own->normalizedPosition : FVector2{});
    Lua::lua_pushboolean(L, false);
    Lua::lua_setfield(L, -2, "normalizedPositionChanged");
    Lua::lua_newtable(L);
    Lua::lua_setfield(L, -2, "commands");
    Lua::lua_createtable(L, 0, 5);
    Lua::lua_pushboolean(L, pinchZoomSettings.enabled);
    Lua::lua_setfield(L, -2, "enabled");
    Lua::lua_pushnumber(L, pinchZoomSettings.minContentScaleFactor);
    Lua::lua_setfield(L, -2, "minContentScaleFactor");
    Lua::lua_pushnumber(L, pinchZoomSettings.maxContentScaleFactor);
    Lua::lua_setfield(L, -2, "maxContentScaleFactor");
    Lua::lua_pushnumber(L, pinchZoomSettings.zoomInSpeed);
    Lua::lua_setfield(L, -2, "zoomInSpeed");
    Lua::lua_pushnumber(L, pinchZoomSettings.zoomOutSpeed);
    Lua::lua_setfield(L, -2, "zoomOutSpeed");
    Lua::lua_setfield(L, -2, "pinchZoomSettings");
    Lua::lua_pushboolean(L, horizontal);
    Lua::lua_setfield(L, -2, "horizontal");
    Lua::lua_pushboolean(L, vertical);
    Lua::lua_setfield(L, -2, "vertical");
}

QorGuiControlData& QorGuiScrollRect::GetCsharpData() {
    // Through csharpData(), so that a list's larger record takes them.
    auto& own = static_cast<Data&>(csharpData());
    own.normalizedPosition = ToFVector2(normalizedPosition());
    own.normalizedPositionChanged = false;
    return QorGuiCompositeControl::GetCsharpData();
}

void QorGuiScrollRect::ThreadedPushToLua(lua_State* L, QorGuiControlData& data) {
    QorLuaStackCheck check(L);
    QorGuiCompositeControl::ThreadedPushToLua(L, data);
    if (!PushTable(L)) return;
    Lua::qor_lua_setvector2field(L, -1, "normalizedPosition", static_cast<Data&>(data).normalizedPosition);
    Lua::lua_pop(L, 1);
}

QorGuiControlData& QorGuiScrollRect::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    const std::string owner = gameObject().name();
    auto& popped = static_cast<Data&>(luaData());
    popped.normalizedPositionChanged = false;
    QorReadLuaField(L, "normalizedPosition", kQorLuaAnyValue, owner,
                    [&] { popped.normalizedPosition = Lua::qor_lua_tovector2(L, -1); });
    QorReadLuaField(L, "normalizedPositionChanged", Lua::LUA_TBOOLEAN, owner,
                    [&] { popped.normalizedPositionChanged = Lua::lua_toboolean(L, -1) != 0; });
    Lua::lua_pushboolean(L, false);
    Lua::lua_setfield(L, -2, "normalizedPositionChanged");
    popped.commands.clear();
    if (Lua::lua_getfield(L, -1, "commands") == Lua::LUA_TTABLE) {
        const int list = Lua::lua_gettop(L);
        Lua::lua_pushnil(L);
        while (Lua::lua_next(L, list) != 0) {
            // key at -2, entry at -1; clearing the visited key keeps the walk valid.
            if (Lua::lua_type(L, -1) == Lua::LUA_TTABLE) {
                CustomCommand c;
                bool known = true;
                int type = -1;
                QorReadLuaField(L, "type", Lua::LUA_TNUMBER, owner,
                                [&] { type = static_cast<int>(Lua::lua_tointeger(L, -1)); });
                switch (type) {
                    case 0:
                        QorReadLuaField(L, "controlId", Lua::LUA_TNUMBER, owner,
                                        [&] { c.controlId = static_cast<int>(Lua::lua_tointeger(L, -1)); });
                        QorReadLuaField(L, "targetScale", kQorLuaAnyValue, owner,
                                        [&] { c.fvector3Value = Lua::qor_lua_tovector3(L, -1); });
                        break;
                    case 1:
                        QorReadLuaField(L, "scaleFactor", Lua::LUA_TNUMBER, owner,
                                        [&] { c.value = Lua::lua_tonumber(L, -1); });
                        QorReadLuaField(L, "pivotScreenPosition", kQorLuaAnyValue, owner,
                                        [&] { c.fvector2Value = Lua::qor_lua_tovector2(L, -1); });
                        break;
                    case 2:
                    case 3:
                        QorReadLuaField(L, "enabled", Lua::LUA_TBOOLEAN, owner,
                                        [&] { c.boolValue = Lua::lua_toboolean(L, -1) != 0; });
                        break;
                    case 4: break;
                    case 5:
                        QorReadLuaField(L, "controlId", Lua::LUA_TNUMBER, owner,
                                        [&] { c.controlId = static_cast<int>(Lua::lua_tointeger(L, -1)); });
                        break;
                    default: known = false;
                }
                if (known) {
                    c.type = static_cast<CustomCommand::CommandType>(type);
                    popped.commands.push_back(c);
                }
            }
            Lua::lua_pop(L, 1);
            Lua::lua_pushvalue(L, -1);
            Lua::lua_pushnil(L);
            Lua::lua_rawset(L, list);
        }
    }
    Lua::lua_pop(L, 1);
    return QorGuiCompositeControl::ThreadedPopFromLua(L);
}

void QorGuiScrollRect::SetLuaData(QorGuiControlData& data) {
    auto& own = static_cast<Data&>(data);
    // The base step empties the per-frame commands, so they are taken first.
    commands_ = own.commands;
    QorGuiCompositeControl::SetLuaData(data);
    if (own.normalizedPositionChanged) {
        const Vector2 wanted = ToVector2(own.normalizedPosition);
        const Vector2 current = normalizedPosition();
        if (SqrLength({wanted.x - current.x, wanted.y - current.y}) >= kSqrEpsilon) {
            SetNormalizedPosition(wanted.x, 0);
            SetNormalizedPosition(wanted.y, 1);
        }
    }
    for (const CustomCommand& command : commands_) ApplyCommand(command);
    commands_.clear();
}

void QorGuiScrollRect::ApplyCommand(const CustomCommand& command) {
    using Type = CustomCommand::CommandType;
    switch (command.type) {
        case Type::SetFocus: {
            QorGuiControl* target = manager() ? manager()->FindControl(command.controlId) : nullptr;
            if (target != nullptr) FocusOnControl(*target, ToVector3(command.fvector3Value));
            break;
        }
        case Type::Zoom: Zoom(command.value, command.fvector2Value); break;
        case Type::SetHorizontal: horizontal = command.boolValue; break;
        case Type::SetVertical: vertical = command.boolValue; break;
        case Type::BeginInfiniteScroll:
            if (auto loop = gameObject().GetComponent<QorInfiniteScroll>()) {
                loop->Reinitialize();
            } else {
                gameObject().AddComponent<QorInfiniteScroll>();
                infiniteScroll = true;
            }
            break;
        case Type::SetFollowScrollRect: {
            QorGuiControl* target = manager() ? manager()->FindControl(command.controlId) : nullptr;
            auto* follower = dynamic_cast<QorGuiScrollRect*>(target);
            if (follower == nullptr) {
                QorLogger::Error({"QOR", "Gui"}, "Come in control is not ScrollRect or control is null");
                break;
            }
            SetFollowRect(follower);
            break;
        }
    }
}

}  // namespace qor
