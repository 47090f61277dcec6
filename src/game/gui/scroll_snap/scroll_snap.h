#pragma once
// A scroll view whose items sit at fixed values of its scroll bar: let go, and
// after a short real-time delay it glides to the item nearest the centre. It
// reports the nearest item to the scripts, raises SelectChange when it changes,
// scrolls to a tapped item, and feeds each item's displacement (in items from
// the centre) to the item effects bound to it. Scripts send SnapFocus and Reset
// besides the scroll view's own commands.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/controls/qor_gui_scroll_bar.h"
#include "gui/controls/qor_gui_scroll_rect.h"
#include "gui/toolkit/events/event_handlers.h"
#include "gui/toolkit/graphics/image.h"
#include "platform/engine/base/animation_curve.h"
#include "platform/engine/base/callback_list.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/core/component.h"

namespace qor {

// The click relay on each item: a pointer click calls the listeners.
class ScrollItemClickHandler final : public engine::Behaviour, public IPointerClickHandler {
public:
    using Listener = std::function<void()>;
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<ScrollItemClickHandler>(); }
    // The token removes the listener; adding or removing while the listeners are
    // called affects the next click.
    int AddListener(Listener listener) { return listeners_.Add(std::move(listener)); }
    void RemoveListener(int token) { listeners_.Remove(token); }
    void RemoveAllListeners() { listeners_.Clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }
    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDestroyed() override { listeners_.Clear(); }

private:
    engine::CallbackList<> listeners_;
};

// An effect told each item's rectangle and displacement every frame.
class ScrollSnapEffect : public engine::Behaviour {
public:
    virtual void OnItemUpdated(engine::RectTransform& item, float displacement) = 0;
    static float GetEffectRatioAbs(float d) { return 1 - std::fabs(d); }
    static float GetEffectRatio(float d) { return (d < 0 ? -1.0f : 1.0f) - d; }

protected:
    ScrollSnapEffect() = default;
    ScrollSnapEffect(const ScrollSnapEffect& other) = default;
};

// Scales an item from unselected (a displacement of 1 or more) to selected (0).
class ScaleEffect : public ScrollSnapEffect {
public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<ScaleEffect>(*this); }
    engine::Vector3 selectedItemScale{1.25f, 1.25f, 1.25f};
    engine::Vector3 unselectedItemScale{1, 1, 1};
    void OnItemUpdated(engine::RectTransform& item, float displacement) override;
};

// The level list's scale effect; it scales as ScaleEffect does.
class LinkLevelControlEffect final : public ScaleEffect {
public:
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<LinkLevelControlEffect>(*this);
    }
};

// Fades the graphics under an item toward `fadeAlpha` away from the centre.
class FadeEffect final : public ScrollSnapEffect {
public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<FadeEffect>(*this); }
    float fadeAlpha = 0.45f;
    void OnItemUpdated(engine::RectTransform& item, float displacement) override;
};

// The parts of a skin list item that SkinItemEffect drives.
class SkinItemImageHolder final : public engine::Behaviour {
public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<SkinItemImageHolder>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;
    engine::Handle<qor::Image> Image;
    engine::Handle<qor::Image> Mask;
    // Taken from its own object each time it is enabled.
    engine::Handle<engine::Canvas> Canvas;
    engine::Handle<engine::CanvasGroup> CanvasGroup;

protected:
    void OnEnabled() override;
};

// A skin list item: the mask fades and the item scales by curves over the
// distance, its picture keeps its size, nearer items draw on top, and items
// beyond `maxViewCount` are hidden.
class SkinItemEffect final : public ScrollSnapEffect {
public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<SkinItemEffect>(*this); }
    engine::AnimationCurve zDistanceCurve;
    engine::AnimationCurve colorCurve;
    engine::AnimationCurve scaleCurve;
    int maxViewCount = 2;
    int maxSortOrder = 4;
    void OnItemUpdated(engine::RectTransform& item, float displacement) override;
};

class ScrollSnap final : public QorGuiScrollRect {
public:
    enum class DeltaTimeMode : int { Scaled = 0, Unscaled = 1 };
    enum class SnapCommandType : int { SnapFocus = 10, Reset = 11 };
    struct SnapCommand {
        SnapCommandType type = SnapCommandType::Reset;
        int controlId = 0;
        bool force = false;
    };
    class Data : public QorGuiScrollRect::Data {
    public:
        int nearestIndex = -1;
        std::vector<SnapCommand> snapCommands;
        void ClearPerFrameData() override {
            QorGuiScrollRect::Data::ClearPerFrameData();
            snapCommands.clear();
        }
    };
    class RegisterData : public QorGuiScrollRect::RegisterData {
    public:
        int nearestIndex = -1;
    };
    using ItemCallbacks = engine::CallbackList<QorGuiControl*, int>;
    using ClickCallbacks = engine::CallbackList<int, QorGuiControl*>;
    using EffectCallbacks = engine::CallbackList<engine::RectTransform&, float>;

