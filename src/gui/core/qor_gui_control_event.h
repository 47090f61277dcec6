#pragma once
// The contract of the events a control queues for the scripts.
struct lua_State;

namespace qor {

enum class QorGuiControlEventType : int {
    None = 0,
    Click = 1,
    ClickSpace = 2,
    ValueChanged = 3,
    Complete = 4,
    PointerDown = 5,
    PointerUp = 6,
    LinkClick = 7,
    PointerEnter = 8,
    PointerExit = 9,
    BeginStayStill = 10,
    EndStayStill = 11,
    SelectChange = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Holding = 15,
    NameEvent = 16,
    PageFinished = 17,
    Count = 18,
};

class IQorGuiControlEvent {
public:
    virtual ~IQorGuiControlEvent() = default;
    virtual QorGuiControlEventType type() const = 0;
    // Pushes one new table standing for the event.
    virtual void ThreadedPushToLua(lua_State* L) const = 0;
};

}  // namespace qor
