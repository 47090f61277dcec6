#pragma once
// The records of a step's input frame: input action records and recorded
// interface events.
#include <cstdint>
#include <vector>

#include "foundation/defs/def_record_bytes.h"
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
    // From the description: actionId, state and valueType one byte each, and the
    // value only when it is worth storing.
    void Write(BinaryWriter& w) const;
    // Fills the record from zero; a value of unknown type throws FormatError.
    void Read(BinaryReader& r);
    // actionId, state, triggered, valueType, hasValue.
    static constexpr std::size_t MinBytes();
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

    // From the description: five int32 fields, then the value its type names.
    void Write(BinaryWriter& w) const;
    // Throws FormatError for a value type it does not know, or a bad event list.
    void Read(BinaryReader& r);
    // Five int32 fields and no value.
    static constexpr std::size_t MinBytes();
};

}  // namespace qor

QOR_DEF(qor::QorInputActionInfo, "QorInputActionInfo", void, QOR_FIELD(actionId, qor::mark::oneByte),
        QOR_FIELD(state, qor::mark::oneByte), QOR_FIELD(triggered),
        QOR_FIELD(valueType, qor::mark::oneByte,
                  qor::mark::Selects{"Recorded input action has a value of unknown type ", true}),
        QOR_FIELD(fixValue, qor::mark::When{"valueType", qor::QorInputActionInfo::ValueType::Fix}),
        QOR_FIELD(vector2Value, qor::mark::When{"valueType", qor::QorInputActionInfo::ValueType::Vector2}),
        QOR_FIELD(boolValue, qor::mark::noBytes));
QOR_DEF(qor::QorInputUIEventInfo, "QorInputUIEventInfo", void, QOR_FIELD(pointerId), QOR_FIELD(pointerType),
        QOR_FIELD(controlId), QOR_FIELD(type),
        QOR_FIELD(valueType, qor::mark::Selects{"Recorded UI event has a value of unknown type "}),
        QOR_FIELD(fixValue, qor::mark::When{"valueType", qor::QorInputUIEventInfo::ValueType::Fix}),
        QOR_FIELD(vector2Value, qor::mark::When{"valueType", qor::QorInputUIEventInfo::ValueType::Vector2}),
        QOR_FIELD(eventsValue, qor::mark::When{"valueType", qor::QorInputUIEventInfo::ValueType::Events},
                  qor::mark::Elements{"recorded interface events"}));

constexpr std::size_t qor::QorInputActionInfo::MinBytes() { return QorByteForm<QorInputActionInfo>::minBytes; }
constexpr std::size_t qor::QorInputUIEventInfo::MinBytes() { return QorByteForm<QorInputUIEventInfo>::minBytes; }
