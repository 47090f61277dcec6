/*
 * Ties the action and interface event records to their byte forms, which come from the QOR_DEF
 * descriptions.
 */
#include "runtime/input/qor_input_action_info.h"

namespace qor {

// Only the field named by valueType counts: a Fix record with a zero number has no value, whatever
// its vector holds.
bool QorInputActionInfo::HasValue() const {
    switch (valueType) {
        case ValueType::Fix: return fixValue != fix::Zero;
        case ValueType::Vector2: return vector2Value != FVector2();
        case ValueType::None: break;
    }
    return false;
}

static_assert(QorInputActionInfo::MinBytes() == 5);
static_assert(QorInputUIEventInfo::MinBytes() == 20);
// Their values come and go, so a short read goes through a copy.
static_assert(!QorByteForm<QorInputActionInfo>::fixedSize && !QorByteForm<QorInputUIEventInfo>::fixedSize);

void QorInputActionInfo::Write(BinaryWriter& w) const { QorWriteRecord(w, *this); }

void QorInputActionInfo::Read(BinaryReader& r) {
    // Reading into a fresh record keeps old values from surviving, and leaves this one unchanged
    // if the read throws.
    QorInputActionInfo read;
    QorReadRecord(r, read);
    *this = read;
}

// Sets only the value's type; the caller fills the matching value field afterwards.
QorInputUIEventInfo::QorInputUIEventInfo(std::int32_t pointer, QorPointerType kind, std::int32_t control, EventType t,
                                         ValueType value)
    : pointerId(pointer), pointerType(kind), controlId(control), type(t), valueType(value) {}

void QorInputUIEventInfo::Write(BinaryWriter& w) const { QorWriteRecord(w, *this); }

void QorInputUIEventInfo::Read(BinaryReader& r) { QorReadRecord(r, *this); }

}  // namespace qor
