#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "devtools/console/qor_broadcast.h"
#include "devtools/console/qor_console_transport.h"
#include "devtools/console/qor_tcp_databases.h"
#include "platform/engine/base/engine_log.h"
#include "platform/net/buffered_reader.h"
#include "platform/net/tcp_socket.h"
#include "platform/net/udp_socket.h"

namespace qor {
namespace {

using namespace std::chrono_literals;

// Waits, at most two seconds, for `done`.
bool Eventually(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + 2s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

std::vector<std::uint8_t> Frame(std::int32_t type, std::int32_t length, std::int32_t first, std::int32_t second,
                                const std::string& payload = {}) {
    std::vector<std::uint8_t> bytes(16);
    const std::int32_t fields[] = {type, length, first, second};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto v = static_cast<std::uint32_t>(fields[i]);
        for (std::size_t b = 0; b < 4; ++b) bytes[i * 4 + b] = static_cast<std::uint8_t>(v >> (8 * b));
    }
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}

std::unique_ptr<Server> Listening(std::uint32_t maxClients = 1, ConsoleLimits limits = {}) {
    ServerSetting setting;
    setting.port = 0;
    setting.clientMaxCount = maxClients;
    setting.limits = limits;
    auto server = std::make_unique<Server>(setting);
    server->Start();
    return server;
}

std::unique_ptr<net::TcpSocket> Peer(const Server& server) {
    std::string error;
    auto socket = net::TcpSocket::Connect("127.0.0.1", server.port(), 2s, error);
    EXPECT_NE(socket, nullptr) << error;
    return socket;
}

bool Send(net::TcpSocket& socket, const std::vector<std::uint8_t>& bytes) {
    std::string error;
    return socket.SendAll(bytes, 2s, error);
}

// True when the peer sees the stream end (or break) within two seconds.
bool Ends(net::TcpSocket& socket) {
    std::atomic<bool> ended{false};
    std::thread reader([&] {
        std::uint8_t buffer[256];
        std::string error;
        while (socket.Receive(buffer, sizeof buffer, error) > 0) {
        }
        ended = true;
    });
    const bool done = Eventually([&] { return ended.load(); });
    socket.Shutdown();
    reader.join();
    return done;
}

// Catches a head written out of order or in the wrong byte order, a broadcast log
// without its 12, and a log to one connection with it.
TEST(ConsoleTransportTest, LogFramesCarryTheirHeads) {
    auto server = Listening();
    auto peer = Peer(*server);
    ASSERT_TRUE(Eventually([&] { return server->clientCount() == 1; }));
    server->SendLog("hello");
    server->SendLog("one", 1);
    net::BufferedReader in(*peer);
    std::uint8_t got[16 + 5 + 16 + 3];
    ASSERT_EQ(in.Read(got, sizeof got), net::BufferedReader::Status::Ok);
    const std::vector<std::uint8_t> all(got, got + sizeof got);
    std::vector<std::uint8_t> expected = Frame(3, 5, 12, 0, "hello");
    const std::vector<std::uint8_t> second = Frame(3, 3, 0, 0, "one");
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(all, expected);
    const std::vector<std::uint8_t> head(got, got + 16);
    EXPECT_EQ(head, (std::vector<std::uint8_t>{3, 0, 0, 0, 5, 0, 0, 0, 0x0C, 0, 0, 0, 0, 0, 0, 0}));
}

// Catches frames a peer can use to make the receiver misread, hang or allocate
// without bound: each ends the connection (with an error for the malformed ones)
// and the server listens again; a None frame's payload is read first.
TEST(ConsoleTransportTest, BadFramesEndTheConnection) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* error;  // a part of the error logged; null: none
    };
    std::vector<std::uint8_t> midHead = Frame(2, 4, 200, 0);
    midHead.resize(9);
    const Case cases[] = {
        {"type 7", Frame(7, 0, 0, 0), "undefined packet type 7"},
        {"cut head", midHead, "inside a frame head"},
        {"cut payload", Frame(2, 10, 200, 0, "abc"), "inside a payload"},
        {"length 2^31-1", Frame(2, 0x7FFFFFFF, 200, 0), "2147483647 bytes is outside"},
        {"65 MiB", Frame(2, 65 << 20, 200, 0), "68157440 bytes is outside"},
        {"negative length", Frame(3, -1, 0, 0), "-1 bytes is outside"},
        {"None with payload", Frame(0, 4, 0, 0, "abcd"), nullptr},
    };
    auto server = Listening();
    for (const Case& c : cases) {
        engine::LogCapture log;
        auto peer = Peer(*server);
        ASSERT_TRUE(Eventually([&] { return server->clientCount() == 1; })) << c.name;
        ASSERT_TRUE(Send(*peer, c.bytes)) << c.name;
        if (std::string(c.name) == "None with payload") {
            // A Data frame after it must not be taken: the connection ended at the None.
            ASSERT_TRUE(Send(*peer, Frame(2, 1, 200, 0, "x")));
        } else if (std::string(c.name).rfind("cut", 0) == 0) {
            peer->Shutdown();
        }
        ASSERT_TRUE(Eventually([&] { return server->clientCount() == 0; })) << c.name;
        EXPECT_TRUE(Eventually([&] { return server->listening(); })) << c.name;
        EXPECT_FALSE(server->GetData().available) << c.name;
        bool logged = false;
        for (const engine::LogEntry& e : log.Entries()) {
            if (e.severity == engine::LogSeverity::Error && c.error != nullptr &&
                e.message.find(c.error) != std::string::npos)
                logged = true;
        }
        EXPECT_EQ(logged, c.error != nullptr) << c.name;
        EXPECT_EQ(log.Count(engine::LogSeverity::Error), c.error != nullptr ? 1u : 0u) << c.name;
    }
}

