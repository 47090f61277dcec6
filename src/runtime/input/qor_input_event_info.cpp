#include "runtime/input/qor_input_event_info.h"

#include "foundation/errors/errors.h"

namespace qor {

void QorEventInfo::Write(BinaryWriter& w) const {
    w.WriteInt32(rawType);
    w.WriteInt32(type);
    w.WriteString(commandName);
    w.WriteInt32(modifiers);
    w.WriteInt32(keyCode);
    const char32_t c = character >= 0xD800 && character <= 0xDFFF ? 0xFFFD : character;
    if (c < 0x80) {
        w.WriteByte(static_cast<std::uint8_t>(c));
    } else if (c < 0x800) {
        w.WriteByte(static_cast<std::uint8_t>(0xC0 | (c >> 6)));
        w.WriteByte(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
    } else {
        w.WriteByte(static_cast<std::uint8_t>(0xE0 | (c >> 12)));
        w.WriteByte(static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3F)));
        w.WriteByte(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
    }
}

void QorEventInfo::Read(BinaryReader& r) {
    rawType = r.ReadInt32();
    type = r.ReadInt32();
    commandName = r.ReadString();
    modifiers = r.ReadInt32();
    keyCode = r.ReadInt32();
    const std::uint8_t lead = r.ReadByte();
    int more = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        c = lead & 0x1F;
        more = 1;
    } else if ((lead & 0xF0) == 0xE0) {
        c = lead & 0x0F;
        more = 2;
    } else {
        throw FormatError("Bad UTF-8 character in a recorded interface event.");
    }
    for (int i = 0; i < more; ++i) {
        const std::uint8_t b = r.ReadByte();
        if ((b & 0xC0) != 0x80) throw FormatError("Bad UTF-8 character in a recorded interface event.");
        c = (c << 6) | (b & 0x3F);
    }
    character = static_cast<char16_t>(c);
}

}  // namespace qor
