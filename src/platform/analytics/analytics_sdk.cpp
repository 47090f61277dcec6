#include "platform/analytics/analytics_sdk.h"

#include "platform/engine/base/engine_log.h"
#include "platform/engine/base/process_state.h"

namespace qor::analytics {

namespace {

struct State {
    bool object = false;
    bool tracking = false;
    bool log = false;
    std::vector<InstanceConfig> instances;
    std::vector<Call> calls;
    std::string deviceId = "headless-device";
    PresetProperties preset;
};

State& S() {
    static State state;
    return state;
}

void Record(std::string operation, std::string appId, std::string text = {}, Properties properties = {},
            std::int64_t number = 0) {
    S().calls.push_back({std::move(operation), std::move(appId), std::move(text), std::move(properties), number});
}

// What the program reports, as the SDK's own log shows it when switched on.
void Report(std::string operation, std::string appId, std::string text = {}, Properties properties = {},
            std::int64_t number = 0) {
    if (S().log) {
        std::string line = "Analytics(" + appId + "): " + operation;
        if (!text.empty()) line += " '" + text + "'";
        if (!properties.empty()) line += " with " + std::to_string(properties.size()) + " properties";
        engine::Log(line);
    }
    Record(std::move(operation), std::move(appId), std::move(text), std::move(properties), number);
}

}  // namespace

bool Sdk::ObjectExists() { return S().object; }

void Sdk::CreateObject() {
    S().object = true;
    Record("CreateObject", {});
}

void Sdk::EnableTracking(bool enabled) {
    S().tracking = enabled;
    Record("EnableTracking", {}, {}, {}, enabled ? 1 : 0);
}

void Sdk::Start(const std::vector<InstanceConfig>& instances) {
    S().instances = instances;
    Record("Start", {}, {}, {}, static_cast<std::int64_t>(instances.size()));
}

void Sdk::EnableAutoTrack(int events, const std::string& appId) { Record("EnableAutoTrack", appId, {}, {}, events); }

void Sdk::EnableLog(bool enabled) {
    S().log = enabled;
    Record("EnableLog", {}, {}, {}, enabled ? 1 : 0);
}

void Sdk::SetAutoTrackProperties(int events, const Properties& properties, const std::string& appId) {
    Record("SetAutoTrackProperties", appId, {}, properties, events);
}

void Sdk::Track(const std::string& eventName, const Properties& properties, const std::string& appId) {
    Report("Track", appId, eventName, properties);
}

void Sdk::TimeEvent(const std::string& eventName, const std::string& appId) { Report("TimeEvent", appId, eventName); }
void Sdk::Login(const std::string& accountId, const std::string& appId) { Report("Login", appId, accountId); }
void Sdk::Logout(const std::string& appId) { Report("Logout", appId); }
void Sdk::SetSuperProperties(const Properties& properties, const std::string& appId) {
    Report("SetSuperProperties", appId, {}, properties);
}
void Sdk::ClearSuperProperties(const std::string& appId) { Report("ClearSuperProperties", appId); }
void Sdk::UserSet(const Properties& properties, const std::string& appId) { Report("UserSet", appId, {}, properties); }
void Sdk::UserSetOnce(const Properties& properties, const std::string& appId) {
    Report("UserSetOnce", appId, {}, properties);
}
void Sdk::UserAdd(const Properties& properties, const std::string& appId) { Report("UserAdd", appId, {}, properties); }
void Sdk::CalibrateTime(std::int64_t timestamp) { Record("CalibrateTime", {}, {}, {}, timestamp); }

std::string Sdk::GetDeviceId() { return S().deviceId; }

std::string Sdk::GetDistinctId() {
    const State& s = S();
    return s.instances.empty() ? std::string() : s.deviceId + "@" + s.instances.front().appId;
}

PresetProperties Sdk::GetPresetProperties() { return S().preset; }

void Sdk::SetDevice(std::string deviceId, PresetProperties preset) {
    S().deviceId = std::move(deviceId);
    S().preset = std::move(preset);
}

std::vector<Call> Sdk::calls() { return S().calls; }
std::vector<InstanceConfig> Sdk::instances() { return S().instances; }
bool Sdk::trackingEnabled() { return S().tracking; }
bool Sdk::logEnabled() { return S().log; }

void Sdk::Reset() { S() = State{}; }

namespace {

const int kProcessState = engine::ProcessState::Register(&Sdk::Reset);

}  // namespace

}  // namespace qor::analytics
