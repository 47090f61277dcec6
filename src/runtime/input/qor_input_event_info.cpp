#include "runtime/input/qor_input_event_info.h"

namespace qor {

// Four int32 fields, the empty command name's length byte and a one-byte character.
static_assert(QorEventInfo::MinBytes() == 18);

void QorEventInfo::Write(BinaryWriter& w) const { QorWriteRecord(w, *this); }

void QorEventInfo::Read(BinaryReader& r) { QorReadRecord(r, *this); }

}  // namespace qor
