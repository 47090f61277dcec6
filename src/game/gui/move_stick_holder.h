#pragma once
// The game's holder of the on-screen stick: the area around the stick takes the
// pointer's press, drag and release and hands each to the stick, saying whether
// the stick follows the finger. Following, a press first shows the stick under
// the finger (kept inside the screen by half its size) and queues PointerDown
// on the holder; the release hides the stick again.
#include <memory>

#include "gui/core/qor_gui_control.h"
#include "gui/toolkit/events/event_handlers.h"

namespace qor {

class MoveStickHolder final : public QorGuiControl,
                              public IPointerDownHandler,
                              public IDragHandler,
                              public IPointerUpHandler {
public:
    MoveStickHolder() = default;
    MoveStickHolder(const MoveStickHolder& other) : QorGuiControl(other), stickFollowState(other.stickFollowState) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<MoveStickHolder>(*this); }

    bool stickFollowState = false;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
};

}  // namespace qor
