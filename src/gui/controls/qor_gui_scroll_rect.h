/*
 * Declares a scroll view that takes input from several sides: pointer and wheel events, commands
 * and positions from the scripts, and direct calls such as Zoom() or FocusOnTransform(). Both
 * single-axis setters and the two-axis one end in the virtual SetNormalizedPosition(), so an
 * override there sees them all. Reading a position depends on the shared content and view bounds:
 * normalizedPosition() brings them up to date first, while the private per-axis reader takes them
 * as they stand. A drag, a focus and free movement each keep their own state, so ending one does
 * not by itself clear the others. Script traffic goes through two separate Data records held
 * inside the control.
 */
#pragma once
// The framework's scroll view: a viewport through which a larger content
// rectangle is dragged, flung and wheel-scrolled. Beyond an edge the content
// is held by a rubber band and springs back (Elastic) or stops (Clamped); a
// release leaves it moving with decaying speed. Scroll bars follow the position
// and may hide and give their room to the viewport. The scripts see the
// normalized position, send commands (focus, zoom, axes, following) and hear
// drag, value, stay-still and focus events. The layout pass skips the view
// while its own content is the rectangle being laid out.
#include <functional>
#include <memory>
#include <vector>

#include "foundation/math/fvector2.h"
#include "foundation/math/fvector3.h"
#include "gui/core/qor_gui_composite_control.h"
#include "gui/toolkit/events/event_handlers.h"
#include "gui/toolkit/graphics/canvas_update_registry.h"
#include "gui/toolkit/layout/layout_interfaces.h"
#include "platform/engine/base/animation_curve.h"
#include "platform/engine/base/callback_list.h"
#include "platform/engine/canvas/driven_properties.h"
#include "platform/engine/canvas/rect_transform.h"

