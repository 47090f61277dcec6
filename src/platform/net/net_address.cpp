/*
 * Converts between IPv4 texts and socket structures, and asks the system for the host name and
 * interface addresses. The functions share no state.
 */
#include "platform/net/net_address.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include <climits>
#include <cstdint>

namespace qor::net {

bool ToSocketAddress(const std::string& address, int port, sockaddr_in& out, std::string& error) {
    // Checked before the cast to 16 bits, which would silently turn 70000 into 4464. Port 0
    // passes.
    if (port < 0 || port > 65535) {
        error = "port " + std::to_string(port) + " is out of range";
        return false;
    }
    out = sockaddr_in{};
    out.sin_family = AF_INET;
    out.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::inet_pton(AF_INET, address.c_str(), &out.sin_addr) != 1) {
        error = "'" + address + "' is not an IPv4 address";
        return false;
    }
    return true;
}

bool IsLoopbackAddress(const std::string& address) {
    in_addr value{};
    // Text that is not a dotted IPv4 address, including a name such as "localhost", gives false.
    if (::inet_pton(AF_INET, address.c_str(), &value) != 1) return false;
    // The first byte in network order.
    return reinterpret_cast<const unsigned char*>(&value)[0] == 127;
}

std::string DeviceName() {
    char name[HOST_NAME_MAX + 1] = {};
    // The last byte is held back and stays zero, because a truncated name may come without a
    // terminator.
    if (::gethostname(name, sizeof name - 1) != 0 || name[0] == 0) return "localhost";
    return name;
}

std::vector<std::string> LocalIPv4Addresses() {
    std::vector<std::string> found;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return found;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        // An interface entry may carry no address at all, so the null test must come before the
        // family is read.
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET) continue;
        if ((entry->ifa_flags & IFF_UP) == 0 || (entry->ifa_flags & IFF_LOOPBACK) != 0) continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* in = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
        // The text is copied into the result, which therefore stays valid after the list is freed.
        if (::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text) != nullptr) found.emplace_back(text);
    }
    ::freeifaddrs(list);
    return found;
}

}  // namespace qor::net
