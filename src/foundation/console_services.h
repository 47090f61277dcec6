#pragma once
// What the foundation needs of the development console, which lives in a higher
// layer: the console installs its implementations when it starts and removes
// them when it stops.
#include <cstdint>
#include <memory>
#include <vector>

namespace qor {

// The console's server database as the log sender sees it.
class IQorConsoleDatabase {
public:
    virtual ~IQorConsoleDatabase() = default;
    // True while the server runs and has at least one connected client.
    virtual bool connected() const = 0;
    // Sends `data` as one Data frame carrying `first` and `second` to every
    // connected client, under the console's send lock. Raises "have not start"
    // when the server has not been started.
    virtual void Send(const std::vector<std::uint8_t>& data, int first, int second) = 0;
};

}  // namespace qor
