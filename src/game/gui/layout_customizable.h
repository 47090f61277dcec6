#pragma once
// A window whose editable controls the player may move while the scripts have
// it customising. After every move it checks that no control overlaps
// another, tracks unsaved changes, and on request hands the scripts the layout
// as JSON text, which they keep and give back later to restore the places:
//   {"data":[{"layoutId":"a","anchoredPosition":{"x":40.0,"y":-20.0}}]}
// Text the reader rejects, or of another shape, moves nothing and is reported
// once with the window's name.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/controls/qor_gui_window.h"
#include "gui/toolkit/events/event_handlers.h"
#include "platform/engine/base/math_types.h"
#include "platform/engine/core/routine.h"

namespace qor {

struct LayoutCustomizableControlData {
    std::string layoutId;
    engine::Vector2 anchoredPosition;
};

struct LayoutCustomizableWindowData {
    std::vector<LayoutCustomizableControlData> data;
};

// Compact text with keys in field order and floats in their shortest form.
std::string WriteLayoutText(const LayoutCustomizableWindowData& layout);
// The layout of the text, or the reason it is refused.
std::optional<LayoutCustomizableWindowData> ReadLayoutText(const std::string& text, std::string& reason);

class LayoutCustomizableControl : public QorGuiCustomControl,
                                  public IBeginDragHandler,
                                  public IDragHandler,
                                  public IEndDragHandler {
public:
    enum class EventType : int { Overlap = 0, Normal = 1, Editable = 2 };
    using DragCallback = std::function<void(LayoutCustomizableControl&)>;

    LayoutCustomizableControl() = default;
    LayoutCustomizableControl(const LayoutCustomizableControl& other)
        : QorGuiCustomControl(other), editable(other.editable), layoutId(other.layoutId) {}
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<LayoutCustomizableControl>(*this);
    }

    bool editable = false;
    std::string layoutId;
    bool hasChanged = false;
    // Told after each drag step; the window's callback is one of them.
    std::vector<std::pair<const void*, DragCallback>> dragEvent;

    bool customizing() const { return customizing_; }
    bool overlap() const { return overlap_; }
    engine::Vector2 dragOffset() const { return dragOffset_; }

    void BeginCustomize();
    void EndCustomize();
    // Editable controls report Overlap or Editable every time, changed or not.
    void SetOverlap(bool overlap);
    void SetLayout(const LayoutCustomizableControlData& data);
    LayoutCustomizableControlData BuildLayout() const;
    void ClearDragOffset() { dragOffset_ = {}; }

    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    void ThreadedPushToLua(lua_State* L, QorGuiControlData& data) override;

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    engine::Vector2 dragOffset_;
    bool customizing_ = false;
    bool overlap_ = false;
    std::vector<EventType> customEvents_;
};

class LayoutCustomizableWindow : public QorGuiWindow {
public:
    static constexpr const char* TEST_ID = "TEST_ID";
    enum class State : int { Idle = 0, Customizing = 1 };
    enum class CommandType : int {
        BeginCustomize = 0,
        EndCustomize = 1,
        SetLayout = 2,
        BuildLayout = 3,
        ClearUnsavedChanges = 4
    };
    enum class EventType : int {
        EndCustomizeComplete = 0,
        BuildLayoutComplete = 1,
        BuildLayoutFailed_Overlap = 2,
        EndCustomizeFailed_Unsave = 3
    };
    struct Command {
        CommandType type = CommandType::BeginCustomize;
        std::string stringValue;
        // The layout text was there and a text.
        bool hasText = true;
    };
    struct Event {
        EventType type = EventType::EndCustomizeComplete;
        std::string stringValue;
    };

    LayoutCustomizableWindow() = default;
    LayoutCustomizableWindow(const LayoutCustomizableWindow& other) : QorGuiWindow(other) {}
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<LayoutCustomizableWindow>(*this);
    }

    State state() const { return state_; }
    bool hasUnsavedChanges() const { return hasUnsavedChanges_; }
    // Valid while the controls live.
    const std::vector<LayoutCustomizableControl*>& customizableControls() const { return controls_; }
    const std::vector<Event>& queuedEvents() const { return events_; }

    void Initialize(int& controlId) override;
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    void ThreadedPushToLua(lua_State* L, QorGuiControlData& data) override;
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;

    void BeginCustomize();
    void EndCustomize();
    // False (warned, nothing moved) for text that is no layout; empty text applies nothing.
    bool SetLayout(const std::string& text);
    void SetLayout(const LayoutCustomizableWindowData& layout);
    // The editable controls' layout text; none when a control overlaps.
    std::optional<std::string> BuildLayout();
    LayoutCustomizableWindowData BuildRawLayout() const;
    bool CheckOverlap();
    void CheckOverlapNextFrame();
    LayoutCustomizableControl* GetCustomizableControl(const std::string& layoutId) const;
    void ClearUnsavedChanges() { SetUnsavedChanges(false); }
    void SaveLayout(const std::string& id);
    void LoadLayout(const std::string& id);
    void SaveLayoutForTest() { SaveLayout(TEST_ID); }
    void LoadLayoutForTest() { LoadLayout(TEST_ID); }
    // The editable controls below the window now, without the list (an editor aid).
    std::string BuildLayoutForEditor() const;

private:
    void InitializeCustomizableControls();
    void OnControlDrag(LayoutCustomizableControl& control);
    void SetUnsavedChanges(bool value);
    void QueueEvent(EventType type, std::string text = {});
    bool ApplyLayoutText(const std::string& text);

    std::vector<LayoutCustomizableControl*> controls_;
    std::vector<Command> commands_;
    std::vector<Event> events_;
    State state_ = State::Idle;
    std::array<engine::Vector3, 4> corners_{};
    struct Box {
        const engine::RectTransform* rect = nullptr;
        engine::Vector3 min, max;
    };
    std::vector<Box> boxes_;
    bool hasUnsavedChanges_ = false;
    engine::Routines::Id overlapRoutine_ = 0;
};

}  // namespace qor
