/*
 * Checks the two relays that carry a page of text: one hands it over inside the process, the other
 * sends it as a packet to a connected console. Each relay reports through a static callback slot,
 * which a small guard fills and clears. The second test plays both ends of a loopback connection,
 * then feeds the received bytes to the receiving half by hand.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "devtools/console/qor_console_tracker.h"
#include "devtools/viewer/orvisk_relay.h"
#include "foundation/util/qor_service.h"
#include "platform/engine/base/engine_log.h"

namespace qor {
namespace {

using namespace std::chrono_literals;

// Sets a relay's callback for the test's life.
struct Listening {
    explicit Listening(std::function<void(const std::string&)>& slot) : slot_(slot) {
        slot_ = [this](const std::string& page) { pages.push_back(page); };
    }
    // The callback holds this object's address, so the slot must be emptied here; a later page
    // would otherwise be pushed into a dead vector.
    ~Listening() { slot_ = nullptr; }
    std::function<void(const std::string&)>& slot_;
    std::vector<std::string> pages;
};

// Catches a page sent or warned about without a console, and a page lost by the
// in-process relay.
TEST(OrviskRelayTest, WithoutAConsoleOnlyTheInProcessRelay) {
    Listening inProcess(OrviskCommandRelay::OnCommandDoRun);
    engine::LogCapture log;
    ScriptCommand_Orvisk* command = QorScriptCommandManager::CreateCommand<ScriptCommand_Orvisk>();
    command->page = "{\"page\":1}";
    command->Run(nullptr);
    EXPECT_EQ(inProcess.pages, (std::vector<std::string>{"{\"page\":1}"}));
    EXPECT_EQ(log.Entries().size(), 0u) << "no warning without a console";
}

// Catches a page that does not reach the connected machine as one 207 frame.
TEST(OrviskRelayTest, APageReachesTheConnectedMachine) {
    QorConsoleSettings settings;
    // Port 0 lets the system pick a free one, so the client takes its port from the tracker after
    // Start.
    settings.port = 0;
    QorConsoleTracker tracker(std::move(settings));
    QorService<IQorConsole>::Scope installed(&tracker);
    tracker.Start();
    Client client(ClientSetting{"127.0.0.1", tracker.port(), {}});
    client.Start();
    QorTcpClientDatabase remote(client);
    // One two-second limit covers both the connecting and the wait for the packet.
    const auto until = std::chrono::steady_clock::now() + 2s;
    while (!tracker.connected() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(1ms);
        tracker.Update();
    }
    ASSERT_TRUE(tracker.connected());
    OrviskPacketRelay::SendCommand("页 page");
    std::vector<std::uint8_t> bytes;
    while (!remote.CheckOut(OrviskPacket::TypeId, bytes) && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(1ms);
    }
    Listening viewer(OrviskPacketRelay::OnCommandDoRun);
    OrviskPacketRelay::DoCommand(bytes);
    EXPECT_EQ(viewer.pages, (std::vector<std::string>{"页 page"}));
    OrviskPacket empty;
    empty.FromBytes({});
    EXPECT_EQ(empty.text, "");
}

}  // namespace
}  // namespace qor
