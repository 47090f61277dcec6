/*
 * Runs network commands from Lua tables against a real manager and loopback sockets, and checks
 * what arrives at the peer, in the log or in the collected frame. `Issue` turns the tables into
 * commands and runs them on the test's thread, so a connect has finished or failed when it
 * returns. The manager lives from `SetUp` to `TearDown`, and clients made by one `Issue` are still
 * there for the next.
 */
#include "services/network/qor_network_commands.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/base/engine_log.h"
#include "script/lua_fixture.h"
#include "services/network/qor_network_manager.h"
#include "services/network/tcp_test_server.h"

namespace qor {
namespace {

using namespace std::chrono_literals;
using Lua = QorLuaLib;

// The commands read from tables and run in order, errors logged as the queue logs them.
class NetworkCommandsTest : public testing::LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        QorNetworkManager::InitializeInstance();
    }
    void TearDown() override {
        QorNetworkManager::DestroyInstance();
        LuaTest::TearDown();
    }
    // Works in two passes: all tables become commands first, then the commands run in order. A
    // command must therefore keep what it needs from its table, which is popped before it runs.
    // The catch surrounds a single command, so one that throws does not stop those after it.
    void Issue(const std::vector<std::string>& tables) {
        const auto entries = QorNetworkCommands();
        std::vector<QorScriptCommand<>*> commands;
        for (const std::string& table : tables) {
            Push(table);
            Lua::lua_getfield(L, -1, "type");
            const std::string type = Lua::lua_tostring(L, -1).value_or("");
            Lua::lua_pop(L, 1);
            const auto entry = std::find_if(entries.begin(), entries.end(),
                                            [&](const QorScriptCommandCreatorEntry& e) { return e.luaName == type; });
            // An unknown type fails the test but is skipped, since the end iterator must not be
            // dereferenced.
            EXPECT_NE(entry, entries.end()) << type;
            if (entry != entries.end()) commands.push_back(entry->create()->ThreadedCreateCommand(L, nullptr));
            Lua::lua_pop(L, 1);
        }
        for (QorScriptCommand<>* command : commands) {
            try {
                command->Run(L);
            } catch (const std::exception& e) {
                QorLogScriptError(e);
            }
        }
    }
    QorNetworkManager& manager() { return *QorNetworkManager::instance; }
    engine::LogCapture log;
};

// Catches an unknown id stopping the commands after it, or an error that does not
// name the id.
TEST_F(NetworkCommandsTest, UnknownClientIsOneErrorAndTheNextRuns) {
    // Client 9 is never initialised, so its send fails; client 4 comes after it and makes the
    // final count 1.
    Issue({R"({type = "networkSend", clientId = 9, messageId = 1, data = "x"})",
           R"({type = "networkInitializeClient", clientId = 4})"});
    std::size_t errors = 0;
    for (const auto& e : log.Entries()) {
        if (e.severity == engine::LogSeverity::Error) {
            ++errors;
            EXPECT_NE(e.message.find("Client(9) does not exist"), std::string::npos) << e.message;
        }
    }
    EXPECT_EQ(errors, 1u);
    EXPECT_EQ(manager().clientCount(), 1u);
}

// Catches zero bytes cutting the payload, a number not sent as its text, and a
// missing payload refused.
TEST_F(NetworkCommandsTest, SendCarriesEveryByteOfTheString) {
    std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> got;
    // Raised after the frame is stored and polled by the test, which reads `got` itself only after
    // the server has stopped.
    std::atomic<int> count{0};
    test::TcpTestServer server([&](int fd) {
        while (auto frame = test::ReadFrame(fd)) {
            got.push_back(*frame);
            ++count;
        }
        return false;
    });
    const std::string port = std::to_string(server.port());
    Issue({R"({type = "networkInitializeClient", clientId = 1})",
           R"({type = "networkConnect", clientId = 1, hostname = "127.0.0.1", port = )" + port + "}"});
    QorNetworkFrame frame;
    manager().CollectNetworkFrame(frame);
    ASSERT_EQ(manager().GetClient(1).currentState(), QorTcpClientState::Connected);
    // The id is the largest 32-bit unsigned value, which a signed conversion would spoil. In the
    // raw string \0 stays two characters, and Lua turns it into a zero byte, giving a payload of
    // four bytes.
    Issue({R"({type = "networkSend", clientId = 1, messageId = 4294967295, data = "a\0b\0"})",
           R"({type = "networkSend", clientId = 1, messageId = 2, data = 12})",
           R"({type = "networkSend", clientId = 1, messageId = 3})",
           R"({type = "networkDestroyClient", clientId = 1})"});
    // Waits at least 5 s before giving up; the size check below then reports missing frames.
    for (int i = 0; i < 5000 && count.load() < 3; ++i) std::this_thread::sleep_for(1ms);
    server.Stop();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], std::make_pair(4294967295u, std::vector<std::uint8_t>{'a', 0, 'b', 0}));
    EXPECT_EQ(got[1], std::make_pair(2u, std::vector<std::uint8_t>{'1', '2'}));
    EXPECT_EQ(got[2], std::make_pair(3u, std::vector<std::uint8_t>{}));
    EXPECT_EQ(manager().clientCount(), 0u);
}

// Catches the set time-out not reaching the next connect: a peer that never
// answers holds the connect exactly as long as the scripts said.
TEST_F(NetworkCommandsTest, SetConfigBoundsAStalledConnect) {
    // A listener whose queue is full drops the handshakes that follow.
    test::TcpTestServer stalled(nullptr, 0);
    std::vector<int> fillers;
    for (int i = 0; i < 4; ++i) {
        // Non-blocking, so that filling the queue does not itself stall the test. The sockets stay
        // open to the end to keep the queue full.
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
        a.sin_port = htons(static_cast<std::uint16_t>(stalled.port()));
        ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        fillers.push_back(fd);
    }
    std::this_thread::sleep_for(50ms);
    // The 2.5 s has a fraction on purpose of the check: cut to 2 s, the connect would end before
    // the lower bound of 2.4 s.
    Issue({R"({type = "networkSetConfig", networkCheckAddress = "http://127.0.0.1/", networkCheckTimeoutInSeconds = 2,
               connectTimeoutSeconds = 2.5, sendTimeoutSeconds = 1})",
           R"({type = "networkInitializeClient", clientId = 1})"});
    EXPECT_EQ(manager().networkCheckAddress, "http://127.0.0.1/");
    EXPECT_EQ(manager().networkCheckTimeoutInSeconds, 2);
    EXPECT_EQ(manager().settings.sendTimeoutSeconds, 1.0);
    const auto start = std::chrono::steady_clock::now();
    Issue({R"({type = "networkConnect", clientId = 1, hostname = "127.0.0.1", port = )" +
           std::to_string(stalled.port()) + "}"});
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, 2400ms);
    // Leaves a second above the time-out for a slow machine.
    EXPECT_LT(waited, 3500ms);
    QorNetworkFrame frame;
    manager().CollectNetworkFrame(frame);
    ASSERT_EQ(frame.clients.size(), 1u);
    // The time-out must come back as a single event in the frame.
    ASSERT_EQ(frame.clients[0].events.size(), 1u);
    EXPECT_EQ(frame.clients[0].events[0].type, static_cast<std::uint8_t>(QorTcpClientEventType::ConnectFailed));
    for (int fd : fillers) ::close(fd);
}

}  // namespace
}  // namespace qor
