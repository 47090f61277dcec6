#pragma once
// The game-server events of one step, by client, as carried in the frame record.
// The network clients fill it; the frame record stores and replays it.
#include <cstdint>
#include <vector>

#include "foundation/stream/binary_stream.h"
#include "script/qor_lua_value.h"

namespace qor {

struct QorNetworkEvent {
    // Type 2 carries a message; the other types carry nothing.
    static constexpr std::uint8_t kMessageType = 2;

    std::uint8_t type = 0;
    std::uint32_t messageId = 0;
    std::vector<std::uint8_t> payload;

    friend bool operator==(const QorNetworkEvent&, const QorNetworkEvent&) = default;
};

struct QorNetworkClientFrame {
    std::int32_t clientId = 0;
    std::vector<QorNetworkEvent> events;

    friend bool operator==(const QorNetworkClientFrame&, const QorNetworkClientFrame&) = default;
};

class QorNetworkFrame {
public:
    // One entry per client id, in the order the clients were created.
    std::vector<QorNetworkClientFrame> clients;

    void Reset() { clients.clear(); }
    // int32 client count; per client its int32 id, int32 event count, then per event
    // a type byte and, for type 2 only, uint32 message id, int32 length and the bytes.
    void Write(BinaryWriter& writer) const;
    // Replaces the content; every count and length is checked against what remains,
    // and a client id may appear once.
    void Read(BinaryReader& reader);
    // The scripts' "network" table: per client id a table whose "events" array holds
    // {type} or, for messages, {type, messageId, data}. A new held table.
    QorLuaTable Convert(QorLuaManager& manager) const;

    friend bool operator==(const QorNetworkFrame&, const QorNetworkFrame&) = default;
};

}  // namespace qor
