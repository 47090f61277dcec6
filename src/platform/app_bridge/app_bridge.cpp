#include "platform/app_bridge/app_bridge.h"

#include <mutex>

#include "platform/engine/base/process_state.h"

namespace qor::app_bridge {

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, AppClass> classes;
    std::vector<BridgeCall> calls;
};

Registry& State() {
    static Registry registry;
    return registry;
}

std::optional<std::string> Answer(const std::string& className, const std::string& method,
                                  const std::vector<Argument>& arguments, bool isStatic) {
    AppClass::Method found;
    {
        Registry& r = State();
        const std::lock_guard lock(r.mutex);
        r.calls.push_back({className, method, arguments, isStatic});
        const auto c = r.classes.find(className);
        if (c == r.classes.end()) return std::nullopt;
        const auto m = c->second.methods.find(method);
        if (m == c->second.methods.end()) return std::nullopt;
        found = m->second;
    }
    // Outside the lock: a method may call the bridge again.
    return found ? found(arguments) : std::string();
}

}  // namespace

void AppBridge::RegisterClass(const std::string& name, AppClass appClass) {
    Registry& r = State();
    const std::lock_guard lock(r.mutex);
    r.classes[name] = std::move(appClass);
}

void AppBridge::UnregisterClass(const std::string& name) {
    Registry& r = State();
    const std::lock_guard lock(r.mutex);
    r.classes.erase(name);
}

bool AppBridge::HasClass(const std::string& name) {
    Registry& r = State();
    const std::lock_guard lock(r.mutex);
    return r.classes.contains(name);
}

std::optional<std::string> AppBridge::CallStatic(const std::string& className, const std::string& method,
                                                 const std::vector<Argument>& arguments) {
    return Answer(className, method, arguments, true);
}

std::vector<BridgeCall> AppBridge::calls() {
    Registry& r = State();
    const std::lock_guard lock(r.mutex);
    return r.calls;
}

void AppBridge::ClearCalls() {
    Registry& r = State();
    const std::lock_guard lock(r.mutex);
    r.calls.clear();
}

std::unique_ptr<AppObject> AppObject::Create(const std::string& className) {
    {
        Registry& r = State();
        const std::lock_guard lock(r.mutex);
        r.calls.push_back({className, "<init>", {}, false});
    }
    if (!AppBridge::HasClass(className)) return nullptr;
    return std::unique_ptr<AppObject>(new AppObject(className));
}

std::optional<std::string> AppObject::Call(const std::string& method, const std::vector<Argument>& arguments) const {
    return Answer(className_, method, arguments, false);
}

namespace {

const int kProcessState = engine::ProcessState::Register(&AppBridge::ClearCalls);

}  // namespace

}  // namespace qor::app_bridge