namespace qor {

// Declared without a body, which is enough to befriend the specialization for QorGuiScrollRect
// below without including any reflection header.
template <typename T>
struct QorReflect;

// Forward declarations suffice because this header uses these types only through pointers,
// references and handles. Inline code that reaches into one of them would need its full header.
class QorGuiScrollBar;
class QorGuiContainer;
class QorSettings;

// One object serves the event system, the canvas rebuild and the layout pass through separate
// bases. They all work on the same fields, so a change made for one of them has to hold for the
// others too.
class QorGuiScrollRect : public QorGuiCompositeControl,
                         public ICanvasElement,
                         public ILayoutElement,
                         public ILayoutGroup,
                         public IScrollRectLayout,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IEndDragHandler,
                         public IDragHandler,
                         public IScrollHandler {
    // The specialization can reach the private fields, for example m_Viewport or the scroll bar
    // handles. A value written that way does not pass through the matching setter.
    friend struct QorReflect<QorGuiScrollRect>;

public:
    enum class MovementType : int { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    enum class ScrollbarVisibility : int { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };
    // Listeners take the normalized position.
    using ScrollRectEvent = engine::CallbackList<engine::Vector2>;
    // Told (scroll view, pointer event) after a drag began, moved or ended.
    using DragCallback = std::function<void(QorGuiScrollRect&, PointerEventData&)>;

    struct FocusSettings {
        engine::Vector2 normalizedFocusPosition{0.5f, 0.5f};
        float duration = 1.0f;
        engine::AnimationCurve animCurve{{{0, 0, 0, 0}, {1, 1, 0, 0}}};
    };
    // Reset() clears the flag, the timer and the end position, but leaves both scales, the two
    // transform handles and fakeElement as they were. A false focusing therefore does not mean
    // that those fields are empty, and a new focus has to set them itself.
    struct FocusControlData {
        bool focusing = false;
        float focusTimer = 0.0f;
        engine::Vector3 originalScale, targetScale;
        engine::Handle<engine::RectTransform> startTransform, targetTransform;
        engine::Handle<engine::GameObject> fakeElement;
        // Where the content ends a focus in infinite mode.
        engine::Vector3 targetAnchoredPostion;
        void Reset() {
            focusing = false;
            focusTimer = 0.0f;
            targetAnchoredPostion = {};
        }
    };
    // The factors and speeds are of type fix, like CustomCommand::value and the argument of
    // Zoom(), so a zoom sent by a script needs no detour through float to be compared with these
    // limits. Zooming is off until enabled is set.
    struct PinchZoomSettings {
        bool enabled = false;
        fix minContentScaleFactor = fix(0.5f);
        fix maxContentScaleFactor = fix(2);
        fix zoomInSpeed = fix(1);
        fix zoomOutSpeed = fix(1);
    };
    // One record carries the arguments of every command kind, so type has to be read first. Fields
    // that the sender leaves alone keep their defaults, such as 0 for value and controlId and
    // false for boolValue, and cannot be told apart from the same values sent on purpose.
    struct CustomCommand {
        enum class CommandType : int {
            SetFocus = 0,
            Zoom = 1,
            SetHorizontal = 2,
            SetVertical = 3,
            BeginInfiniteScroll = 4,
            SetFollowScrollRect = 5
        };
        CommandType type = CommandType::SetFocus;
        fix value = fix(0);
        FVector2 fvector2Value;
        FVector3 fvector3Value;
        bool boolValue = false;
        int controlId = 0;
    };
    // ClearPerFrameData() drops only the commands. The position and normalizedPositionChanged
    // outlive the frame, so the flag stays raised until other code lowers it. Clearing the vector
    // keeps its capacity, so a steady flow of commands does not allocate anew each frame.
    class Data : public QorGuiControlData {
    public:
        FVector2 normalizedPosition;
        bool normalizedPositionChanged = false;
        std::vector<CustomCommand> commands;
        void ClearPerFrameData() override { commands.clear(); }
    };
    class RegisterData : public QorGuiControlRegisterData {
    public:
        FVector2 normalizedPosition;
    };

    // Has to be asked for explicitly, because declaring the copy constructor below suppresses the
    // implicit default constructor. It suppresses the implicit move as well, so moving a scroll
    // view copies it.
    QorGuiScrollRect() = default;
    // Clone() relies on this constructor, so its definition decides what a clone takes over. A
    // field added to the class has to be considered there.
    QorGuiScrollRect(const QorGuiScrollRect& other);
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorGuiScrollRect>(*this); }
    // The control holds handles to other objects, among them content, container, the viewport,
    // both scroll bars and the followed view. A new handle field has to be considered here as
    // well, or a copy could go on pointing at the source's objects.
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // Designer fields.
    engine::Handle<engine::RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    engine::Vector2 focusOffset;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    bool overrideGlobalFocusSettings = false;
    bool autoSnap = false;
    float dragSwitchWight = 0.25f;
    FocusSettings focusSettingsOwn;
    PinchZoomSettings pinchZoomSettings;
    engine::Handle<QorGuiContainer> container;
    // The content loops (QorInfiniteScroll on the same object).
    bool infiniteScroll = false;
    // Each of these holds a single function, so assigning a second one replaces the first, unlike
    // onValueChanged(), which is a list. Calling an empty std::function throws
    // std::bad_function_call, so each has to be tested before use.
    DragCallback dragBeginEvent, dragEndEvent, dragEvent;

    engine::RectTransform* viewport() const { return m_Viewport.get(); }
    void SetViewport(engine::RectTransform* value);
    QorGuiScrollBar* horizontalScrollbar() const { return m_HorizontalScrollbar.get(); }
    void SetHorizontalScrollbar(QorGuiScrollBar* value);
    QorGuiScrollBar* verticalScrollbar() const { return m_VerticalScrollbar.get(); }
    void SetVerticalScrollbar(QorGuiScrollBar* value);
    ScrollbarVisibility horizontalScrollbarVisibility() const { return m_HorizontalScrollbarVisibility; }
    void SetHorizontalScrollbarVisibility(ScrollbarVisibility value);
    ScrollbarVisibility verticalScrollbarVisibility() const { return m_VerticalScrollbarVisibility; }
    void SetVerticalScrollbarVisibility(ScrollbarVisibility value);
    float horizontalScrollbarSpacing() const { return m_HorizontalScrollbarSpacing; }
    void SetHorizontalScrollbarSpacing(float value);
    float verticalScrollbarSpacing() const { return m_VerticalScrollbarSpacing; }
    void SetVerticalScrollbarSpacing(float value);
    ScrollRectEvent& onValueChanged() { return m_OnValueChanged; }
    engine::Vector2 velocity() const { return m_Velocity; }
    // Stores the value and nothing more. Setting a zero velocity here does not go through
    // StopMovement(), so a subclass that overrides that method is not told.
    void SetVelocity(engine::Vector2 value) { m_Velocity = value; }
    bool updateContentMovement() const { return m_updateContentMovement; }
    void SetUpdateContentMovement(bool value) { m_updateContentMovement = value; }
    bool dragging() const { return m_Dragging; }
    bool stayStill() const { return m_StayStill; }
    // Returns the stored index, which starts at 0, and does not search the children;
    // NearestItemIndex() does the search.
    int currentItemIndex() const { return m_CurrentItemIndex; }
    QorGuiScrollRect* followRect() const { return m_FollowRect.get(); }
    void SetFollowRect(QorGuiScrollRect* value);
    engine::RectTransform* viewRect();

    // The bounds are brought up to date once for both axes.
    engine::Vector2 normalizedPosition();
    // Sets the horizontal axis first and then the vertical one: (0.25, 1) becomes
    // SetNormalizedPosition(0.25, 0) followed by SetNormalizedPosition(1, 1). An override runs
    // twice, and during the first call the vertical axis still has its old value.
    void SetNormalizedPositionBoth(engine::Vector2 value) {
        SetNormalizedPosition(value.x, 0);
        SetNormalizedPosition(value.y, 1);
    }
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    // Both checks are const and so cannot call UpdateBounds() themselves. Bring the bounds up to
    // date before relying on the answer after a change of content or viewport.
    bool hScrollingNeeded() const;
    bool vScrollingNeeded() const;
    engine::Vector2 CalculateOffset(engine::Vector2 delta) const;

    // Focus and zoom.
    const FocusSettings& focusSettings() const;
    bool isFocusing() const { return m_FocusControlData.focusing; }
    const FocusControlData& focusControlData() const { return m_FocusControlData; }
    void FocusOnControl(QorGuiControl& control, engine::Vector3 targetScale);
    void FocusOnTransform(engine::RectTransform& target, engine::Vector3 targetScale);
    void Zoom(fix scaleFactor, FVector2 pivotScreenPosition);
    void AutoSnapToNearestControl();
    void StopFocus();
    engine::Vector3 startLocalScale() const { return m_StartLocalScale; }

    // Virtual operations, in the order subclasses rely on.
    void Rebuild(CanvasUpdate executing) override;
    // Part of the canvas element contract; the view does its canvas work in Rebuild() and has
    // nothing to add when either pass completes.
    void LayoutComplete() override {}
    void GraphicUpdateComplete() override {}
    // Clears the velocity only. A running drag keeps m_Dragging, and a running focus goes on until
    // StopFocus() or its own end.
    virtual void StopMovement() { m_Velocity = {}; }
    void OnScroll(PointerEventData& data) override;
    // A drag arrives as this call, then OnBeginDrag(), any number of OnDrag() calls and
    // OnEndDrag(). What must survive between them lives in members: m_Dragging,
    // m_PointerStartLocalCursor and m_ContentStartPosition.
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    virtual void InitializeDrag(PointerEventData& eventData);
    void OnEndDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    virtual void SetContentAnchoredPosition(engine::Vector2 position);
    void OnLateUpdate() override;
    // The axis is 0 for horizontal and 1 for vertical, as the inline setters above pass it.
    virtual void SetNormalizedPosition(float value, int axis);
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    // These sizes and the priority are constants, and the two calculate steps above are empty, so
    // the view's answer to its parent layout does not depend on the content. Content that grows
    // from 100 to 1000 wide still gives -1.
    float minWidth() override { return -1; }
    float preferredWidth() override { return -1; }
    float flexibleWidth() override { return -1; }
    float minHeight() override { return -1; }
    float preferredHeight() override { return -1; }
    float flexibleHeight() override { return -1; }
    int layoutPriority() override { return -1; }
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    // Read from the handle at each call, so assigning another content takes effect at the next
    // layout pass with nothing to invalidate.
    const engine::RectTransform* layoutContent() const override { return content.get(); }

    // The base is named in full because a plain transform() would resolve to this override and
    // call itself without end. The same holds for IsDestroyed() below.
    engine::Transform& transform() const override { return engine::Component::transform(); }
    bool IsDestroyed() const override { return UIBehaviour::IsDestroyed(); }
    std::string ElementName() const override { return gameObject().name(); }
    bool IsActive() const override;
    void OnRectTransformDimensionsChange() override;
    void Initialize(int& controlId) override;
    void AddControl(QorGuiControl& control) override;
    void RemoveControl(QorGuiControl& control) override;

    // Script contract.
    std::string luaMetaTableName() const override { return "QorGuiScrollRect"; }
    // Both records are members, so the references stay valid as long as the control lives. They
    // are separate objects: writing to one does not change the other.
    QorGuiControlData& csharpData() override { return csharpData_; }
    QorGuiControlData& luaData() override { return luaData_; }
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    // Shared ownership lets the record outlive this call, and even the control, until its last
    // holder lets go.
    std::shared_ptr<QorGuiControlRegisterData> GetRegisterData() override;
    void ThreadedPushToLua(lua_State* L, QorGuiControlData& data) override;
    // Returns a reference, so the record it fills must outlive the call; a local one would be gone
    // before the caller read it.
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;
    QorGuiControlData& GetCsharpData() override;

    // The bounds are handed out by value. A caller's copy does not follow later updates, and
    // changing it does not move the view.
    engine::Bounds contentBounds() const { return m_ContentBounds; }
    engine::Bounds viewBounds() const { return m_ViewBounds; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void UpdateBounds();
    void EnsureLayoutHasRebuilt();
    void UpdateScrollbars(engine::Vector2 offset);
    void UpdatePrevData();
    // The nearest content child to the focus point; 0 with fewer than two.
    int NearestItemIndex();
    engine::Vector3 FocusPointWorld();
    // Keeps a running drag smooth when the content was moved under it.
    void ShiftDragStart(engine::Vector2 by) {
        m_ContentStartPosition.x += by.x;
        m_ContentStartPosition.y += by.y;
    }

    // Protected so that subclasses can correct them directly after moving the content themselves.
    engine::Bounds m_ContentBounds, m_ViewBounds;
    engine::Vector2 m_Velocity;

private:
    void SetDirty();
    void SetDirtyCaching();
    engine::Bounds GetBounds();
    void UpdateCachedData();
    void UpdateScrollbarVisibility();
    void UpdateScrollbarLayout();
    void AddMemberControls();
    // Handles one command of any kind, so a value added to CommandType needs its handling here.
    void ApplyCommand(const CustomCommand& command);
    void FocusStep(float dt);
    void StayStillStep();
    engine::Vector2 NormalizedFocusPositionOf(engine::RectTransform& rect, bool withOffset);
    engine::Vector2 ContentAnchoredPosition() const;
    // From the bounds as they stand.
    float NormalizedPositionOnAxis(int axis) const;
    engine::Vector3 ContentLocalPosition() const;
    // The listeners sit on the bars that the two handles name. Removal has to come before a handle
    // is given another bar, since afterwards the stored number would be applied to the wrong one.
    void AddBarListeners();
    void RemoveBarListeners();
    // Works on one axis at a time, so the two lengths must belong together: a horizontal overshoot
    // goes with the width of the view, a vertical one with its height.
    static float RubberDelta(float overStretching, float viewSize);
    // Being static, it sees no member: bounds, axes and movement type all come in as arguments.
    // That allows an offset to be worked out for bounds other than the current ones.
    static engine::Vector2 CalculateOffset(const engine::Bounds& view, const engine::Bounds& content, bool horizontal,
                                           bool vertical, MovementType type, engine::Vector2 delta);

    engine::Handle<engine::RectTransform> m_Viewport;
    engine::Handle<QorGuiScrollBar> m_HorizontalScrollbar, m_VerticalScrollbar;
    ScrollbarVisibility m_HorizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
    ScrollbarVisibility m_VerticalScrollbarVisibility = ScrollbarVisibility::Permanent;
    float m_HorizontalScrollbarSpacing = 0.0f;
    float m_VerticalScrollbarSpacing = 0.0f;
    ScrollRectEvent m_OnValueChanged;
    engine::Handle<QorGuiScrollRect> m_FollowRect;
    engine::Vector2 m_PointerStartLocalCursor;
    engine::Vector2 m_ContentStartPosition;
    FocusControlData m_FocusControlData;
    engine::Handle<engine::RectTransform> m_ViewRect;
    bool m_Dragging = false;
    bool m_updateContentMovement = true;
    bool m_Scrolling = false;
    engine::Vector2 m_PrevPosition;
    // Values of their own, not references, so refreshing the current bounds leaves them untouched
    // and the two can be compared.
    engine::Bounds m_PrevContentBounds, m_PrevViewBounds;
    bool m_HasRebuiltLayout = false;
    bool m_HSliderExpand = false, m_VSliderExpand = false;
    float m_HSliderHeight = 0.0f, m_VSliderWidth = 0.0f;
    // Starts at one on each axis, so scaling by it before a real start scale is stored changes
    // nothing.
    engine::Vector3 m_StartLocalScale{1, 1, 1};
    engine::Handle<engine::RectTransform> m_Rect;
    engine::Handle<engine::RectTransform> m_HorizontalScrollbarRect, m_VerticalScrollbarRect;
    engine::DrivenRectTransformTracker m_Tracker;
    bool m_StayStill = false;
    engine::Vector3 m_Corners[4];
    Data csharpData_, luaData_;
    bool addedMembers_ = false;
    // Separate from the commands in the Data records. ClearPerFrameData() empties only the vector
    // of its own record, so entries here stay until the control removes them.
    std::vector<CustomCommand> commands_;
    int m_CurrentItemIndex = 0;
    int hListener_ = 0, vListener_ = 0;
    // The framework-wide focus settings as last read, and the settings read from.
    mutable FocusSettings globalFocusSettings_;
    // This pointer and the settings above are mutable because focusSettings() is const yet returns
    // a reference, which needs storage that outlives the call. It starts as null, when nothing has
    // been read yet, and does not own the settings.
    mutable const QorSettings* globalFocusFrom_ = nullptr;
};

}  // namespace qor
