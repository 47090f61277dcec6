#pragma once
// The typed character of a recorded interface event: one UTF-16 unit stored as one
// UTF-8 character of 1 to 3 bytes. The input frame's reader and the frame record's
// check of recorded input both read it here, so they accept the same bytes.
#include <cstdint>

#include "foundation/errors/errors.h"
#include "foundation/stream/binary_stream.h"

namespace qor {

// A lone surrogate is written as the replacement character U+FFFD.
inline void WriteRecordedChar(BinaryWriter& w, char16_t character) {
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

// Throws FormatError for anything but a lead byte of a 1- to 3-byte character
// followed by its continuation bytes (a 4-byte character is no single UTF-16 unit).
inline char16_t ReadRecordedChar(BinaryReader& r) {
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
    return static_cast<char16_t>(c);
}

}  // namespace qor
