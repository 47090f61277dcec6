/*
 * Drives a network manager against loopback TCP and HTTP servers and checks what it hands over per
 * step, what it logs and what it throws. Socket work finishes at its own pace, so tests that need
 * events poll through one helper that merges successive frames until enough have arrived. Frames
 * are then compared as replay bytes, as a Lua table or by event type. The focus tests feed gain
 * and loss in sequence, since a check depends on what came before. Only the console test uses the
 * shared instance, which it creates first and destroys last.
 */
#include "services/network/qor_network_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "foundation/stream/binary_stream.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/host_loop.h"
#include "script/qor_lua_manager.h"
#include "services/network/tcp_test_server.h"
#include "testsupport/loopback_server.h"

namespace qor {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

// Collects until the frame holds `events` events in all (or 10 s pass).
QorNetworkFrame Collect(QorNetworkManager& manager, std::size_t events) {
    QorNetworkFrame all;
    const auto end = std::chrono::steady_clock::now() + 10s;
    std::size_t seen = 0;
    while (std::chrono::steady_clock::now() < end) {
        QorNetworkFrame frame;
        manager.CollectNetworkFrame(frame);
        // The first frame is taken whole, which fixes the client list that later frames are merged
        // into.
        if (all.clients.empty()) {
            all = frame;
        } else {
            // Merging goes by position, not id, so no client may be created or destroyed while
            // this runs; a longer later frame would index past the end of `all.clients`.
            for (std::size_t i = 0; i < frame.clients.size(); ++i) {
                for (auto& e : frame.clients[i].events) all.clients[i].events.push_back(e);
            }
        }
        for (const auto& c : frame.clients) seen += c.events.size();
        // Tested only after merging, so surplus events in the same frame are kept and the result
        // can hold more than asked. On a time-out it holds fewer, so callers assert the counts
        // themselves.
        if (seen >= events) break;
        std::this_thread::sleep_for(1ms);
    }
    return all;
}

Bytes ReplayBytes(const QorNetworkFrame& frame) {
    BinaryWriter writer;
    frame.Write(writer);
    return writer.Buffer();
}

// Catches clients listed in id order instead of creation order, a client left out
// of a quiet step, and a message stored otherwise than the replay form says.
TEST(QorNetworkManagerTest, FrameInBothForms) {
    QorNetworkManager manager;
    manager.InitializeClient(7);
    manager.InitializeClient(3);
    QorNetworkFrame quiet;
    manager.CollectNetworkFrame(quiet);
    // Little-endian 32-bit values: 2 clients, then id 7 with 0 events, then id 3 with 0 events.
    EXPECT_EQ(ReplayBytes(quiet), (Bytes{2, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0}));

    test::TcpTestServer server([](int fd) {
        test::SendBytes(fd, test::Frame(1001, {0x01, 0x00, 0xFF}));
        // Blocks until the client goes away, so the connection stays open and no Disconnect event
        // joins the two awaited below.
        test::ReadFrame(fd);
        return false;
    });
    manager.Connect(3, "127.0.0.1", server.port());
    const QorNetworkFrame frame = Collect(manager, 2);
    ASSERT_EQ(frame.clients.size(), 2u);
    ASSERT_EQ(frame.clients[1].events.size(), 2u);
    QorNetworkFrame one;
    // Keeps just the received message, the second event after Connect; client 3 sits at index 1
    // because it was created second.
    one.clients.push_back({3, {frame.clients[1].events[1]}});
    // One client, id 3, one event: type 2, message id 0xE9 + 3 * 256 = 1001, payload length 3,
    // then the payload with its zero byte intact. The id crosses the socket big-endian but is
    // stored little-endian here.
    EXPECT_EQ(ReplayBytes(one),
              (Bytes{1, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 0x02, 0xE9, 0x03, 0, 0, 0x03, 0, 0, 0, 0x01, 0x00, 0xFF}));

    QorLuaFileLoader loader;
    QorLuaManager lua(loader, QorLuaDebugMode::None);
    QorLuaTable table = one.Convert(lua);
    lua.SetGlobalTable("network", table);
    table.Dispose();
    // The table is keyed by client id, while its events count from 1. The doubled backslashes
    // leave Lua's decimal escapes, so the string compared is the bytes 1, 0, 255.
    EXPECT_TRUE(
        lua.DoString("local e = network[3].events[1]\n"
                     "assert(e.type == 2 and e.messageId == 1001 and e.data == '\\1\\0\\255')"));
    lua.Dispose();
    manager.DestroyAllClients();
    EXPECT_EQ(manager.clientCount(), 0u);
}

// Catches an id in use taken twice, or an unknown id creating a client.
TEST(QorNetworkManagerTest, UnknownAndRepeatedIdsRaiseNamingThem) {
    QorNetworkManager manager;
    manager.InitializeClient(5);
    // Turns the outcome into text, so a call that fails to throw shows up as a mismatch with "no
    // error". Both returns build a std::string because the lambda's deduced return type must be
    // the same in each.
    const auto message = [&](auto call) {
        try {
            call();
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { manager.InitializeClient(5); }), "Client(5) exists already");
    EXPECT_EQ(message([&] { manager.Connect(6, "127.0.0.1", 1); }), "Client(6) does not exist");
    EXPECT_EQ(message([&] { manager.DestroyClient(6); }), "Client(6) does not exist");
    EXPECT_EQ(manager.clientCount(), 1u);
}

// Catches a check run on a first focus, on every gain, or never.
TEST(QorNetworkManagerTest, OnlyRegainingFocusChecks) {
    // Each focus sequence is paired with the checks it should start. In {true, false, true, true}
    // the first gain has no loss before it and the last repeats a gain, which leaves 1.
    const std::vector<std::pair<std::vector<bool>, std::size_t>> cases = {
        {{true}, 0}, {{false, true}, 1}, {{true, false, true, true}, 1}, {{false, false, true, false, true}, 2}};
    for (const auto& [sequence, checks] : cases) {
        engine::LogCapture log;
        QorNetworkManager manager;
        for (bool focus : sequence) manager.OnApplicationFocus(focus);
        // Both spellings are added up, so the line counts with or without the prefix.
        EXPECT_EQ(log.Count(engine::LogSeverity::Info, "<Qor,Network Manager>OnApplicationFocus: Application resume") +
                      log.Count(engine::LogSeverity::Info, "OnApplicationFocus: Application resume"),
                  checks);
        EXPECT_EQ(manager.isFocusing, sequence.back());
    }
}

// Catches an unusable network left connected, a usable one dropped, and a
// stalled check that waits past its time-out.
TEST(QorNetworkManagerTest, FocusCheckKeepsOrDropsTheConnections) {
    test::LoopbackServer http;
    http.Serve("/ok", std::string("up"));
    // Answers after 2000 ms, beyond the 1800 ms allowed below, so the stalled case passes only if
    // the check gives up before the reply.
    http.Serve("/slow", std::string("late"), 2000ms);
    struct Case {
        const char* name;
        std::string address;
        bool usable;
        const char* line;
    };
    const Case cases[] = {
        {"empty", "", false, "CheckNetwork failed: Address is null or empty"},
        {"200", http.url("/ok"), true, "CheckNetworkAvailability: Success"},
        {"404", http.url("/missing"), false, "CheckNetworkAvailability: CheckNetwork failed"},
        {"stall", http.url("/slow"), false, "CheckNetworkAvailability: CheckNetwork failed"},
        {"not http", "file:///etc/hostname", false, "CheckNetworkAvailability: CheckNetwork failed"},
    };
    // Reads until the peer leaves and never hangs up first, so a Disconnect event seen below comes
    // from the check and not from the server.
    test::TcpTestServer server([](int fd) {
        while (test::ReadFrame(fd)) {
        }
        return false;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        QorNetworkManager manager;
        manager.networkCheckAddress = c.address;
        manager.InitializeClient(1);
        manager.InitializeClient(2);  // never connected
        manager.Connect(1, "127.0.0.1", server.port());
        // Takes the Connect event out before the focus changes. The client is then connected
        // rather than still connecting, and the next collection holds only the outcome of the
        // check.
        Collect(manager, 1);
        const auto start = std::chrono::steady_clock::now();
        // The loss has to come first, as a gain without one starts no check.
        manager.OnApplicationFocus(false);
        manager.OnApplicationFocus(true);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1800ms);
        EXPECT_GE(log.Count(engine::LogSeverity::Info, std::string("<Qor,Network Manager>") + c.line) +
                      log.Count(engine::LogSeverity::Info, c.line),
                  1u);
        const QorNetworkFrame frame = Collect(manager, 1);
        ASSERT_EQ(frame.clients.size(), 2u);
        ASSERT_EQ(frame.clients[0].events.size(), 1u);
        EXPECT_EQ(frame.clients[0].events[0].type,
                  static_cast<std::uint8_t>(c.usable ? QorTcpClientEventType::CheckConnection
                                                     : QorTcpClientEventType::Disconnect));
        EXPECT_TRUE(frame.clients[1].events.empty());
    }
    // One request for the single 404 case: a failed check is not retried.
    EXPECT_EQ(http.count("/missing"), 1);
}

// Catches the device's own report of no network ignored.
TEST(QorNetworkManagerTest, UnreachableDeviceDropsWithoutARequest) {
    engine::ManualClock clock;
    engine::HostLoop loop(clock);
    loop.device().internetReachability = engine::NetworkReachability::NotReachable;
    test::LoopbackServer http;
    // The address would answer, so a false result with no request counted comes from the device's
    // reachability alone.
    http.Serve("/ok", std::string("up"));
    engine::LogCapture log;
    QorNetworkManager manager;
    manager.networkCheckAddress = http.url("/ok");
    EXPECT_FALSE(manager.CheckNetworkAvailability());
    EXPECT_EQ(http.count("/ok"), 0);
    EXPECT_EQ(
        log.Count(engine::LogSeverity::Info, "<Qor,Network Manager>CheckNetworkAvailability: Network not reachable") +
            log.Count(engine::LogSeverity::Info, "CheckNetworkAvailability: Network not reachable"),
        1u);
}

// Catches the console command missing or not reaching the running manager.
TEST(QorNetworkManagerTest, ConsoleSetsTheDelay) {
    QorNetworkManager::InitializeInstance();
    const auto commands = NetworkConsoleCommands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].name, "SetAdditionalNetworkDelay");
    EXPECT_EQ(commands[0].Invoke({"1.5"}), std::nullopt);
    EXPECT_EQ(QorNetworkManager::instance->settings.additionalNetworkDelayInSeconds.load(), 1.5);
    EXPECT_THROW(commands[0].Invoke({"soon"}), std::invalid_argument);
    // Text that is not a number throws and leaves the earlier delay in place.
    EXPECT_EQ(QorNetworkManager::instance->settings.additionalNetworkDelayInSeconds.load(), 1.5);
    // The instance is static and would outlive this test, carrying its 1.5 s delay along.
    QorNetworkManager::DestroyInstance();
    EXPECT_EQ(QorNetworkManager::instance, nullptr);
}

}  // namespace
}  // namespace qor