    ScrollSnap() = default;
    ScrollSnap(const ScrollSnap& other);
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<ScrollSnap>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // Designer fields.
    DeltaTimeMode deltaTimeMode = DeltaTimeMode::Unscaled;
    engine::Handle<QorGuiScrollBar> scrollbar;
    bool reversePosition = false;
    float initialPos = 0.0f;
    bool autoScrollToClickedItem = true;
    bool autoCenter = false;
    float smoothScrollDuration = 0.35f;
    float smoothSnapDuration = 0.25f;
    float snapDelayDuration = 0.15f;
    float snapDistanceThreshold = 0.001f;
    float snapFocusDuration = 0.5f;
    ItemCallbacks OnItemSelected, OnItemDeSelected;
    ClickCallbacks OnItemClicked;
    EffectCallbacks OnItemAffectEffect;
    // Effects a template binds to OnItemAffectEffect, each told every item.
    std::vector<engine::Handle<ScrollSnapEffect>> itemEffects;

    void Setup();
    void Clear();
    void ScrollTo(float value);
    void SmoothScrollTo(float value) { SmoothScrollTo(value, smoothScrollDuration); }
    void SmoothScrollTo(float value, float seconds);
    void ScrollToItem(int index);
    void SmoothScrollToItem(int index) { SmoothScrollToItem(index, smoothScrollDuration); }
    void SmoothScrollToItem(int index, float seconds);
    void ScrollToNextItem() { ScrollToItem(selectedItemIndex_ + 1); }
    void ScrollToPreviousItem() { ScrollToItem(selectedItemIndex_ - 1); }
    void SmoothScrollToNextItem() { SmoothScrollToItem(selectedItemIndex_ + 1); }
    void SmoothScrollToPreviousItem() { SmoothScrollToItem(selectedItemIndex_ - 1); }
    // Smoothly over snapFocusDuration; an unknown control is logged.
    void ScrollToItem(const QorGuiControl& control);
    void JumpToItem(const QorGuiControl& control);
    float GetScrollPositionOfItem(int index) const;
    // The token removes the listener; 0 for an index out of range.
    int AddItemClickListener(int index, std::function<void()> callback);
    void RemoveItemClickListener(int index, int token);
    void OnInitialPosChanged();
    void OnItemClick(int index, QorGuiControl* item);
    void ApplyEffects();

    int SelectedItemIndex() const { return selectedItemIndex_; }
    int NearestItemIndex() const { return nearestIndex_; }
    // Valid while the item lives.
    QorGuiControl* SelectedItem() const { return ItemAt(selectedItemIndex_); }
    QorGuiControl* NearestItem() const { return ItemAt(nearestIndex_); }
    const std::vector<QorGuiControl*>& Items() const { return items_; }
    const std::vector<float>& positions() const { return posses_; }
    float distance() const { return distance_; }
    bool Snapped() const;
    bool snapping() const { return snapping_; }
    bool smoothScrolling() const { return smoothScrolling_; }
    float DeltaTime() const;
    engine::RectTransform* Content() const { return content.get(); }

    std::string luaMetaTableName() const override { return "QorGuiScrollSnap"; }
    QorGuiControlData& csharpData() override { return csharpData_; }
    QorGuiControlData& luaData() override { return luaData_; }
    std::shared_ptr<QorGuiControlRegisterData> GetRegisterData() override;
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    void ThreadedPushToLua(lua_State* L, QorGuiControlData& data) override;
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;
    QorGuiControlData& GetCsharpData() override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnLateUpdate() override;

    // One frame of the routines (the delayed snap and the smooth scroll), with
    // the unscaled and the chosen frame times.
    void StepRoutines(float unscaledDt, float dt);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

private:
    QorGuiControl* ItemAt(int index) const;
    std::vector<QorGuiControl*> LogicalChildren() const;
    int LogicalChildCount() const;
    void UpdateNearest();
    void SnapToNearest();
    void StopRoutines();
    float ScrollValue() const;
    void SetScrollValue(float value);
    int IndexOfControl(const QorGuiControl& control) const;
    void BindItemEffects();

    Data csharpData_, luaData_;
    std::vector<SnapCommand> snapCommands_;
    float scrollPos_ = 0.0f;
    std::vector<float> posses_;
    float distance_ = -1.0f;
    int itemCount_ = 0;
    bool smoothScrolling_ = false, snapping_ = false, isDragging_ = false;
    int selectedItemIndex_ = -1;
    int nearestIndex_ = -1;
    float nearestPos_ = 0.0f;
    std::vector<QorGuiControl*> items_;
    std::vector<engine::Handle<ScrollItemClickHandler>> itemClickHandlers_;
    std::vector<int> effectTokens_;
    // The two routines: each new one replaces the old.
    bool snapWaiting_ = false;
    float snapWaited_ = 0.0f;
    float smoothTarget_ = 0.0f, smoothSeconds_ = 0.0f, smoothT_ = 0.0f;
};

}  // namespace qor
