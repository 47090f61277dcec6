/*
 * Forwards analytics calls to the SDK once per configured instance, and converts script tables
 * into the SDK's property form. Start creates and configures the SDK, then copies the device facts
 * into a process-wide cache; ThreadedPushToLua and the id getters read that cache and not the SDK.
 * The instance list is looked up in the settings at each call, so while no settings are loaded the
 * per-instance operations do nothing.
 */
#include "services/analytics/qor_analytics.h"

#include <ctime>
#include <optional>

#include "foundation/log/qor_logger.h"
#include "platform/app_bridge/app_bridge.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/base/process_state.h"
#include "platform/engine/core/host_loop.h"
#include "runtime/loop/qor_settings.h"
#include "script/qor_lua_manager.h"

namespace qor {

namespace {

struct Cache {
    std::string deviceId;
    std::string distinctId;
    // Empty until Start has run, which is how ThreadedPushToLua tells that there are no preset
    // facts yet.
    std::optional<analytics::PresetProperties> preset;
};

// A function-local static is built on first use, so callers do not depend on the order in which
// static objects are initialised.
Cache& Cached() {
    static Cache cache;
    return cache;
}

// The settings as loaded; none are loaded here.
const QorSettings* Settings() { return QorSettings::IsLoaded() ? QorSettings::instance() : nullptr; }

const std::vector<QorAnalyticsInstanceSettings>& Instances() {
    static const std::vector<QorAnalyticsInstanceSettings> none;
    const QorSettings* settings = Settings();
    return settings != nullptr ? settings->analytics.instances : none;
}

// Gives the zone's abbreviation in force now, such as "CET" or "CEST", not a region name. The text
// is returned as a copy, because tm_zone points to storage this function does not own.
std::string LocalTimeZone() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr || local.tm_zone == nullptr) return "UTC";
    return local.tm_zone;
}

template <class F>
void EachInstance(F&& call) {
    for (const QorAnalyticsInstanceSettings& instance : Instances()) call(instance.appId);
}

// Declared ahead because ToList and ToValue call each other for nested lists.
analytics::Value ToValue(const QorLuaObject& object, bool& keep);

analytics::List ToList(const QorLuaList& list) {
    analytics::List out;
    for (const QorLuaObject& item : list) {
        bool keep = true;
        analytics::Value value = ToValue(item, keep);
        // Dropped items leave no gap: a list of 1.0, a pointer and "a" becomes 1.0 and "a", so
        // later items move up.
        if (keep) out.push_back(std::move(value));
    }
    return out;
}

// Only ever sets keep to false, so the caller must set it to true before each call. It speaks for
// this object alone: a list whose items were all dropped is still kept, as an empty list.
analytics::Value ToValue(const QorLuaObject& object, bool& keep) {
    analytics::Value out;
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, QorLuaList>) {
                out.value = ToList(v);
            } else if constexpr (std::is_same_v<V, QorLuaDictionary>) {
                out.value = QorToAnalyticsProperties(v);
            } else if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, double> ||
                                 std::is_same_v<V, std::string>) {
                out.value = v;
            } else {
                keep = false;
            }
        },
        object.value);
    return out;
}

}  // namespace

analytics::Properties QorToAnalyticsProperties(const QorLuaDictionary& dictionary) {
    analytics::Properties out;
    for (const auto& [key, object] : dictionary) {
        bool keep = true;
        analytics::Value value = ToValue(object, keep);
        // A key whose value is none or a pointer is left out entirely, not sent with an empty
        // value.
        if (keep) out.emplace(key, std::move(value));
    }
    return out;
}

void QorAnalytics::Start() {
    // Settings must be loaded before the first call. Without them the SDK starts with no
    // instances, and since its object then exists, later calls return here and never add any.
    if (analytics::Sdk::ObjectExists()) return;
    analytics::Sdk::CreateObject();
    analytics::Sdk::EnableTracking(true);
    std::vector<analytics::InstanceConfig> configs;
    const std::string zone = LocalTimeZone();
    for (const QorAnalyticsInstanceSettings& instance : Instances()) {
        configs.push_back({instance.appId, instance.serverUrl, static_cast<analytics::Mode>(instance.mode), zone});
    }
    analytics::Sdk::Start(configs);
    EachInstance([](const std::string& appId) { analytics::Sdk::EnableAutoTrack(analytics::AllAutoTrack, appId); });
    const QorSettings* settings = Settings();
    analytics::Sdk::EnableLog(settings != nullptr && settings->analytics.enableLog);
    // SetAutoTrackProperties: two device facts on every crash report.
    const engine::HostLoop* loop = engine::HostLoop::instance();
    // Without a host loop the name comes from a default-constructed DeviceInfo.
    const std::string graphics =
        loop != nullptr ? loop->device().graphicsDeviceName : engine::DeviceInfo{}.graphicsDeviceName;
    // Built once, outside the loop, so the app is asked for the SoC name a single time however
    // many instances there are. An empty name is still sent.
    const analytics::Properties crash{{"graphics_device", {graphics}}, {"soc", {GetSocName()}}};
    EachInstance(
        [&](const std::string& appId) { analytics::Sdk::SetAutoTrackProperties(analytics::AppCrash, crash, appId); });
    // Read after Sdk::Start and kept as of this moment: a later Login or Logout does not refresh
    // the cached ids.
    Cache& cache = Cached();
    cache.deviceId = analytics::Sdk::GetDeviceId();
    cache.distinctId = analytics::Sdk::GetDistinctId();
    cache.preset = analytics::Sdk::GetPresetProperties();
}

