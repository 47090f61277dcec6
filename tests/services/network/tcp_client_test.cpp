#include "services/network/qor_tcp_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/base/engine_log.h"
#include "services/network/tcp_test_server.h"

namespace qor {
namespace {

using namespace std::chrono_literals;
using Type = QorTcpClientEventType;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t T(Type t) { return static_cast<std::uint8_t>(t); }

// Steps until `done` holds for the events seen so far (or 10 s pass).
std::vector<QorNetworkEvent> Pump(QorTcpClient& client,
                                  const std::function<bool(const std::vector<QorNetworkEvent>&)>& done,
                                  std::chrono::milliseconds limit = 10s) {
    std::vector<QorNetworkEvent> seen;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done(seen) && std::chrono::steady_clock::now() < end) {
        QorNetworkFrame frame;
        client.ProcessEvents(frame);
        EXPECT_EQ(frame.clients.size(), 1u);
        for (QorNetworkEvent& e : frame.clients[0].events) seen.push_back(std::move(e));
        std::this_thread::sleep_for(1ms);
    }
    return seen;
}

auto Count(std::size_t n) {
    return [n](const std::vector<QorNetworkEvent>& e) { return e.size() >= n; };
}

std::vector<std::uint8_t> Types(const std::vector<QorNetworkEvent>& events) {
    std::vector<std::uint8_t> types;
    for (const auto& e : events) types.push_back(e.type);
    return types;
}

std::size_t ErrorsNaming(const engine::LogCapture& log, const std::string& part) {
    std::size_t n = 0;
    for (const auto& e : log.Entries()) {
        if (e.severity == engine::LogSeverity::Error && e.message.find(part) != std::string::npos) ++n;
    }
    return n;
}

class TcpClientTest : public ::testing::Test {
protected:
    void SetUp() override { settings.clock = &clock; }
    QorNetworkSettings settings;
    test::TestClock clock;
    engine::LogCapture log;
};

// Catches lost or merged packets, a payload cut at a zero byte, an empty payload
// refused, and a packet trickled in a byte at a time read as several.
TEST_F(TcpClientTest, ReceivesPacketsWholeAndInOrder) {
    Bytes big(64 << 10);
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 7);
    test::TcpTestServer server([&](int fd) {
        test::SendBytes(fd, test::Frame(1, {}));
        test::SendBytes(fd, test::Frame(1001, {0x01, 0x00, 0xFF}));
        for (std::uint8_t b : test::Frame(7, big)) test::SendBytes(fd, {b});
        return false;
    });
    QorTcpClient client(3, settings);
    client.Connect("127.0.0.1", server.port());
    const auto events = Pump(client, Count(5));
    ASSERT_EQ(Types(events), (std::vector<std::uint8_t>{T(Type::Connect), T(Type::Receive), T(Type::Receive),
                                                        T(Type::Receive), T(Type::Disconnect)}));
    EXPECT_EQ(events[1].messageId, 1u);
    EXPECT_TRUE(events[1].payload.empty());
    EXPECT_EQ(events[2].messageId, 1001u);
    EXPECT_EQ(events[2].payload, (Bytes{0x01, 0x00, 0xFF}));
    EXPECT_EQ(events[3].messageId, 7u);
    EXPECT_EQ(events[3].payload, big);
    EXPECT_EQ(client.currentState(), QorTcpClientState::Disconnected);
    // The server's orderly end is no error.
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);
}

