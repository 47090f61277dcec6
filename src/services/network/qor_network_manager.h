#pragma once
// QorNetworkManager: the one owner of the game-server clients of a play mode, by
// the client ids the scripts choose. Once per live step it collects every
// client's due events into the step's network frame; when the application
// regains focus it checks that the network is usable, then has every connection
// check itself or drops them all. While a replay plays nothing here runs: the
// commands do nothing and the recorded frames stand for the network.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "foundation/util/console_services.h"
#include "runtime/loop/qor_frame_info.h"
#include "services/network/qor_tcp_client.h"

namespace qor {

class QorUnityManager;

class QorNetworkManager final : public QorNetworkCollector {
public:
    // From the play mode's start to its stop; null otherwise.
    static QorNetworkManager* instance;

    // Made with the framework settings' extra network delay and subscribed to the
    // driver's focus notification.
    static void InitializeInstance();
    // Unsubscribes, destroys every client and clears the instance.
    static void DestroyInstance();
    // The console command: the extra delay of every client event from now on.
    static void SetAdditionalNetworkDelay(double delaySec);

    QorNetworkManager();
    ~QorNetworkManager() override;
    QorNetworkManager(const QorNetworkManager&) = delete;
    QorNetworkManager& operator=(const QorNetworkManager&) = delete;

    std::vector<std::string> logTags{"Qor", "Network Manager"};
    // The time-outs, the extra delay and the bounds every client reads.
    QorNetworkSettings settings;
    std::string networkCheckAddress;
    std::int32_t networkCheckTimeoutInSeconds = 1;
    bool isFocusing = true;

    // An id in use raises an error naming it; so does every operation below on an
    // id that has no client. Nothing changes then.
    void InitializeClient(std::int32_t id);
    // Valid until the client is destroyed.
    QorTcpClient& GetClient(std::int32_t clientId);
    void Connect(std::int32_t id, const std::string& hostname, int port);
    void Disconnect(std::int32_t clientId);
    void Send(std::int32_t clientId, std::uint32_t messageId, std::span<const std::uint8_t> data);
    void DestroyClient(std::int32_t id);
    void DestroyAllClients();
    std::size_t clientCount() const { return clients_.size(); }

    // Every client's ProcessEvents, in the order the clients were made.
    void CollectNetworkFrame(QorNetworkFrame& frame) override;

    void OnApplicationFocus(bool focus);
    void CheckNetworkConnection();
    bool CheckNetworkAvailability();
    bool CheckNetwork();
    // A HEAD request of an http or https address, waited for up to `timeout`
    // seconds; true when it completed with a status below 400.
    bool IsEndpointReachable(const std::string& url, std::int32_t timeout);
    void CheckEachClientConnection();
    void ForceDisconnectEachClient();

private:
    QorTcpClient* Find(std::int32_t id);

    std::vector<std::pair<std::int32_t, std::unique_ptr<QorTcpClient>>> clients_;
    QorUnityManager* focusSource_ = nullptr;
    int focusHandler_ = 0;
};

// Whether the running play mode replays a recorded run.
bool QorNetworkReplaying();

// The console commands of the network: "SetAdditionalNetworkDelay". Valid for the
// whole program.
std::span<const QorConsoleCommand> NetworkConsoleCommands();

}  // namespace qor
