#pragma once
// A UDP socket: datagrams sent to an IPv4 address (the limited broadcast
// address too, when opened for broadcasting), or received on a bound port.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qor::net {

class UdpSocket {
public:
    // An unbound socket for sending; `broadcast` allows 255.255.255.255.
    static std::unique_ptr<UdpSocket> Open(bool broadcast, std::string& error);
    // A socket bound to `address`:`port` (0: one the system chooses) for receiving.
    static std::unique_ptr<UdpSocket> Bind(const std::string& address, int port, std::string& error);
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    bool SendTo(const std::string& address, int port, std::span<const std::uint8_t> bytes, std::string& error);
    // One datagram of at most 64 KiB arriving within `timeout`; none on time-out or failure.
    std::optional<std::vector<std::uint8_t>> Receive(std::chrono::milliseconds timeout, std::string& error);
    int port() const;

private:
    explicit UdpSocket(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace qor::net
