#pragma once
// One recorded engine interface input event (key press, typed character,
// command), carried inside a recorded UI event so that typing replays too.
#include <cstdint>
#include <string>

#include "foundation/defs/def_record_bytes.h"
#include "foundation/stream/binary_stream.h"
#include "platform/engine/base/gui_events.h"

namespace qor {

// Kept an aggregate, so its byte form comes from the description through
// QorWriteRecord and QorReadRecord rather than a base.
struct QorEventInfo {
    std::int32_t rawType = 0;
    std::int32_t type = 0;
    std::string commandName;
    std::int32_t modifiers = 0;
    std::int32_t keyCode = 0;
    char16_t character = 0;

    // Fills the record from an engine interface event.
    void FromUnityEvent(const engine::GuiEvent& e) {
        rawType = static_cast<std::int32_t>(e.rawType);
        type = static_cast<std::int32_t>(e.type);
        commandName = e.commandName;
        modifiers = e.modifiers;
        keyCode = e.keyCode;
        character = e.character;
    }

    // The fields in declaration order; the character as one UTF-8 character of 1
    // to 3 bytes, a lone surrogate written as the replacement character.
    void Write(BinaryWriter& w) const;
    // Throws FormatError for a character that is not 1 to 3 bytes of UTF-8; a
    // failed read changes nothing.
    void Read(BinaryReader& r);
    // The smallest record: empty command name, one-byte character.
    static constexpr std::size_t MinBytes();
};

}  // namespace qor

QOR_DEF(qor::QorEventInfo, "QorEventInfo", void, QOR_FIELD(rawType), QOR_FIELD(type), QOR_FIELD(commandName),
        QOR_FIELD(modifiers), QOR_FIELD(keyCode), QOR_FIELD(character));

constexpr std::size_t qor::QorEventInfo::MinBytes() { return QorByteForm<QorEventInfo>::minBytes; }
