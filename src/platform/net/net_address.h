#pragma once
// IPv4 address texts, the device's name and its own addresses.
#include <netinet/in.h>

#include <string>
#include <vector>

namespace qor::net {

// `address` (dotted IPv4) and `port` (0..65535) as a socket address; false with
// the reason in `error`.
bool ToSocketAddress(const std::string& address, int port, sockaddr_in& out, std::string& error);
// True for 127.0.0.0/8.
bool IsLoopbackAddress(const std::string& address);
// The host name, "localhost" when the system has none.
std::string DeviceName();
// The IPv4 addresses of the interfaces that are up and are not loopback, in the
// system's interface order.
std::vector<std::string> LocalIPv4Addresses();

}  // namespace qor::net
