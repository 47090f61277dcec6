/*
 * Declares one small interface per event, all sharing one base, so that a component opts in to an
 * event by inheriting its interface and implementing the single method.
 */
#pragma once
// The interface event handlers a component implements to take part in
// dispatch, one method each.
#include "gui/toolkit/events/event_data.h"

namespace qor {

// The common polymorphic base lets handlers of different kinds be held and cast through one type.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

// Inheritance is virtual so that a component with several handlers, such as click and submit, has
// one IEventSystemHandler base and converts to it without ambiguity. The method is pure, so
// inheriting an interface obliges the class to implement it.
#define QOR_EVENT_HANDLER(Interface, Method, Data)         \
    class Interface : public virtual IEventSystemHandler { \
    public:                                                \
        virtual void Method(Data& eventData) = 0;          \
    };

// The third argument fixes the record type: pointer events get PointerEventData, move gets
// AxisEventData, and selection, submit and cancel get the plain base record.
QOR_EVENT_HANDLER(IPointerEnterHandler, OnPointerEnter, PointerEventData)
QOR_EVENT_HANDLER(IPointerExitHandler, OnPointerExit, PointerEventData)
QOR_EVENT_HANDLER(IPointerDownHandler, OnPointerDown, PointerEventData)
QOR_EVENT_HANDLER(IPointerUpHandler, OnPointerUp, PointerEventData)
QOR_EVENT_HANDLER(IPointerClickHandler, OnPointerClick, PointerEventData)
QOR_EVENT_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag, PointerEventData)
QOR_EVENT_HANDLER(IBeginDragHandler, OnBeginDrag, PointerEventData)
QOR_EVENT_HANDLER(IDragHandler, OnDrag, PointerEventData)
QOR_EVENT_HANDLER(IEndDragHandler, OnEndDrag, PointerEventData)
QOR_EVENT_HANDLER(IDropHandler, OnDrop, PointerEventData)
QOR_EVENT_HANDLER(IScrollHandler, OnScroll, PointerEventData)
QOR_EVENT_HANDLER(IUpdateSelectedHandler, OnUpdateSelected, BaseEventData)
QOR_EVENT_HANDLER(ISelectHandler, OnSelect, BaseEventData)
QOR_EVENT_HANDLER(IDeselectHandler, OnDeselect, BaseEventData)
QOR_EVENT_HANDLER(IMoveHandler, OnMove, AxisEventData)
QOR_EVENT_HANDLER(ISubmitHandler, OnSubmit, BaseEventData)
QOR_EVENT_HANDLER(ICancelHandler, OnCancel, BaseEventData)

#undef QOR_EVENT_HANDLER

}  // namespace qor
