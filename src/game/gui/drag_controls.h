#pragma once
// Drag aids of the game's menus:
// - the draggable button follows a drag inside its restricting area, reports
//   whether it hovers over a target area ("isHovering") and springs back to
//   where its first press found it when the drag ends;
// - the element centring scrolls the nearest scroll view, on the scripts'
//   "dirty", until its element stands in a band left of the screen's middle.
//   The search is bounded: a band the element cannot reach ends it, warned.
#include <memory>
#include <string>
#include <vector>

#include "gui/core/qor_gui_button.h"
#include "gui/toolkit/events/event_handlers.h"
#include "platform/engine/canvas/rect_transform.h"

namespace qor {

class DraggableButton final : public QorGuiButton, public IDragHandler, public IEndDragHandler {
public:
    enum class State : int { None = 0, Idle = 1, Dragging = 2 };

    DraggableButton() = default;
    DraggableButton(const DraggableButton& other)
        : QorGuiButton(other), restrictArea(other.restrictArea), hoverArea(other.hoverArea), canDrag(other.canDrag) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<DraggableButton>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    engine::Handle<engine::RectTransform> restrictArea;
    engine::Handle<engine::RectTransform> hoverArea;
    bool canDrag = true;

    State state() const { return state_; }
    bool isHovering() const { return isHovering_; }
    engine::Vector3 dragStartPosition() const { return dragStartPosition_; }
    // Back to the start of the drag, Idle, not hovering; nothing while Idle.
    void ResetPosition();

    std::string luaMetaTableName() const override { return "DraggableButton"; }
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    void ThreadedPushToLua(lua_State* L, QorGuiControlData& data) override;
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;
    void Initialize(int& controlId) override;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void OnDisabled() override;

private:
    void CheckHovering();

    engine::Vector3 dragStartPosition_;
    engine::Vector2 dragOffset_;
    State state_ = State::None;
    bool isHovering_ = false;
    bool poppedCanDrag_ = true;
    int resetCommands_ = 0;
};

class ElementCenterControl final : public QorGuiControl {
public:
    ElementCenterControl() = default;
    ElementCenterControl(const ElementCenterControl& other)
        : QorGuiControl(other),
          centerAreaWidth(other.centerAreaWidth),
          centerAreaWidthRatio(other.centerAreaWidthRatio),
          offset(other.offset) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<ElementCenterControl>(*this); }

    float centerAreaWidth = 100.0f;
    float centerAreaWidthRatio = 0.005f;
    int offset = 1;

    // Steps taken by the last search.
    int lastSteps() const { return lastSteps_; }
    void MoveElementToMiddleOfScreen();

    std::string luaMetaTableName() const override { return "ElementCenterControl"; }
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    void ThreadedPushToLua(lua_State* L, QorGuiControlData& data) override;
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;

private:
    bool dirty_ = false;
    int lastSteps_ = 0;
};

}  // namespace qor