// Catches a hostile header that allocates what it announces, delivers a cut
// packet, or ends the connection without a word (or with two Disconnects).
TEST_F(TcpClientTest, HostileServerEndsTheConnectionAfterTheWholePackets) {
    struct Case {
        const char* name;
        Bytes tail;
        bool reset;
        const char* error;
    };
    const Bytes payload(100, 0xAB);
    const auto cut = [](Bytes b, std::size_t n) {
        b.resize(n);
        return b;
    };
    const Case cases[] = {
        {"2^31-1", test::Frame(5, {}, 0x7fffffff), false, "2147483647"},
        {"16 MiB + 1", test::Frame(5, {}, (16 << 20) + 1), false, "16777217"},
        {"-5", test::Frame(5, {}, 0xfffffffb), false, "-5"},
        {"11", test::Frame(5, {}, 11), false, "announces 11"},
        {"header cut after 6 bytes", cut(test::Frame(5, payload), 6), false, "after 6 of 12"},
        {"payload cut mid-way", cut(test::Frame(5, payload), 62), false, "after 50 payload bytes"},
        {"reset mid-frame", cut(test::Frame(5, payload), 40), true, "read failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        test::TcpTestServer server([&](int fd) {
            test::SendBytes(fd, test::Frame(1, {0x00, 0x42}));
            test::SendBytes(fd, c.tail);
            if (!c.reset) return false;
            std::this_thread::sleep_for(50ms);
            test::Reset(fd);
            return true;
        });
        QorTcpClient client(3, settings);
        client.Connect("127.0.0.1", server.port());
        const auto events = Pump(client, Count(3));
        // A later step adds nothing.
        const auto later = Pump(client, Count(1), 100ms);
        ASSERT_EQ(Types(events), (std::vector<std::uint8_t>{T(Type::Connect), T(Type::Receive), T(Type::Disconnect)}));
        EXPECT_TRUE(later.empty());
        EXPECT_EQ(events[1].payload, (Bytes{0x00, 0x42}));
        EXPECT_EQ(ErrorsNaming(log, "Client(3)"), 1u);
        EXPECT_EQ(ErrorsNaming(log, c.error), 1u);
    }
}

// Catches a wrong header, a short write taken for the whole, and an empty
// payload not sent as a 12-byte packet.
TEST_F(TcpClientTest, SendsFramedPackets) {
    std::vector<std::pair<std::uint32_t, Bytes>> got;
    std::atomic<int> count{0};
    test::TcpTestServer server([&](int fd) {
        while (auto frame = test::ReadFrame(fd)) {
            got.push_back(*frame);
            ++count;
        }
        return false;
    });
    QorTcpClient client(1, settings);
    client.Connect("127.0.0.1", server.port());
    Pump(client, Count(1));
    ASSERT_EQ(client.currentState(), QorTcpClientState::Connected);
    Bytes large(3 << 20, 0x00);
    large.back() = 0x5A;
    client.SendPacket({9, {0x00, 0x01, 0x00}});
    client.SendPacket({10, {}});
    client.SendPacket({0xFFFFFFFFu, large});
    client.Disconnect();
    for (int i = 0; i < 5000 && count.load() < 3; ++i) std::this_thread::sleep_for(1ms);
    server.Stop();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], std::make_pair(9u, Bytes{0x00, 0x01, 0x00}));
    EXPECT_EQ(got[1], std::make_pair(10u, Bytes{}));
    EXPECT_EQ(got[2].first, 0xFFFFFFFFu);
    EXPECT_EQ(got[2].second, large);
}

// Catches a payload larger than the peer may accept going out, or the refusal
// ending the connection.
TEST_F(TcpClientTest, RefusesAPayloadAboveTheBound) {
    settings.maxPacketBytes = 64;
    std::atomic<int> frames{0};
    test::TcpTestServer server([&](int fd) {
        while (test::ReadFrame(fd)) ++frames;
        return false;
    });
    QorTcpClient client(4, settings);
    client.Connect("127.0.0.1", server.port());
    Pump(client, Count(1));
    client.SendPacket({1, Bytes(53)});
    client.SendPacket({1, Bytes(52)});
    EXPECT_EQ(ErrorsNaming(log, "Client(4) refused to send a packet of 65 bytes"), 1u);
    EXPECT_EQ(client.currentState(), QorTcpClientState::Connected);
    // The accepted packet goes out on the send thread; a disconnect before it
    // leaves drops it, so wait for the peer to read it.
    for (int i = 0; i < 5000 && frames.load() < 1; ++i) std::this_thread::sleep_for(1ms);
    client.Disconnect();
    server.Stop();
    EXPECT_EQ(frames.load(), 1);
}

