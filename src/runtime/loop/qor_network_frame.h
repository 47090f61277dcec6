#pragma once
// The game-server events of one step, by client, as carried in the frame record.
// The network clients fill it; the frame record stores and replays it.
#include <cstdint>
#include <vector>

#include "foundation/defs/def_record_bytes.h"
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

class QorNetworkFrame : public QorRecordBytes<QorNetworkFrame> {
public:
    // One entry per client id, in the order the clients were created.
    std::vector<QorNetworkClientFrame> clients;

    void Reset() { clients.clear(); }
    // Write and Read come from the description: int32 client count; per client its
    // int32 id, int32 event count, then per event a type byte and, for type 2 only,
    // uint32 message id, int32 length and the bytes. Read replaces the content;
    // every count and length is checked against what remains, and a client id may
    // appear once.
    // The scripts' "network" table, from the description: per client id a table
    // whose "events" array holds {type} or, for messages, {type, messageId, data}.
    // A new held table.
    QorLuaTable Convert(QorLuaManager& manager) const;

    friend bool operator==(const QorNetworkFrame&, const QorNetworkFrame&) = default;
};

}  // namespace qor

QOR_DEF(qor::QorNetworkEvent, "QorNetworkEvent", void, QOR_FIELD(type, qor::mark::luaPush),
        QOR_FIELD(messageId, qor::mark::luaPush, qor::mark::When{"type", qor::QorNetworkEvent::kMessageType}),
        QOR_FIELD(payload, qor::mark::luaPush, qor::mark::LuaName{"data"},
                  qor::mark::When{"type", qor::QorNetworkEvent::kMessageType},
                  qor::mark::Elements{"network message bytes"}));
QOR_DEF(qor::QorNetworkClientFrame, "QorNetworkClientFrame", void, QOR_FIELD(clientId, qor::mark::key),
        QOR_FIELD(events, qor::mark::luaPush, qor::mark::Elements{"network events"}));
QOR_DEF(qor::QorNetworkFrame, "QorNetworkFrame", void, QOR_FIELD(clients, qor::mark::Elements{"network clients"}));
