/*
 * Runs one client's connections and turns what happens on them into queued events. Connect, the
 * checks and the receive thread push into the queue; ProcessEvents takes the due events, and
 * Handle applies them to the state and appends them to the frame. The connection number in an
 * event ties it to its socket, so a late event of an earlier connection can be told from one of
 * the current. The mutex guards the queue, its byte counts and the closing mark, while state_,
 * connections_ and sendBuffer_ stay off the receive thread and have no lock.
 */
#include "services/network/qor_tcp_client.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <exception>
#include <limits>

#include "foundation/log/qor_logger.h"
#include "platform/engine/base/engine_log.h"
#include "platform/net/buffered_reader.h"
#include "services/network/qor_network_extensions.h"

namespace qor {

namespace {

QorLogTags Tags() { return {"Qor TCP Client"}; }

// The negated comparison sends NaN to 0 along with zero and negative values. The cap keeps the
// conversion to an integer in range, as converting a larger double could be undefined. 1.5 gives
// 1500 ms; 0.0005 is cut to 0 ms.
std::chrono::milliseconds Milliseconds(double seconds) {
    if (!(seconds > 0.0)) return std::chrono::milliseconds(0);
    const double ms = seconds * 1000.0;
    return std::chrono::milliseconds(ms >= 1e12 ? std::int64_t{1000000000000} : static_cast<std::int64_t>(ms));
}

const engine::Clock& SteadyClock() {
    static const engine::SteadyClock clock;
    return clock;
}

}  // namespace

const char* QorTcpClientStateName(QorTcpClientState state) {
    switch (state) {
        case QorTcpClientState::Disconnected: return "Disconnected";
        case QorTcpClientState::Connecting: return "Connecting";
        case QorTcpClientState::Connected: return "Connected";
    }
    return "Unknown";
}

QorTcpClient::QorTcpClient(std::int32_t id, const QorNetworkSettings& settings) : id_(id), settings_(settings) {}

// Each Drop joins that connection's receive thread, so none still uses this object when its
// members are destroyed.
QorTcpClient::~QorTcpClient() {
    while (!connections_.empty()) Drop(connections_.back()->number);
}

double QorTcpClient::Now() const { return (settings_.clock != nullptr ? *settings_.clock : SteadyClock()).Seconds(); }

QorTcpClientEvent QorTcpClient::NewEvent(QorTcpClientEventType type, std::uint64_t connection) const {
    QorTcpClientEvent event;
    event.type = type;
    // Push stamps the due time unless the delay is negative; a clock read per
    // message shows in the receive thread's cost.
    if (settings_.additionalNetworkDelayInSeconds.load() < 0.0) event.sendTime = Now();
    event.connection = connection;
    return event;
}

// Connections are held by pointer, so the result stays valid while others are added or removed,
// until Drop erases this one.
QorTcpClient::Connection* QorTcpClient::Find(std::uint64_t number) {
    for (const auto& c : connections_) {
        if (c->number == number) return c.get();
    }
    return nullptr;
}

// Ends a connection in a fixed order: mark it, wake its thread, shut the socket, join, erase.
// Erasing before the join would free a Connection that the thread still uses. The caller must not
// hold the mutex, which is taken here and which the joined thread may need too. An unknown number
// is ignored, so a second Drop does no harm.
void QorTcpClient::Drop(std::uint64_t number) {
    const auto it =
        std::find_if(connections_.begin(), connections_.end(), [number](const auto& c) { return c->number == number; });
    if (it == connections_.end()) return;
    Connection& c = **it;
    {
        // Under the lock, so a receive thread waiting for room sees it.
        const std::lock_guard lock(mutex_);
        c.closing = true;
    }
    room_.notify_all();
    // The shutdown comes before the join because a thread waiting in a read does not look at the
    // closing mark until the read returns.
    if (c.socket) c.socket->Shutdown();
    if (c.receiver.joinable()) c.receiver.join();
    connections_.erase(it);
}

// The attempt runs to its end inside this call, but its outcome arrives as an event: the state
// stays Connecting until ProcessEvents handles it, after a failure as well. A failed attempt is
// also stored, with a null socket, and handling ConnectFailed removes it.
void QorTcpClient::Connect(const std::string& hostname, int port) {
    if (state_ != QorTcpClientState::Disconnected) {
        engine::LogError(std::string("Client.currentState = ") + QorTcpClientStateName(state_));
        return;
    }
    state_ = QorTcpClientState::Connecting;
    auto connection = std::make_unique<Connection>();
    // The new number makes events still queued from earlier connections stale.
    connection->number = ++current_;
    std::string error;
    connection->socket = net::TcpSocket::Connect(hostname, port, Milliseconds(settings_.connectTimeoutSeconds), error);
    const bool connected = connection->socket != nullptr;
    QorTcpClientEvent event =
        NewEvent(connected ? QorTcpClientEventType::Connect : QorTcpClientEventType::ConnectFailed, current_);
    if (!connected) {
        engine::LogError("Connect failed");
        QorLogger::Info(Tags(), "Client({0}) cannot connect to {1}:{2}: {3}", id_, hostname, port, error);
    }
    connections_.push_back(std::move(connection));
    Enqueue(std::move(event));
}

// The scripts' own disconnect, which adds no event. Packets already queued stay there and are
// still delivered.
void QorTcpClient::Disconnect() {
    const QorTcpClientState was = state_;
    state_ = QorTcpClientState::Disconnected;
    // A pending Connect event closes the new socket when it is handled.
    if (was == QorTcpClientState::Connecting) return;
    // Drop has joined the receive thread before the queue is searched, so that thread cannot add
    // another Disconnect afterwards. Those events carry no payload, and removing them leaves
    // queuedBytes_ correct.
    Drop(current_);
    // The connection may have ended on its own just before: the scripts hear nothing of it.
    const std::lock_guard lock(mutex_);
    std::erase_if(queue_, [this](const QorTcpClientEvent& e) {
        return e.type == QorTcpClientEventType::Disconnect && e.connection == current_;
    });
}

void QorTcpClient::SendPacket(const QorTcpPacket& packet) { Send(packet.messageId, packet.data); }

// Without a connection the packet is dropped silently. A refused or failed send raises nothing to
// the caller either; it is logged.
void QorTcpClient::Send(std::uint32_t messageId, std::span<const std::uint8_t> data) {
    if (state_ != QorTcpClientState::Connected) return;
    // The length field is a signed 32-bit integer, which bounds the packet whatever the setting
    // says. With maxPacketBytes at 1000, the largest payload is 988 bytes.
    const std::size_t largest =
        std::min<std::size_t>(settings_.maxPacketBytes, std::numeric_limits<std::int32_t>::max());
    if (data.size() > largest - QorTcpPacket::kHeaderBytes) {
        QorLogger::Error(Tags(), "Client({0}) refused to send a packet of {1} bytes: the largest is {2}", id_,
                         data.size() + QorTcpPacket::kHeaderBytes, largest);
        return;
    }
    Connection* c = Find(current_);
    if (c == nullptr || !c->socket) return;
    const std::size_t total = data.size() + QorTcpPacket::kHeaderBytes;
    sendBuffer_.resize(total);
    // The length counts the header too: a payload of 5 bytes announces 17, written 00 00 00 11.
    // The message id sits at offset 8, where ReceiveLoop reads it.
    QorNetworkExtensions::WriteBE(sendBuffer_.data(), static_cast<std::int32_t>(total));
    QorNetworkExtensions::WriteBE(sendBuffer_.data() + 4, QorTcpPacket::Meta);
    QorNetworkExtensions::WriteBE(sendBuffer_.data() + 8, messageId);
    if (!data.empty()) std::memcpy(sendBuffer_.data() + QorTcpPacket::kHeaderBytes, data.data(), data.size());
    std::string error;
    if (!c->socket->SendAll(sendBuffer_, Milliseconds(settings_.sendTimeoutSeconds), error)) {
        engine::LogError(error);
        // The state stays Connected until ProcessEvents handles this event, which then drops the
        // socket and tells the scripts.
        Enqueue(NewEvent(QorTcpClientEventType::Disconnect, current_));
    }
}

// Nothing is sent over the socket: a connected client only queues an event for the scripts. One
// still connecting is dropped, and its pending Connect event is then ignored.
void QorTcpClient::CheckConnection() {
    if (state_ != QorTcpClientState::Connected) {
        ForceDisconnect();
        return;
    }
    Enqueue(NewEvent(QorTcpClientEventType::CheckConnection, current_));
    QorLogger::Info(Tags(), "CheckConnection: Client({0})", id_);
}

// Unlike Disconnect, this queues a Disconnect event, so the scripts learn of an end they did not
// ask for. The receive thread adds no second one after Drop has marked the connection.
void QorTcpClient::ForceDisconnect() {
    if (state_ == QorTcpClientState::Disconnected) return;
    state_ = QorTcpClientState::Disconnected;
    Drop(current_);
    Enqueue(NewEvent(QorTcpClientEventType::Disconnect, current_));
    QorLogger::Info(Tags(), "ForceDisconnect: Client({0})", id_);
}

void QorTcpClient::Enqueue(QorTcpClientEvent event) { Push(std::move(event), nullptr); }

// Returns whether the queue still has room. The event is stored even when it passes the bound:
// with a limit of 1000 and 900 bytes queued, a packet of 300 makes 1200 and returns false, and the
// receive thread then waits until the count is below 1000. With unlessClosing given, an event of a
// closing connection is discarded.
bool QorTcpClient::Push(QorTcpClientEvent event, const Connection* unlessClosing) {
    const double delay = settings_.additionalNetworkDelayInSeconds.load();
    // With a delay of 0.2, an event pushed at 10.0 is due at 10.2. A later change of the delay
    // does not move events already queued.
    if (delay >= 0.0) event.sendTime = Now() + delay;
    const std::lock_guard lock(mutex_);
    if (unlessClosing != nullptr && unlessClosing->closing.load()) return true;
    queuedBytes_ += event.data.size();
    peakQueuedBytes_ = std::max(peakQueuedBytes_, queuedBytes_);
    queue_.push_back(std::move(event));
    return queuedBytes_ < settings_.maxQueuedBytes;
}

std::size_t QorTcpClient::queuedBytes() const {
    const std::lock_guard lock(mutex_);
    return queuedBytes_;
}

std::size_t QorTcpClient::peakQueuedBytes() const {
    const std::lock_guard lock(mutex_);
    return peakQueuedBytes_;
}

void QorTcpClient::ProcessEvents(QorNetworkFrame& frame) {
    // One reading serves the whole batch. If the delay was lowered and the queue holds events due
    // at 10.2 and 10.1, a step at 10.15 takes neither.
    const double now = Now();
    // The step's events, in a buffer that keeps its room from step to step.
    std::vector<QorTcpClientEvent>& due = due_;
    due.clear();
    {
        const std::lock_guard lock(mutex_);
        // Events keep their order: one not yet due holds back those behind it.
        while (!queue_.empty() && !(queue_.front().sendTime > now)) {
            queuedBytes_ -= queue_.front().data.size();
            due.push_back(std::move(queue_.front()));
            queue_.pop_front();
        }
    }
    // Wakes a receive thread that waits for room; it tests the byte count again itself, so a call
    // that freed nothing is harmless.
    room_.notify_all();
    // Outside the lock: handling a Disconnect waits for a receive thread that may
    // still need the lock for its last event.
    QorNetworkClientFrame& entry = frame.clients.emplace_back();
    entry.clientId = id_;
    for (QorTcpClientEvent& event : due) Handle(event, entry.events);
    due.clear();
}

// Applies one event on the thread that calls ProcessEvents. Stale Connect, ConnectFailed and
// Disconnect events still drop their connection but are not reported, and a stale check is
// ignored. Receive is appended without comparing numbers, which is how packets queued before a
// disconnect get through.
void QorTcpClient::Handle(QorTcpClientEvent& event, std::vector<QorNetworkEvent>& appended) {
    const bool current = event.connection == current_;
    const auto append = [&] {
        // The payload is moved out, so this may run once per event. The enum's numeric value goes
        // into the frame, and renumbering it changes what the frame's readers see.
        appended.push_back({static_cast<std::uint8_t>(event.type), event.messageId, std::move(event.data)});
    };
    switch (event.type) {
        case QorTcpClientEventType::Connect: {
            Connection* c = Find(event.connection);
            // Disconnected while connecting, or an earlier connection: its socket goes.
            if (!current || state_ == QorTcpClientState::Disconnected || c == nullptr) {
                Drop(event.connection);
                return;
            }
            state_ = QorTcpClientState::Connected;
            // Reading starts only now, so no packet can be queued ahead of its connection's
            // Connect event. The captured pointer stays valid because Drop joins the thread before
            // it erases the connection.
            c->receiver = std::thread([this, c] { ReceiveLoop(*c); });
            append();
            return;
        }
        case QorTcpClientEventType::Disconnect:
            Drop(event.connection);
            if (!current) return;
            state_ = QorTcpClientState::Disconnected;
            // An orderly end by the peer carries no error text and is reported without a log
            // entry.
            if (!event.error.empty())
                QorLogger::Error(Tags(), "Client({0}) lost its connection: {1}", id_, event.error);
            append();
            return;
        case QorTcpClientEventType::Receive: append(); return;
        case QorTcpClientEventType::ConnectFailed:
            Drop(event.connection);
            if (!current) return;
            state_ = QorTcpClientState::Disconnected;
            append();
            return;
        case QorTcpClientEventType::CheckConnection:
            if (current) append();
            return;
    }
}

// Runs on the receive thread as its last act. When Drop caused the end, the mark is already set
// and Push discards the event, so a close from this side is not reported as a loss.
void QorTcpClient::EndReceive(Connection& connection, std::string error) {
    QorTcpClientEvent event = NewEvent(QorTcpClientEventType::Disconnect, connection.number);
    event.error = std::move(error);
    // Checked under the queue's lock, which Drop takes to mark the connection.
    Push(std::move(event), &connection);
}

// Reads one packet per round, header then payload, until the stream ends, a length is invalid or
// Drop marks the connection. Exceptions are caught here because one leaving a thread's function
// would terminate the process.
void QorTcpClient::ReceiveLoop(Connection& connection) {
    (void)pthread_setname_np(pthread_self(), "QorTcpReceive");
    using Status = net::BufferedReader::Status;
    try {
        net::BufferedReader reader(*connection.socket);
        std::uint8_t header[QorTcpPacket::kHeaderBytes];
        const std::size_t largest = std::min<std::size_t>(settings_.maxPacketBytes, 0x7fffffff);
        const std::size_t limit = settings_.maxQueuedBytes;
        // Whether the queue had room after this thread's last push: the lock is
        // taken again only to wait once it had none.
        bool room = false;
        for (;;) {
            // Waiting happens before the read, so while the queue is full the data stays in the
            // socket and TCP slows the sender.
            if (!room) {
                std::unique_lock lock(mutex_);
                room_.wait(lock, [&] { return queuedBytes_ < limit || connection.closing.load(); });
                room = true;
            }
            if (connection.closing.load()) return;
            Status status = reader.Read(header, sizeof header);
            // An end with 0 header bytes read falls between packets and is an orderly close; an
            // end after 5 of the 12 is a cut-off packet and gets an error text.
            if (status != Status::Ok) {
                if (status == Status::Failed) {
                    EndReceive(connection, "read failed: " + reader.error());
                } else if (reader.lastCount() != 0) {
                    EndReceive(connection, "the stream ended inside a packet header after " +
                                               std::to_string(reader.lastCount()) + " of 12 bytes");
                } else {
                    EndReceive(connection, {});
                }
                return;
            }
            const std::int32_t total = QorNetworkExtensions::ReadInt32BE(header);
            const std::uint32_t messageId = QorNetworkExtensions::ReadUInt32BE(header + 8);
            // Tested as a signed number before the cast: FF FF FF FF reads as -1 and fails here
            // instead of becoming a huge size. A length of 12 is valid and means an empty payload.
            if (total < static_cast<std::int32_t>(QorTcpPacket::kHeaderBytes) ||
                static_cast<std::size_t>(total) > largest) {
                EndReceive(connection, "a packet header announces " + std::to_string(total) +
                                           " bytes; the length must be 12 to " + std::to_string(largest));
                return;
            }
            const std::size_t payloadBytes = static_cast<std::size_t>(total) - QorTcpPacket::kHeaderBytes;
            QorTcpClientEvent event = NewEvent(QorTcpClientEventType::Receive, connection.number);
            event.messageId = messageId;
            // The length has been checked by now, so a header cannot make the payload buffer grow
            // past the packet limit.
            status = reader.Append(event.data, payloadBytes);
            if (status != Status::Ok) {
                EndReceive(connection, status == Status::Failed
                                           ? "read failed: " + reader.error()
                                           : "the stream ended inside a packet of " + std::to_string(total) +
                                                 " bytes after " + std::to_string(reader.lastCount()) +
                                                 " payload bytes");
                return;
            }
            // A null second argument keeps a fully read packet even if Drop has begun meanwhile.
            room = Push(std::move(event), nullptr);
        }
    } catch (const std::exception& e) {
        EndReceive(connection, e.what());
    }
}

}  // namespace qor