// Catches Empty frames reaching a queue and frames sorted into the wrong queue.
TEST(ConsoleTransportTest, FramesGoToTheirQueues) {
    auto server = Listening();
    auto peer = Peer(*server);
    ASSERT_TRUE(Eventually([&] { return server->clientCount() == 1; }));
    std::vector<std::uint8_t> bytes = Frame(1, 0, 0, 0);
    for (const auto& more : {Frame(4, 3, 0, 0, "bad"), Frame(3, 4, 0, 0, "word"), Frame(2, 2, 204, 9, "go")})
        bytes.insert(bytes.end(), more.begin(), more.end());
    ASSERT_TRUE(Send(*peer, bytes));
    DataUnit data;
    ASSERT_TRUE(Eventually([&] {
        data = server->GetData();
        return data.available;
    }));
    EXPECT_EQ(data.clientID, 1);
    EXPECT_EQ(data.first, 204);
    EXPECT_EQ(data.second, 9);
    EXPECT_EQ(data.data, (std::vector<std::uint8_t>{'g', 'o'}));
    const DataUnit log = server->GetLog();
    EXPECT_EQ(std::string(log.data.begin(), log.data.end()), "word");
    const DataUnit error = server->GetError();
    EXPECT_EQ(std::string(error.data.begin(), error.data.end()), "bad");
    EXPECT_FALSE(server->GetData().available) << "the Empty frame queued nothing";
    EXPECT_FALSE(server->GetLog().available);
}

// Catches a check-out order other than the server's (a match from the queue goes
// before parked ones) and the client's (parked first), and a 200 lost when a 201
// is asked for.
TEST(ConsoleTransportTest, CheckOutOrderOnBothAdapters) {
    auto server = std::shared_ptr<Server>(Listening());
    Client client(ClientSetting{"127.0.0.1", server->port(), {}});
    client.Start();
    ASSERT_TRUE(client.connected());
    ASSERT_TRUE(Eventually([&] { return server->clientCount() == 1; }));
    QorTcpServerDatabase serverSide(server);
    QorTcpClientDatabase clientSide(client);
    ASSERT_TRUE(serverSide.connected());

    const auto send = [](auto& adapter, int type, const std::string& text) {
        adapter.Send(std::vector<std::uint8_t>(text.begin(), text.end()), type, 0);
    };
    const auto take = [](auto& adapter, int type) {
        std::vector<std::uint8_t> bytes;
        return adapter.CheckOut(type, bytes) ? std::string(bytes.begin(), bytes.end()) : std::string("-");
    };
    // 201 asked while only a 200 waits: parked, then found with the queue empty.
    send(clientSide, 200, "sh");
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(take(serverSide, 201), "-");
    EXPECT_EQ(take(serverSide, 200), "sh");

    // A (204), B (206), C (204).
    send(clientSide, 204, "A");
    send(clientSide, 206, "B");
    send(clientSide, 204, "C");
    send(serverSide, 204, "A");
    send(serverSide, 206, "B");
    send(serverSide, 204, "C");
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(take(serverSide, 200), "-");
    EXPECT_EQ(take(serverSide, 201), "-");
    EXPECT_EQ(take(serverSide, 204), "C");
    EXPECT_EQ(take(serverSide, 204), "A");
    EXPECT_EQ(take(serverSide, 206), "B");

    EXPECT_EQ(take(clientSide, 200), "-");
    EXPECT_EQ(take(clientSide, 201), "-");
    EXPECT_EQ(take(clientSide, 204), "A");
    EXPECT_EQ(take(clientSide, 204), "C");
    EXPECT_EQ(take(clientSide, 206), "B");

    clientSide.SendLog("skip");
    clientSide.SendLog("RESTAR");
    serverSide.SendLog("skip");
    serverSide.SendLog("SYNC_LUA_END");
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(clientSide.CheckLog("SYNC_LUA_END")) << "one line looked at per call";
    EXPECT_TRUE(clientSide.CheckLog("SYNC_LUA_END"));
    EXPECT_TRUE(clientSide.CheckLog("skip"));
    EXPECT_EQ(serverSide.GetLog(), "skip");
    EXPECT_EQ(serverSide.GetLog(), "RESTAR");
}