// Catches a refused connection reported as connected, or not reported at all.
TEST_F(TcpClientTest, ClosedPortGivesConnectFailed) {
    int port = 0;
    {
        test::TcpTestServer closed(nullptr);
        port = closed.port();
    }
    QorTcpClient client(2, settings);
    client.Connect("127.0.0.1", port);
    EXPECT_EQ(client.currentState(), QorTcpClientState::Connecting);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "Connect failed"), 1u);
    const auto events = Pump(client, Count(1));
    EXPECT_EQ(Types(events), (std::vector<std::uint8_t>{T(Type::ConnectFailed)}));
    EXPECT_EQ(client.currentState(), QorTcpClientState::Disconnected);
    EXPECT_EQ(client.openConnections(), 0u);
    // Only from Disconnected.
    client.Connect("127.0.0.1", port);
    client.Connect("127.0.0.1", port);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "Client.currentState = Connecting"), 1u);
}

// Catches the first connection's late Connect event taking over the second, or
// closing its socket.
TEST_F(TcpClientTest, DisconnectThenConnectInOneStepKeepsTheNewSocket) {
    test::TcpTestServer server([&](int fd) {
        while (auto frame = test::ReadFrame(fd)) test::SendBytes(fd, test::Frame(frame->first, frame->second));
        return false;
    });
    QorTcpClient client(1, settings);
    client.Connect("127.0.0.1", server.port());
    client.Disconnect();
    EXPECT_EQ(client.currentState(), QorTcpClientState::Disconnected);
    client.Connect("127.0.0.1", server.port());
    auto events = Pump(client, Count(1));
    EXPECT_EQ(Types(events), (std::vector<std::uint8_t>{T(Type::Connect)}));
    EXPECT_EQ(client.currentState(), QorTcpClientState::Connected);
    EXPECT_EQ(client.openConnections(), 1u);
    client.SendPacket({77, {0x00}});
    events = Pump(client, Count(1));
    ASSERT_EQ(Types(events), (std::vector<std::uint8_t>{T(Type::Receive)}));
    EXPECT_EQ(events[0].messageId, 77u);
}

// Catches a Disconnect the scripts asked for coming back to them as an event.
TEST_F(TcpClientTest, ScriptDisconnectYieldsNoEvent) {
    test::TcpTestServer server([&](int fd) {
        while (test::ReadFrame(fd)) {
        }
        return false;
    });
    QorTcpClient client(1, settings);
    client.Connect("127.0.0.1", server.port());
    Pump(client, Count(1));
    client.Disconnect();
    EXPECT_TRUE(Pump(client, Count(1), 200ms).empty());
    EXPECT_EQ(client.currentState(), QorTcpClientState::Disconnected);
    EXPECT_EQ(client.openConnections(), 0u);
    // A client that never connected has nothing to close.
    QorTcpClient idle(2, settings);
    idle.Disconnect();
    idle.CheckConnection();
    EXPECT_TRUE(Pump(idle, Count(1), 20ms).empty());
}

// Catches the delay ignored, or the clock read elsewhere than the one given.
TEST_F(TcpClientTest, DelayedEventsWaitForTheirTime) {
    test::TcpTestServer server([](int fd) {
        while (test::ReadFrame(fd)) {
        }
        return false;
    });
    settings.additionalNetworkDelayInSeconds = 2.0;
    QorTcpClient client(1, settings);
    client.Connect("127.0.0.1", server.port());
    EXPECT_TRUE(Pump(client, Count(1), 100ms).empty());
    clock.Advance(1.999);
    EXPECT_TRUE(Pump(client, Count(1), 20ms).empty());
    clock.Advance(0.001);
    EXPECT_EQ(Types(Pump(client, Count(1))), (std::vector<std::uint8_t>{T(Type::Connect)}));
    // A negative delay: due in the next step.
    settings.additionalNetworkDelayInSeconds = -1.0;
    client.CheckConnection();
    EXPECT_EQ(Types(Pump(client, Count(1))), (std::vector<std::uint8_t>{T(Type::CheckConnection)}));
}

