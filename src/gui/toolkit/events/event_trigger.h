/*
 * Sends the events of one object to callbacks held as data. The handler overrides do no work of
 * their own: they pair their event type with the data they got and hand both to Execute, which
 * searches m_Delegates. Whoever fills that list does so through triggers(). Since the class
 * implements the handler interfaces itself, ExecuteEvents counts it as a handler of those events
 * even when no entry matches, so an ExecuteHierarchy walk stops at its object and the parents do
 * not get the event.
 */
#pragma once
// A behaviour that takes every interface event and calls the callbacks of the
// entries registered for that event, in list order.
#include <functional>
#include <memory>
#include <vector>

#include "gui/toolkit/events/event_handlers.h"
#include "gui/toolkit/events/ui_behaviour.h"

namespace qor {

// The values are written out, so reordering the names does not change them. Their order is not
// that of the base classes below.
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16,
};

class EventTrigger : public engine::Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IMoveHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
public:
    // Several entries may carry the same eventID, and all of them run. An entry with no callbacks
    // is allowed and does nothing.
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        std::vector<std::function<void(BaseEventData&)>> callback;
    };

    // A copy calls what the original calls.
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<EventTrigger>(*this); }
    // Hands out the list itself, not a copy, so a change made here counts from the next event on.
    std::vector<Entry>& triggers() { return m_Delegates; }

    void OnPointerEnter(PointerEventData& d) override { Execute(EventTriggerType::PointerEnter, d); }
    void OnPointerExit(PointerEventData& d) override { Execute(EventTriggerType::PointerExit, d); }
    void OnPointerDown(PointerEventData& d) override { Execute(EventTriggerType::PointerDown, d); }
    void OnPointerUp(PointerEventData& d) override { Execute(EventTriggerType::PointerUp, d); }
    void OnPointerClick(PointerEventData& d) override { Execute(EventTriggerType::PointerClick, d); }
    void OnInitializePotentialDrag(PointerEventData& d) override {
        Execute(EventTriggerType::InitializePotentialDrag, d);
    }
    void OnBeginDrag(PointerEventData& d) override { Execute(EventTriggerType::BeginDrag, d); }
    void OnDrag(PointerEventData& d) override { Execute(EventTriggerType::Drag, d); }
    void OnEndDrag(PointerEventData& d) override { Execute(EventTriggerType::EndDrag, d); }
    void OnDrop(PointerEventData& d) override { Execute(EventTriggerType::Drop, d); }
    void OnScroll(PointerEventData& d) override { Execute(EventTriggerType::Scroll, d); }
    void OnUpdateSelected(BaseEventData& d) override { Execute(EventTriggerType::UpdateSelected, d); }
    void OnSelect(BaseEventData& d) override { Execute(EventTriggerType::Select, d); }
    void OnDeselect(BaseEventData& d) override { Execute(EventTriggerType::Deselect, d); }
    void OnMove(AxisEventData& d) override { Execute(EventTriggerType::Move, d); }
    void OnSubmit(BaseEventData& d) override { Execute(EventTriggerType::Submit, d); }
    void OnCancel(BaseEventData& d) override { Execute(EventTriggerType::Cancel, d); }

private:
    // With entries Click A, Drag B and Click C, a click runs A and then C. An exception from a
    // callback is not caught here, so it skips the callbacks still to run for this event.
    void Execute(EventTriggerType id, BaseEventData& eventData) {
        for (const Entry& e : m_Delegates) {
            if (e.eventID != id) continue;
            for (const auto& cb : e.callback) cb(eventData);
        }
    }
    std::vector<Entry> m_Delegates;
};

}  // namespace qor
