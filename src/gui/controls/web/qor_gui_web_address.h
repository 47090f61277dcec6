#pragma once
// What the web controls accept of an address: http and https only.
#include <string>

namespace qor {

// "http://" or "https://" in any case, followed by a host.
bool QorIsWebAddress(const std::string& url);
// "scheme://host[:port]" in lower case; empty for an address that is no web address.
std::string QorWebOrigin(const std::string& url);

}  // namespace qor
