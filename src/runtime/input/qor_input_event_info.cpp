#include "runtime/input/qor_input_event_info.h"

#include "foundation/stream/recorded_char.h"

namespace qor {

void QorEventInfo::Write(BinaryWriter& w) const {
    w.WriteInt32(rawType);
    w.WriteInt32(type);
    w.WriteString(commandName);
    w.WriteInt32(modifiers);
    w.WriteInt32(keyCode);
    WriteRecordedChar(w, character);
}

void QorEventInfo::Read(BinaryReader& r) {
    rawType = r.ReadInt32();
    type = r.ReadInt32();
    commandName = r.ReadString();
    modifiers = r.ReadInt32();
    keyCode = r.ReadInt32();
    character = ReadRecordedChar(r);
}

}  // namespace qor
