#include "platform/app_bridge/app_messages.h"

#include <exception>

#include "platform/engine/base/engine_log.h"
#include "platform/engine/base/process_state.h"
#include "platform/engine/core/scene.h"

namespace qor::app_bridge {

namespace {

std::int64_t CurrentFrame() {
    const engine::HostLoop* loop = engine::HostLoop::instance();
    return loop != nullptr ? loop->time().frameCount() : 0;
}

engine::GameObject* FindObject(const std::string& name) {
    for (engine::Scene* scene : engine::Scene::loaded()) {
        if (engine::Handle<engine::GameObject> found = scene->Find(name)) return found.get();
    }
    return nullptr;
}

}  // namespace

AppMessages& AppMessages::instance() {
    static AppMessages messages;
    return messages;
}

void AppMessages::Send(std::string objectName, std::string method, std::string text) {
    AppMessages& self = instance();
    if (self.pending_.size() >= kMaxPending) {
        engine::LogError("AppMessages: too many waiting messages; '" + method + "' to '" + objectName +
                         "' is dropped.");
        return;
    }
    self.pending_.push_back({std::move(objectName), std::move(method), std::move(text), CurrentFrame()});
    // Adding is idempotent; a loop made after the last message joins here.
    if (engine::HostLoop* loop = engine::HostLoop::instance()) loop->AddListener(&self);
}

std::size_t AppMessages::pendingCount() { return instance().pending_.size(); }

void AppMessages::Reset() {
    instance().pending_.clear();
    instance().due_.clear();
}

void AppMessages::FrameUpdate() {
    const std::int64_t frame = CurrentFrame();
    due_.clear();
    std::erase_if(pending_, [&](Message& m) {
        if (m.sentInFrame >= frame) return false;
        due_.push_back(std::move(m));
        return true;
    });
    // By index: a receiver may send again, which only touches pending_.
    for (std::size_t i = 0; i < due_.size(); ++i) {
        const Message& m = due_[i];
        engine::GameObject* object = FindObject(m.objectName);
        bool received = false;
        if (object != nullptr) {
            object->ForEachComponent<AppMessageReceiver>([&](AppMessageReceiver& receiver, const auto&) {
                try {
                    received = receiver.ReceiveAppMessage(m.method, m.text) || received;
                } catch (const std::exception& e) {
                    received = true;
                    engine::LogError("AppMessages: '" + m.method + "' to '" + m.objectName + "' failed: " + e.what());
                }
            });
        }
        if (!received) engine::LogError("AppMessages: no receiver of '" + m.method + "' on '" + m.objectName + "'.");
    }
    due_.clear();
}

namespace {

const int kProcessState = engine::ProcessState::Register(&AppMessages::Reset);

}  // namespace

}  // namespace qor::app_bridge