// Catches a dropped connection left silent, or a Connecting client left waiting.
TEST_F(TcpClientTest, ForceDisconnectReportsOnce) {
    test::TcpTestServer server([](int) { return false; });
    QorTcpClient client(1, settings);
    client.Connect("127.0.0.1", server.port());
    client.CheckConnection();  // Connecting: dropped
    EXPECT_EQ(client.currentState(), QorTcpClientState::Disconnected);
    const auto events = Pump(client, Count(1));
    EXPECT_EQ(Types(events), (std::vector<std::uint8_t>{T(Type::Disconnect)}));
    EXPECT_TRUE(Pump(client, Count(1), 50ms).empty());
    client.ForceDisconnect();
    EXPECT_TRUE(Pump(client, Count(1), 20ms).empty());
}

// Catches a send that blocks past its time-out, or a failed one left unreported.
TEST_F(TcpClientTest, PeerNotReadingDisconnectsWithinTheSendTimeOut) {
    test::TcpTestServer server([](int fd) {
        // Reads nothing until the client is gone.
        pollfd p{fd, POLLRDHUP, 0};
        ::poll(&p, 1, 20000);
        return false;
    });
    settings.sendTimeoutSeconds = 0.3;
    QorTcpClient client(6, settings);
    client.Connect("127.0.0.1", server.port());
    Pump(client, Count(1));
    const Bytes chunk(1 << 20, 0x11);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 200 && client.queuedBytes() == 0; ++i) {
        const auto before = std::chrono::steady_clock::now();
        client.SendPacket({1, chunk});
        EXPECT_LT(std::chrono::steady_clock::now() - before, 1s);
        if (log.Count(engine::LogSeverity::Error) > 0) break;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    EXPECT_EQ(ErrorsNaming(log, "send timed out"), 1u);
    EXPECT_EQ(Types(Pump(client, Count(1))), (std::vector<std::uint8_t>{T(Type::Disconnect)}));
    EXPECT_EQ(client.currentState(), QorTcpClientState::Disconnected);
}

// Catches a receive thread that reads on while nobody drains its queue.
TEST_F(TcpClientTest, SlowClientKeepsItsQueueBounded) {
    settings.maxQueuedBytes = 4 << 20;
    constexpr std::size_t kFrame = 256 << 10;
    constexpr std::size_t kTotal = std::size_t{200} << 20;
    test::TcpTestServer server([&](int fd) {
        const Bytes frame = test::Frame(2, Bytes(kFrame, 0x33));
        for (std::size_t sent = 0; sent < kTotal; sent += kFrame) {
            if (!test::SendBytes(fd, frame)) break;
        }
        return false;
    });
    QorTcpClient client(1, settings);
    client.Connect("127.0.0.1", server.port());
    Pump(client, Count(1));
    std::this_thread::sleep_for(300ms);
    EXPECT_LE(client.queuedBytes(), settings.maxQueuedBytes + kFrame);
    // Drained step by step, each payload dropped once counted.
    std::size_t received = 0;
    bool ended = false;
    const auto end = std::chrono::steady_clock::now() + 60s;
    while (!ended && std::chrono::steady_clock::now() < end) {
        QorNetworkFrame frame;
        client.ProcessEvents(frame);
        for (const auto& e : frame.clients[0].events) {
            received += e.payload.size();
            ended = ended || e.type == T(Type::Disconnect);
        }
        EXPECT_LE(client.queuedBytes(), settings.maxQueuedBytes + kFrame);
    }
    EXPECT_EQ(received, kTotal);
    EXPECT_LE(client.peakQueuedBytes(), settings.maxQueuedBytes + kFrame);
}

}  // namespace
}  // namespace qor