// Catches a second machine accepted beside the first, and ids reused or not
// counted on after a disconnect.
TEST(ConsoleTransportTest, OneConnectionAtATimeWithFreshIds) {
    auto server = Listening();
    auto first = Peer(*server);
    ASSERT_TRUE(Eventually([&] { return server->clientCount() == 1 && !server->listening(); }));
    std::string error;
    EXPECT_EQ(net::TcpSocket::Connect("127.0.0.1", server->port(), 500ms, error), nullptr) << "refused";
    for (std::int32_t id = 2; id <= 3; ++id) {
        first->Shutdown();
        first.reset();
        ASSERT_TRUE(Eventually([&] { return server->clientCount() == 0 && server->listening(); }));
        first = Peer(*server);
        ASSERT_TRUE(Eventually([&] { return server->clientCount() == 1; }));
        ASSERT_TRUE(Send(*first, Frame(2, 1, 5, 0, "x")));
        DataUnit unit;
        ASSERT_TRUE(Eventually([&] {
            unit = server->GetData();
            return unit.available;
        }));
        EXPECT_EQ(unit.clientID, id);
    }
}

// Catches a connection that holds without bound what a peer sends and nobody
// takes: past the unit bound it ends, naming it.
TEST(ConsoleTransportTest, WaitingUnitsAreBounded) {
    ConsoleLimits limits;
    limits.maxUnits = 8;
    auto server = Listening(1, limits);
    engine::LogCapture log;
    auto peer = Peer(*server);
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 9; ++i) {
        const auto frame = Frame(2, 1, 300, 0, "x");
        bytes.insert(bytes.end(), frame.begin(), frame.end());
    }
    ASSERT_TRUE(Send(*peer, bytes));
    EXPECT_TRUE(Ends(*peer));
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "Server connection 1 ended: more than 8 units are waiting"), 1u);
}

// Catches frames of two sending threads interleaving on the stream.
TEST(ConsoleTransportTest, FramesOfTwoThreadsNeverInterleave) {
    auto server = std::shared_ptr<Server>(Listening());
    Client client(ClientSetting{"127.0.0.1", server->port(), {}});
    client.Start();
    ASSERT_TRUE(Eventually([&] { return server->clientCount() == 1; }));
    QorTcpServerDatabase adapter(server);
    constexpr int kEach = 300;
    std::thread logThread([&] {
        for (int i = 0; i < kEach; ++i) adapter.SendLog(std::string(700, 'L'));
    });
    for (int i = 0; i < kEach; ++i) adapter.Send(std::vector<std::uint8_t>(1500, 'D'), 100, 0);
    logThread.join();
    int data = 0;
    int logs = 0;
    ASSERT_TRUE(Eventually([&] {
        for (DataUnit u = client.GetData(); u.available; u = client.GetData()) {
            EXPECT_EQ(u.data, std::vector<std::uint8_t>(1500, 'D'));
            ++data;
        }
        while (auto line = client.GetLog()) {
            EXPECT_EQ(*line, std::string(700, 'L'));
            ++logs;
        }
        return data == kEach && logs == kEach;
    }));
    EXPECT_TRUE(client.connected());
}

