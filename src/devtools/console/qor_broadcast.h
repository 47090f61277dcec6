#pragma once
// Announcing the device while nobody is connected: one UDP datagram "target" +
// the device's name every interval, and the tools' side of reading it.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qor::net {
class UdpSocket;
}

namespace qor {

struct QorNetSetting {
    static constexpr int ServerPort = 32123;
    static constexpr int BroadcastPort = 32123;
};

class BroadcastSender {
public:
    struct Setting {
        int port = QorNetSetting::BroadcastPort;
        std::string message;
        double interval = 2.0;  // seconds
        // The limited broadcast address; the console uses 127.0.0.1 on loopback.
        std::string address = "255.255.255.255";
    };
    // Seconds of engine time.
    using Clock = std::function<double()>;

    // `clock` null: the engine's real time since start-up.
    explicit BroadcastSender(Setting setting, Clock clock = nullptr);
    ~BroadcastSender();

    void Start();
    void Close();
    // Once per engine frame: one datagram when the interval has passed since the last.
    void Send();
    bool running() const { return started_ && running_; }

private:
    void Open();

    Setting setting_;
    Clock clock_;
    std::unique_ptr<net::UdpSocket> udp_;
    std::vector<std::uint8_t> bytes_;
    bool started_ = false;
    bool running_ = false;
    double lastSend_ = 0;
};

struct QorBroadcastInfo {
    static constexpr const char* Head = "target";
    std::string name;

    std::string ToString() const { return Head + name; }
    // True when `text` starts with "target" (ordinal); the name is the rest.
    static bool TryGetInfo(const std::string& text, QorBroadcastInfo& info);
};

// The development tools' network helpers; nothing on the device calls them.
struct QorNetUtility {
    // The IPv4 addresses of interfaces that are up and not loopback.
    static std::vector<std::string> GetValidIPAddress();
    static std::vector<std::string> FilterValidIPAddresses(std::vector<std::string> addresses);
    // A port the system chose for a UDP socket on loopback; 0 when none.
    static int GetAvailablePort();
    // False for 0 or below, and when something accepts a TCP connection on
    // loopback at `port` within 100 ms.
    static bool IsPortAvailable(int port);
};

}  // namespace qor
