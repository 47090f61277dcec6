#pragma once
// The analytics SDK as the program uses it: several instances, each reporting to
// one analytics project by app id. Headless it sends nothing: every call is
// recorded with a copy of its properties, so what the program tracked can be read
// back; with its logging on, each call that reports something also goes to the
// engine log. The SDK's object lives for the process, as the SDK keeps its engine
// object across scenes. Main thread only.
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace qor::analytics {

struct Value;
using List = std::vector<Value>;
using Properties = std::map<std::string, Value>;
struct Value {
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string, List, Properties> value;
    friend bool operator==(const Value&, const Value&) = default;
};

// The reporting mode of an instance.
enum class Mode : int { Normal = 0, Debug = 1, DebugOnly = 2 };

struct InstanceConfig {
    std::string appId;
    std::string serverUrl;
    Mode mode = Mode::Normal;
    std::string timeZone;
    friend bool operator==(const InstanceConfig&, const InstanceConfig&) = default;
};

// The SDK's automatic events, as bits.
enum AutoTrackEvent : int { AppStart = 1, AppEnd = 2, AppCrash = 16, AppInstall = 32, AllAutoTrack = 51 };

// The device facts the SDK gathers itself.
struct PresetProperties {
    std::string bundleId = "com.headless.app";
    std::string appVersion = "0.0.0";
    std::string deviceModel = "Headless";
    std::string os = "Headless";
    std::string osVersion = "0";
};

// One call: its operation name ("Track", "Login", ...), the app id it went to
// (empty for calls on the whole SDK), and its arguments.
struct Call {
    std::string operation;
    std::string appId;
    std::string text;
    Properties properties;
    std::int64_t number = 0;
    friend bool operator==(const Call&, const Call&) = default;
};

class Sdk {
public:
    // The SDK's object: made once, then found by every later start.
    static bool ObjectExists();
    static void CreateObject();

    static void EnableTracking(bool enabled);
    static void Start(const std::vector<InstanceConfig>& instances);
    static void EnableAutoTrack(int events, const std::string& appId);
    static void EnableLog(bool enabled);
    static void SetAutoTrackProperties(int events, const Properties& properties, const std::string& appId);

    static void Track(const std::string& eventName, const Properties& properties, const std::string& appId);
    static void TimeEvent(const std::string& eventName, const std::string& appId);
    static void Login(const std::string& accountId, const std::string& appId);
    static void Logout(const std::string& appId);
    static void SetSuperProperties(const Properties& properties, const std::string& appId);
    static void ClearSuperProperties(const std::string& appId);
    static void UserSet(const Properties& properties, const std::string& appId);
    static void UserSetOnce(const Properties& properties, const std::string& appId);
    static void UserAdd(const Properties& properties, const std::string& appId);
    static void CalibrateTime(std::int64_t timestamp);

    static std::string GetDeviceId();
    // Of the default (first) instance.
    static std::string GetDistinctId();
    static PresetProperties GetPresetProperties();

    // The headless device's facts, settable by the program or a test.
    static void SetDevice(std::string deviceId, PresetProperties preset);

    // Every call since the last reset, in order; the instances of the last Start.
    static std::vector<Call> calls();
    static std::vector<InstanceConfig> instances();
    static bool trackingEnabled();
    static bool logEnabled();
    // Forgets the object, the instances and the calls (a new process).
    static void Reset();
};

}  // namespace qor::analytics
