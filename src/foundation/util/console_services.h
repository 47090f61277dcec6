#pragma once
// What the foundation needs of the development console, which lives in a higher
// layer: the console installs its implementations when it starts and removes
// them when it stops.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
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

// A remote console command: a static function offered under its own name. Each
// layer lists its commands in a table; the console registers the tables it is given.
// A command has one of two forms: `invoke`, or `invokeWithText`, which takes the
// text typed after the name and answers with text (empty when it has nothing to say).
struct QorConsoleCommand {
    std::string_view name;
    std::string_view help;  // empty when the command has none
    void (*invoke)() = nullptr;
    std::string (*invokeWithText)(const std::string& argument) = nullptr;
};

}  // namespace qor