// Catches a Close that waits under the client lock for a receive thread that
// waits for that lock, and closes that do not return when raced.
TEST(ConsoleTransportTest, RacingClosesReturn) {
    for (int round = 0; round < 20; ++round) {
        auto server = Listening();
        auto peer = Peer(*server);
        ASSERT_TRUE(Eventually([&] { return server->clientCount() == 1; }));
        std::vector<std::thread> closers;
        std::thread leaving([&] { peer->Shutdown(); });
        for (int i = 0; i < 50; ++i) closers.emplace_back([&] { server->Close(); });
        leaving.join();
        for (std::thread& t : closers) t.join();
        EXPECT_FALSE(server->running());
        EXPECT_EQ(server->clientCount(), 0u);
    }
}

// Catches the sends and gets of a server or client not started, and a closed
// client that still claims to be connected.
TEST(ConsoleTransportTest, UseBeforeStartFails) {
    Server server(ServerSetting{});
    const auto message = [](const std::function<void()>& act) {
        try {
            act();
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("none");
    };
    EXPECT_EQ(message([&] { server.Send({1}, 1, 0); }), "have not start");
    EXPECT_EQ(message([&] { server.SendLog("x"); }), "have not start");
    EXPECT_EQ(message([&] { server.GetData(); }), "have not start");
    auto started = Listening();
    EXPECT_EQ(message([&] { started->Start(); }), "start repeat");
    Client client(ClientSetting{"127.0.0.1", 1, {}});
    EXPECT_EQ(message([&] { client.SendLog("x"); }), "haven't start");
    EXPECT_EQ(message([&] { client.GetData(); }), "not start");
    {
        engine::LogCapture log;
        client.Start();  // nothing listens on port 1
        EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u);
    }
    EXPECT_FALSE(client.connected());
    EXPECT_EQ(message([&] { client.SendEmpty(); }), "haven't connect");
}

// Catches a listener that cannot bind reported as listening, or silently.
TEST(ConsoleTransportTest, AFailedBindIsAnError) {
    auto taken = Listening();
    ServerSetting setting;
    setting.port = taken->port();
    Server second(setting);
    engine::LogCapture log;
    second.Start();
    EXPECT_FALSE(second.listening());
    const std::string expected = "The console cannot listen on 127.0.0.1:" + std::to_string(taken->port()) + ": ";
    EXPECT_EQ(second.listenError().rfind(expected, 0), 0u) << second.listenError();
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, second.listenError()), 1u);
}

// Catches a datagram in the first interval, a wrong message, and a name read
// from a head in other case or missing when nothing follows.
TEST(ConsoleTransportTest, BroadcastWaitsAnIntervalAndNamesTheDevice) {
    std::string error;
    auto receiver = net::UdpSocket::Bind("127.0.0.1", 0, error);
    ASSERT_NE(receiver, nullptr) << error;
    double now = 10;
    BroadcastSender::Setting setting;
    setting.port = receiver->port();
    setting.address = "127.0.0.1";
    setting.message = QorBroadcastInfo{"pad"}.ToString();
    BroadcastSender sender(setting, [&] { return now; });
    sender.Start();
    EXPECT_TRUE(sender.running());
    for (const double t : {10.0, 11.0, 11.99}) {
        now = t;
        sender.Send();
    }
    EXPECT_FALSE(receiver->Receive(100ms, error).has_value()) << "nothing in the first 2 s";
    now = 12.0;
    sender.Send();
    const auto datagram = receiver->Receive(1s, error);
    ASSERT_TRUE(datagram.has_value()) << error;
    EXPECT_EQ(std::string(datagram->begin(), datagram->end()), "targetpad");
    now = 13.0;
    sender.Send();
    EXPECT_FALSE(receiver->Receive(100ms, error).has_value());
    sender.Close();
    EXPECT_FALSE(sender.running());

    struct Case {
        const char* text;
        bool found;
        const char* name;
    };
    const Case cases[] = {{"target", true, ""}, {"targetX", true, "X"}, {"TARGET", false, ""}, {"targ", false, ""}};
    for (const Case& c : cases) {
        QorBroadcastInfo info{"stale"};
        EXPECT_EQ(QorBroadcastInfo::TryGetInfo(c.text, info), c.found) << c.text;
        EXPECT_EQ(info.name, c.name) << c.text;
    }
}

// Catches ports reported free while something listens there.
TEST(ConsoleTransportTest, NetUtilityPorts) {
    auto server = Listening();
    EXPECT_FALSE(QorNetUtility::IsPortAvailable(server->port()));
    EXPECT_FALSE(QorNetUtility::IsPortAvailable(0));
    EXPECT_GT(QorNetUtility::GetAvailablePort(), 0);
}

}  // namespace
}  // namespace qor
