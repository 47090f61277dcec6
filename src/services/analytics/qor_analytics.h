#pragma once
// QorAnalytics: the program's one entry to the analytics SDK, which may report to
// several analytics projects at once. Every operation goes to every instance of
// the framework settings' analytics list, in list order, each with its own copy
// of the properties taken at the call. Main thread only.
#include <cstdint>
#include <string>

#include "platform/analytics/analytics_sdk.h"
#include "runtime/loop/qor_driver_services.h"
#include "script/qor_lua_value.h"

namespace qor {

class QorAnalytics {
public:
    // The app's class that reports the SoC name, and its method.
    static constexpr const char* kDeviceInformationClass = "com.brannoc.deviceinformation.DeviceInformation";
    static constexpr const char* kSocMethod = "getSocInfo";

    // Starts the SDK once per process; a later call finds its object and returns.
    static void Start();
    static void Track(const std::string& eventName, const analytics::Properties& properties);
    // Tracks the event with exactly the one property.
    static void TrackEvent(const std::string& eventName, const std::string& property, analytics::Value value);
    static void TrackActivateEvent(std::int32_t step);
    static void Login(const std::string& accountId);
    static void Logout();
    static void SetSuperProperties(const analytics::Properties& properties);
    static void ClearSuperProperties();
    static void TimeEvent(const std::string& eventName);
    static void UserSet(const analytics::Properties& properties);
    static void UserSetOnce(const analytics::Properties& properties);
    static void UserAdd(const analytics::Properties& properties);
    // Once for the SDK, not per instance.
    static void CalibrateTime(std::int64_t timestamp);
    // The device facts into the scripts' global table "QorAnalytics"; a global
    // that is not a table is logged and nothing is written.
    static void ThreadedPushToLua(QorLuaManager& luaManager);
    // The device's SoC name, or "" (logged) when the app cannot report it.
    static std::string GetSocName();

    // The facts cached by Start.
    static const std::string& deviceId();
    static const std::string& distinctId();
    // Forgets what Start cached (with the SDK's Reset: a new process).
    static void Reset();
};

// A script table's properties in the SDK's form: numbers become doubles, arrays
// lists, other tables nested properties; light user data is left out.
analytics::Properties QorToAnalyticsProperties(const QorLuaDictionary& dictionary);

class QorAnalyticsService final : public IQorAnalytics {
public:
    void Start() override { QorAnalytics::Start(); }
    void ThreadedPushToLua(QorLuaManager& luaManager) override { QorAnalytics::ThreadedPushToLua(luaManager); }
};

}  // namespace qor