void QorAnalytics::Track(const std::string& eventName, const analytics::Properties& properties) {
    EachInstance([&](const std::string& appId) { analytics::Sdk::Track(eventName, properties, appId); });
}

void QorAnalytics::TrackEvent(const std::string& eventName, const std::string& property, analytics::Value value) {
    const analytics::Properties properties{{property, std::move(value)}};
    Track(eventName, properties);
}

// TrackActivateEvent(3) sends the event "activate_register" with "step_population" set to 3.
void QorAnalytics::TrackActivateEvent(std::int32_t step) { TrackEvent("activate_register", "step_population", {step}); }

void QorAnalytics::Login(const std::string& accountId) {
    EachInstance([&](const std::string& appId) { analytics::Sdk::Login(accountId, appId); });
}

void QorAnalytics::Logout() {
    EachInstance([](const std::string& appId) { analytics::Sdk::Logout(appId); });
}

void QorAnalytics::SetSuperProperties(const analytics::Properties& properties) {
    EachInstance([&](const std::string& appId) { analytics::Sdk::SetSuperProperties(properties, appId); });
}

void QorAnalytics::ClearSuperProperties() {
    EachInstance([](const std::string& appId) { analytics::Sdk::ClearSuperProperties(appId); });
}

void QorAnalytics::TimeEvent(const std::string& eventName) {
    EachInstance([&](const std::string& appId) { analytics::Sdk::TimeEvent(eventName, appId); });
}

void QorAnalytics::UserSet(const analytics::Properties& properties) {
    EachInstance([&](const std::string& appId) { analytics::Sdk::UserSet(properties, appId); });
}

void QorAnalytics::UserSetOnce(const analytics::Properties& properties) {
    EachInstance([&](const std::string& appId) { analytics::Sdk::UserSetOnce(properties, appId); });
}

void QorAnalytics::UserAdd(const analytics::Properties& properties) {
    EachInstance([&](const std::string& appId) { analytics::Sdk::UserAdd(properties, appId); });
}

// Bypasses the instance list, so it reaches the SDK even when no settings are loaded.
void QorAnalytics::CalibrateTime(std::int64_t timestamp) { analytics::Sdk::CalibrateTime(timestamp); }

void QorAnalytics::ThreadedPushToLua(QorLuaManager& luaManager) {
    std::optional<QorLuaTable> table = luaManager.GetGlobalTable("QorAnalytics");
    if (!table) return;
    const Cache& cache = Cached();
    // The default stands in when Start has not run, so the fields below can be read without
    // testing for a preset each time. All seven fields are then written as empty strings, and the
    // scripts find strings, not nil.
    const analytics::PresetProperties preset = cache.preset.value_or(analytics::PresetProperties{});
    const std::string none;
    table->SetStringField("deviceId", cache.deviceId);
    table->SetStringField("distinctId", cache.distinctId);
    table->SetStringField("bundleId", cache.preset ? preset.bundleId : none);
    table->SetStringField("appVersion", cache.preset ? preset.appVersion : none);
    table->SetStringField("deviceModel", cache.preset ? preset.deviceModel : none);
    table->SetStringField("os", cache.preset ? preset.os : none);
    table->SetStringField("osVersion", cache.preset ? preset.osVersion : none);
    // Releases the registry reference now; the destructor then has nothing left to release.
    table->Dispose();
}

std::string QorAnalytics::GetSocName() {
    const std::unique_ptr<app_bridge::AppObject> plugin = app_bridge::AppObject::Create(kDeviceInformationClass);
    if (plugin == nullptr) {
        engine::LogError("Failed to create plugin instance");
        return {};
    }
    // A call that yields no value also gives "", but without the log line written when the object
    // cannot be created.
    return plugin->Call(kSocMethod).value_or("");
}

// The reference points into the cache, so its text changes with Start and Reset; copy it to keep a
// value across them.
const std::string& QorAnalytics::deviceId() { return Cached().deviceId; }
const std::string& QorAnalytics::distinctId() { return Cached().distinctId; }
// Clears just the cache. If the SDK object still exists, the next Start returns at its first check
// and the cache stays empty.
void QorAnalytics::Reset() { Cached() = Cache{}; }

namespace {

// Exists for its initialiser, which registers Reset during static initialisation, before any code
// here is called on purpose.
const int kProcessState = engine::ProcessState::Register(&QorAnalytics::Reset);

}  // namespace

}  // namespace qor
