#pragma once
// The records of a step's input frame: input action records and recorded
// interface events.
#include <cstdint>
#include <vector>

#include "foundation/math/fix.h"
#include "foundation/math/fvector2.h"
#include "foundation/stream/binary_stream.h"
#include "runtime/input/qor_input_event_info.h"

struct lua_State;

namespace qor {

class QorInputManager;

struct QorInputActionInfo {
    // The numbers equal the engine's action phases.
    enum class InputActionState : std::int32_t { Disabled = 0, Waiting = 1, Started = 2, Performed = 3, Canceled = 4 };
    enum class ValueType : std::int32_t { None = 0, Fix = 1, Vector2 = 2 };
    // actionId, state, triggered, valueType, hasValue.
    static constexpr std::size_t kMinBytes = 5;

    std::int32_t actionId = 0;
    InputActionState state = InputActionState::Disabled;
    bool triggered = false;
    ValueType valueType = ValueType::None;
    fix fixValue;
    FVector2 vector2Value;
    bool boolValue = false;  // never set; kept for the record's shape

    // True when the value is worth storing: a non-zero number or vector.
    bool HasValue() const;
    // Sets "path" (from the manager's ids; empty without one), "state",
    // "triggered", "valueType" and, unless None, "value" on the table at the top.
    void PushToStack(lua_State* L, const QorInputManager* paths) const;
    void Write(BinaryWriter& w) const;
    // Fills the record from zero; a value of unknown type throws FormatError.
    void Read(BinaryReader& r);
};

// The device and touch behind an action callback.
struct QorInputActionInfoIdentifier {
    std::int32_t deviceId = 0;
    std::int32_t touchId = 0;
};

// QorPointerState.PointerType.
enum class QorPointerType : std::int32_t { None = 0, Touch = 1, Mouse = 2 };

struct QorInputUIEventInfo {
    enum class EventType : std::int32_t {
        Point = 0,
        PointerPress = 1,
        PointerRelease = 2,
        PointerDown = 3,
        PointerUp = 4,
        PointerEnter = 5,
        PointerExit = 6,
        Click = 7,
        InitializePotentialDrag = 8,
        BeginDrag = 9,
        Drag = 10,
        EndDrag = 11,
        Drop = 12,
        Selected = 13,
        UpdateSelected = 14,
        ClickOnSpace = 15,
    };
    enum class ValueType : std::int32_t { None = 0, Fix = 1, Vector2 = 2, Events = 3 };
    // Five int32 fields and no value.
    static constexpr std::size_t kMinBytes = 20;

    std::int32_t pointerId = 0;
    QorPointerType pointerType = QorPointerType::None;
    std::int32_t controlId = -1;
    EventType type = EventType::Point;
    ValueType valueType = ValueType::None;
    fix fixValue;
    FVector2 vector2Value;
    std::vector<QorEventInfo> eventsValue;

    QorInputUIEventInfo() = default;
    QorInputUIEventInfo(std::int32_t pointerId, QorPointerType pointerType, std::int32_t controlId, EventType type,
                        ValueType valueType);

    void Write(BinaryWriter& w) const;
    // Throws FormatError for a value type it does not know, or a bad event list.
    void Read(BinaryReader& r);
};

}  // namespace qor
