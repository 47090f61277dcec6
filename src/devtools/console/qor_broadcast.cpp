#include "devtools/console/qor_broadcast.h"

#include "foundation/log/qor_logger.h"
#include "platform/engine/core/host_loop.h"
#include "platform/net/net_address.h"
#include "platform/net/tcp_socket.h"
#include "platform/net/udp_socket.h"

namespace qor {

namespace {

double EngineSeconds() {
    if (engine::HostLoop* loop = engine::HostLoop::instance()) return loop->time().realtimeSinceStartup();
    using namespace std::chrono;
    static const steady_clock::time_point start = steady_clock::now();
    return duration<double>(steady_clock::now() - start).count();
}

}  // namespace

BroadcastSender::BroadcastSender(Setting setting, Clock clock)
    : setting_(std::move(setting)), clock_(clock ? std::move(clock) : Clock(&EngineSeconds)) {}

BroadcastSender::~BroadcastSender() { Close(); }

void BroadcastSender::Open() {
    std::string error;
    udp_ = net::UdpSocket::Open(true, error);
    if (!udp_) QorLogger::Warning({"QOR", "Console"}, "The console cannot announce itself: {0}", error);
}

void BroadcastSender::Start() {
    if (started_) return;
    started_ = true;
    bytes_.assign(setting_.message.begin(), setting_.message.end());
    Open();
    running_ = true;
    lastSend_ = clock_();  // the first datagram leaves one interval after the start
}

void BroadcastSender::Send() {
    if (!running()) return;
    const double now = clock_();
    if (now - lastSend_ < setting_.interval) return;
    lastSend_ = now;
    std::string error;
    if (!udp_ || !udp_->SendTo(setting_.address, setting_.port, bytes_, error)) {
        udp_.reset();  // renewed; the datagram is not repeated
        Open();
    }
}

void BroadcastSender::Close() {
    if (!started_) return;
    started_ = false;
    udp_.reset();
    running_ = false;
}

bool QorBroadcastInfo::TryGetInfo(const std::string& text, QorBroadcastInfo& info) {
    const std::string head(Head);
    if (text.compare(0, head.size(), head) != 0 || text.size() < head.size()) {
        info.name.clear();
        return false;
    }
    info.name = text.substr(head.size());
    return true;
}

std::vector<std::string> QorNetUtility::GetValidIPAddress() {
    return FilterValidIPAddresses(net::LocalIPv4Addresses());
}

// Without a ping every address of an interface that is up counts.
std::vector<std::string> QorNetUtility::FilterValidIPAddresses(std::vector<std::string> addresses) { return addresses; }

int QorNetUtility::GetAvailablePort() {
    std::string error;
    const std::unique_ptr<net::UdpSocket> socket = net::UdpSocket::Bind("127.0.0.1", 0, error);
    return socket ? socket->port() : 0;
}

bool QorNetUtility::IsPortAvailable(int port) {
    if (port <= 0) return false;
    std::string error;
    return net::TcpSocket::Connect("127.0.0.1", port, std::chrono::milliseconds(100), error) == nullptr;
}

}  // namespace qor
