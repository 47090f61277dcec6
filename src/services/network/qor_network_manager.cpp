/*
 * Keeps the clients in the order they were made and passes an operation on an id to its client
 * through GetClient, which throws before anything changes when the id is unknown. A regained focus
 * starts the other path: device reachability first, then a HEAD request, and the result decides
 * between CheckConnection and ForceDisconnect on the clients. InitializeInstance and
 * DestroyInstance bracket a run, and the static functions work on the single instance between
 * them.
 */
#include "services/network/qor_network_manager.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>

#include "foundation/log/qor_logger.h"
#include "foundation/util/qor_exception.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/web/web_request.h"
#include "runtime/loop/qor_game_launcher.h"
#include "runtime/loop/qor_settings.h"
#include "runtime/loop/qor_unity_manager.h"

namespace qor {

QorNetworkManager* QorNetworkManager::instance = nullptr;

// Without a launcher or a play mode the answer is false, so the network counts as live.
bool QorNetworkReplaying() {
    const QorGameLauncher* launcher = QorGameLauncher::instance;
    const QorPlayMode* mode = launcher != nullptr ? launcher->playMode() : nullptr;
    return mode != nullptr && mode->replayMode();
}

QorNetworkManager::QorNetworkManager() = default;

QorNetworkManager::~QorNetworkManager() { DestroyAllClients(); }

// An earlier instance is destroyed first, so a repeated call leaves neither its clients nor its
// focus handler behind.
void QorNetworkManager::InitializeInstance() {
    DestroyInstance();
    auto* manager = new QorNetworkManager();
    if (const QorSettings* s = QorSettings::IsLoaded() ? QorSettings::instance() : nullptr) {
        manager->settings.additionalNetworkDelayInSeconds = s->additionalNetworkDelaySeconds.AsDouble();
    }
    if (QorUnityManager* driver = QorUnityManager::instance) {
        manager->focusSource_ = driver;
        // The handler looks the instance up when it runs instead of capturing the manager, so a
        // notification without an instance does nothing.
        manager->focusHandler_ = driver->AddApplicationFocusHandler([](bool focus) {
            if (instance != nullptr) instance->OnApplicationFocus(focus);
        });
    }
    instance = manager;
}

void QorNetworkManager::DestroyInstance() {
    QorNetworkManager* manager = instance;
    if (manager == nullptr) return;
    // A driver that is gone took its handlers with it.
    if (manager->focusSource_ != nullptr && QorUnityManager::instance == manager->focusSource_) {
        manager->focusSource_->RemoveApplicationFocusHandler(manager->focusHandler_);
    }
    // Cleared before the delete, so code that looks the instance up while the clients close finds
    // null and not a half-destroyed object.
    instance = nullptr;
    delete manager;
}

void QorNetworkManager::SetAdditionalNetworkDelay(double delaySec) {
    if (instance != nullptr) instance->settings.additionalNetworkDelayInSeconds = delaySec;
}

// A linear search; the result survives later growth of the vector, since clients are held by
// pointer and only the pairs move.
QorTcpClient* QorNetworkManager::Find(std::int32_t id) {
    for (auto& [clientId, client] : clients_) {
        if (clientId == id) return client.get();
    }
    return nullptr;
}

void QorNetworkManager::InitializeClient(std::int32_t id) {
    if (Find(id) != nullptr) throw QorException(logTags, "Client({0}) exists already", id);
    clients_.emplace_back(id, std::make_unique<QorTcpClient>(id, settings));
}

QorTcpClient& QorNetworkManager::GetClient(std::int32_t clientId) {
    QorTcpClient* client = Find(clientId);
    if (client == nullptr) throw QorException(logTags, "Client({0}) does not exist", clientId);
    return *client;
}

void QorNetworkManager::Connect(std::int32_t id, const std::string& hostname, int port) {
    GetClient(id).Connect(hostname, port);
}

void QorNetworkManager::Disconnect(std::int32_t clientId) { GetClient(clientId).Disconnect(); }

void QorNetworkManager::Send(std::int32_t clientId, std::uint32_t messageId, std::span<const std::uint8_t> data) {
    GetClient(clientId).Send(messageId, data);
}

// The client reference dangles once the entry is erased, so the disconnect comes first.
void QorNetworkManager::DestroyClient(std::int32_t id) {
    QorTcpClient& client = GetClient(id);
    if (client.currentState() != QorTcpClientState::Disconnected) client.Disconnect();
    std::erase_if(clients_, [id](const auto& entry) { return entry.first == id; });
}

void QorNetworkManager::DestroyAllClients() {
    for (auto& [id, client] : clients_) {
        if (client->currentState() != QorTcpClientState::Disconnected) client->Disconnect();
    }
    clients_.clear();
}

// A client with no due event still adds its entry, with an empty event list.
void QorNetworkManager::CollectNetworkFrame(QorNetworkFrame& frame) {
    for (auto& [id, client] : clients_) client->ProcessEvents(frame);
}

// Only the step from unfocused to focused starts a check: the notifications false, true, true
// cause one. As isFocusing starts true, an initial true causes none.
void QorNetworkManager::OnApplicationFocus(bool focus) {
    if (focus && !isFocusing) {
        QorLogger::Info(logTags, "OnApplicationFocus: Application resume");
        CheckNetworkConnection();
    }
    isFocusing = focus;
}

void QorNetworkManager::CheckNetworkConnection() {
    // A replay has no connections, and must not reach out for the check.
    if (QorNetworkReplaying()) return;
    if (CheckNetworkAvailability()) {
        CheckEachClientConnection();
    } else {
        ForceDisconnectEachClient();
    }
}

bool QorNetworkManager::CheckNetworkAvailability() {
    const engine::HostLoop* loop = engine::HostLoop::instance();
    // Without a host loop the device state is unknown, and the HEAD request alone decides.
    if (loop != nullptr && loop->device().internetReachability == engine::NetworkReachability::NotReachable) {
        QorLogger::Info(logTags, "CheckNetworkAvailability: Network not reachable");
        return false;
    }
    if (CheckNetwork()) {
        QorLogger::Info(logTags, "CheckNetworkAvailability: Success");
        return true;
    }
    QorLogger::Info(logTags, "CheckNetworkAvailability: CheckNetwork failed");
    return false;
}

bool QorNetworkManager::CheckNetwork() {
    // No address counts as a failed check, so CheckNetworkConnection then disconnects the clients.
    if (networkCheckAddress.empty()) {
        QorLogger::Info(logTags, "CheckNetwork failed: Address is null or empty");
        return false;
    }
    return IsEndpointReachable(networkCheckAddress, networkCheckTimeoutInSeconds);
}

// The caller waits until the request ends. The multiplication is done in 64 bits, so a large
// time-out cannot overflow: 1 gives 1000 ms, 0 or less gives 1 ms. Status 399 passes and 400
// fails; an exception is logged and counts as unreachable.
bool QorNetworkManager::IsEndpointReachable(const std::string& url, std::int32_t timeout) {
    try {
        const auto request = engine::WebRequest::Create(url, "HEAD");
        // A time-out of 0 would mean none; the check is always bounded.
        request->SetTimeout(std::chrono::milliseconds(std::max<std::int64_t>(std::int64_t{timeout} * 1000, 1)));
        request->Perform();
        return request->isDone() && request->result() != engine::WebRequest::Result::ConnectionError &&
               request->responseCode() < 400;
    } catch (const std::exception& e) {
        QorLogger::Info(logTags, "Endpoint({0}) not reachable: {1}", url, e.what());
        return false;
    }
}

void QorNetworkManager::CheckEachClientConnection() {
    for (auto& [id, client] : clients_) client->CheckConnection();
}

void QorNetworkManager::ForceDisconnectEachClient() {
    for (auto& [id, client] : clients_) client->ForceDisconnect();
}

namespace {

// Static storage keeps the span that NetworkConsoleCommands returns valid.
const QorConsoleCommand kCommands[] = {
    QorConsoleCommand::Of<&QorNetworkManager::SetAdditionalNetworkDelay>("SetAdditionalNetworkDelay", "", "delaySec"),
};

}  // namespace

std::span<const QorConsoleCommand> NetworkConsoleCommands() { return kCommands; }

}  // namespace qor
