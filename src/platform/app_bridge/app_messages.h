#pragma once
// Messages from the app's side to an engine object by name, as the host delivers
// them: a message sent during a host frame (or between two) waits for a later
// frame, then goes to the first active object of that name in the loaded scenes
// (oldest scene first), to each of its components that receive app messages, by
// method name. A message that finds no such object or method is dropped and
// logged to the engine log. Main thread only.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/host_loop.h"

namespace qor::app_bridge {

// A component (a behaviour) that takes app messages. Answers whether it has the method.
class AppMessageReceiver {
public:
    virtual ~AppMessageReceiver() = default;
    virtual bool ReceiveAppMessage(const std::string& method, const std::string& text) = 0;
};

class AppMessages final : public engine::FrameListener {
public:
    // Messages waiting beyond this are refused (logged), so a flood cannot grow
    // without end.
    static constexpr std::size_t kMaxPending = 1024;

    static void Send(std::string objectName, std::string method, std::string text);
    static std::size_t pendingCount();
    // Drops every waiting message (tests, the program's end).
    static void Reset();

    void FrameUpdate() override;

private:
    struct Message {
        std::string objectName;
        std::string method;
        std::string text;
        std::int64_t sentInFrame = 0;
    };
    static AppMessages& instance();

    std::vector<Message> pending_;
    std::vector<Message> due_;
};

}  // namespace qor::app_bridge
