#pragma once
// QorTcpClient: one connection to the game server. It connects and sends on the
// main thread, blocking up to the time-outs; a receive thread of its own reads the
// framed packets; everything that happens to the connection becomes an event in a
// locked queue that ProcessEvents drains once per step into the network frame.
//
// Packets, both ways, big-endian: int32 totalLength (payload + 12), int32 meta (4
// when sending, ignored on receipt), uint32 messageId, then the payload.
//
// Every event carries the connection it belongs to (counted per Connect): an
// event of an earlier connection changes no state and closes only its own socket,
// and of its events only a Receive still reaches the frame. A connection that the
// client itself closes (Disconnect, ForceDisconnect, a handled Disconnect) raises
// nothing more from its receive thread.
//
// Bounds: a received totalLength below 12 or above `maxPacketBytes` ends the
// connection; the payload buffer grows only as its bytes arrive; the receive
// thread waits while `maxQueuedBytes` of its payloads are queued. No receive
// thread outlives its client.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/base/clock.h"
#include "platform/net/tcp_socket.h"
#include "runtime/loop/qor_network_frame.h"

namespace qor {

enum class QorTcpClientState : std::int32_t { Disconnected = 0, Connecting = 1, Connected = 2 };

enum class QorTcpClientEventType : std::int32_t {
    Connect = 0,
    Disconnect = 1,
    Receive = 2,
    ConnectFailed = 3,
    CheckConnection = 4,
};

const char* QorTcpClientStateName(QorTcpClientState state);

struct QorTcpClientEvent {
    QorTcpClientEventType type = QorTcpClientEventType::Connect;
    std::uint32_t messageId = 0;
    std::vector<std::uint8_t> data;
    // Seconds on the client's clock at which the event is due.
    double sendTime = 0.0;
    // The Connect it belongs to, counted from 1.
    std::uint64_t connection = 0;
    // Why the connection ended, for a Disconnect; logged when it is handled.
    std::string error;
};

struct QorTcpPacket {
    static constexpr std::int32_t Meta = 4;
    static constexpr std::size_t kHeaderBytes = 12;

    std::uint32_t messageId = 0;
    std::vector<std::uint8_t> data;
    std::size_t totalLength() const { return data.size() + kHeaderBytes; }
};

// What the clients read of the network manager at each use. The clock and the
// two bounds must not change while a client lives; the delay may change at any time.
struct QorNetworkSettings {
    static constexpr std::size_t kDefaultMaxPacketBytes = std::size_t{16} << 20;
    static constexpr std::size_t kDefaultMaxQueuedBytes = std::size_t{64} << 20;

    double connectTimeoutSeconds = 5.0;
    double sendTimeoutSeconds = 5.0;
    std::atomic<double> additionalNetworkDelayInSeconds{0.0};
    // The largest totalLength accepted either way.
    std::size_t maxPacketBytes = kDefaultMaxPacketBytes;
    // The receive thread pauses while this much payload waits in the queue.
    std::size_t maxQueuedBytes = kDefaultMaxQueuedBytes;
    // Stamps the events (must be safe to read from any thread); null: the steady clock.
    const engine::Clock* clock = nullptr;
};

class QorTcpClient {
public:
    // The settings must outlive the client.
    QorTcpClient(std::int32_t id, const QorNetworkSettings& settings);
    // Closes every socket and waits for every receive thread.
    ~QorTcpClient();
    QorTcpClient(const QorTcpClient&) = delete;
    QorTcpClient& operator=(const QorTcpClient&) = delete;

    std::int32_t id() const { return id_; }
    QorTcpClientState currentState() const { return state_; }

    // Blocks until connected or the connect time-out has passed, then queues
    // Connect or ConnectFailed. Only from Disconnected; otherwise the error
    // "Client.currentState = <state>" and nothing else.
    void Connect(const std::string& hostname, int port);
    // Closes the connection at the scripts' request; no event follows.
    void Disconnect();
    // Sends one packet if connected, within the send time-out; a failure queues
    // a Disconnect. A payload that would pass `maxPacketBytes` is refused, logged.
    void SendPacket(const QorTcpPacket& packet);
    void Send(std::uint32_t messageId, std::span<const std::uint8_t> data);
    // Connected: queues a CheckConnection event; otherwise ForceDisconnect.
    void CheckConnection();
    // Drops the connection and queues a Disconnect, unless Disconnected.
    void ForceDisconnect();
    // Handles the due events in order and adds this client's entry to `frame`.
    void ProcessEvents(QorNetworkFrame& frame);
    // Stamps the event with its due time and queues it; any thread.
    void Enqueue(QorTcpClientEvent event);

    // Payload bytes waiting in the queue now, and the most so far.
    std::size_t queuedBytes() const;
    std::size_t peakQueuedBytes() const;
    // Connections whose socket is still open (the current one and earlier ones
    // waiting for their event).
    std::size_t openConnections() const { return connections_.size(); }

private:
    struct Connection {
        std::uint64_t number = 0;
        std::unique_ptr<net::TcpSocket> socket;
        std::thread receiver;
        // Set by the main thread before it shuts the socket down.
        std::atomic<bool> closing{false};
    };

    QorTcpClientEvent NewEvent(QorTcpClientEventType type, std::uint64_t connection) const;
    double Now() const;
    Connection* Find(std::uint64_t number);
    // Closes the connection's socket, waits for its thread and forgets it.
    void Drop(std::uint64_t number);
    void ReceiveLoop(Connection& connection);
    // The receive thread's last event, unless the main thread closed the socket.
    void EndReceive(Connection& connection, std::string error);
    // Stamps and queues; nothing when `unlessClosing` is being closed. Answers
    // whether the queue still has room below `maxQueuedBytes`.
    bool Push(QorTcpClientEvent event, const Connection* unlessClosing);
    void Handle(QorTcpClientEvent& event, std::vector<QorNetworkEvent>& appended);

    const std::int32_t id_;
    const QorNetworkSettings& settings_;
    QorTcpClientState state_ = QorTcpClientState::Disconnected;
    std::uint64_t current_ = 0;
    std::vector<std::unique_ptr<Connection>> connections_;
    std::vector<std::uint8_t> sendBuffer_;
    std::vector<QorTcpClientEvent> due_;

    mutable std::mutex mutex_;
    std::condition_variable room_;
    std::deque<QorTcpClientEvent> queue_;
    std::size_t queuedBytes_ = 0;
    std::size_t peakQueuedBytes_ = 0;
};

}  // namespace qor
