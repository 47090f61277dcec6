#include "runtime/input/qor_input_action_info.h"

#include <string>

#include "foundation/errors/errors.h"
#include "foundation/stream/bounded_count.h"
#include "foundation/stream/fix_stream.h"

namespace qor {

using FixedMathExtension::ReadFix;
using FixedMathExtension::ReadFVector2;

bool QorInputActionInfo::HasValue() const {
    switch (valueType) {
        case ValueType::Fix: return fixValue != fix::Zero;
        case ValueType::Vector2: return vector2Value != FVector2();
        case ValueType::None: break;
    }
    return false;
}

void QorInputActionInfo::Write(BinaryWriter& w) const {
    w.WriteByte(static_cast<std::uint8_t>(actionId));
    w.WriteByte(static_cast<std::uint8_t>(state));
    w.WriteBool(triggered);
    w.WriteByte(static_cast<std::uint8_t>(valueType));
    const bool hasValue = HasValue();
    w.WriteBool(hasValue);
    if (!hasValue) return;
    if (valueType == ValueType::Fix) {
        FixedMathExtension::Write(w, fixValue);
    } else {
        FixedMathExtension::Write(w, vector2Value);
    }
}

void QorInputActionInfo::Read(BinaryReader& r) {
    *this = QorInputActionInfo();
    actionId = r.ReadByte();
    state = static_cast<InputActionState>(r.ReadByte());
    triggered = r.ReadBool();
    valueType = static_cast<ValueType>(r.ReadByte());
    if (!r.ReadBool()) return;
    switch (valueType) {
        case ValueType::Fix: fixValue = ReadFix(r); return;
        case ValueType::Vector2: vector2Value = ReadFVector2(r); return;
        case ValueType::None: break;
    }
    throw FormatError("Recorded input action has a value of unknown type " +
                      std::to_string(static_cast<int>(valueType)) + ".");
}

QorInputUIEventInfo::QorInputUIEventInfo(std::int32_t pointer, QorPointerType kind, std::int32_t control, EventType t,
                                         ValueType value)
    : pointerId(pointer), pointerType(kind), controlId(control), type(t), valueType(value) {}

void QorInputUIEventInfo::Write(BinaryWriter& w) const {
    w.WriteInt32(pointerId);
    w.WriteInt32(static_cast<std::int32_t>(pointerType));
    w.WriteInt32(controlId);
    w.WriteInt32(static_cast<std::int32_t>(type));
    w.WriteInt32(static_cast<std::int32_t>(valueType));
    switch (valueType) {
        case ValueType::Events:
            w.WriteInt32(static_cast<std::int32_t>(eventsValue.size()));
            for (const QorEventInfo& e : eventsValue) e.Write(w);
            break;
        case ValueType::Vector2: FixedMathExtension::Write(w, vector2Value); break;
        case ValueType::Fix: FixedMathExtension::Write(w, fixValue); break;
        case ValueType::None: break;
    }
}

void QorInputUIEventInfo::Read(BinaryReader& r) {
    pointerId = r.ReadInt32();
    pointerType = static_cast<QorPointerType>(r.ReadInt32());
    controlId = r.ReadInt32();
    type = static_cast<EventType>(r.ReadInt32());
    valueType = static_cast<ValueType>(r.ReadInt32());
    switch (valueType) {
        case ValueType::Events: {
            const std::int32_t k = detail::ReadBoundedCount(r, QorEventInfo::MinBytes(), "recorded interface events");
            eventsValue = std::vector<QorEventInfo>(static_cast<std::size_t>(k));
            for (QorEventInfo& e : eventsValue) e.Read(r);
            return;
        }
        case ValueType::Vector2: vector2Value = ReadFVector2(r); return;
        case ValueType::Fix: fixValue = ReadFix(r); return;
        case ValueType::None: return;
    }
    throw FormatError("Recorded UI event has a value of unknown type " + std::to_string(static_cast<int>(valueType)) +
                      ".");
}

}  // namespace qor
