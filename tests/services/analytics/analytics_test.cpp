/*
 * Drives the analytics service against an SDK that records its calls, then checks which operations
 * arrived, for which app id and with what values. The fixture configures two instances, so an
 * operation meant for each instance appears twice in the record, the first instance ahead of the
 * second. Script commands are built from Lua tables through the service's own command entries and
 * then run. The tests index into the recorded calls, so a change in the number or order of calls
 * moves the positions they check.
 */
#include "services/analytics/qor_analytics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app_bridge/app_bridge.h"
#include "platform/engine/base/engine_log.h"
#include "runtime/loop/qor_settings.h"
#include "script/lua_fixture.h"
#include "script/qor_lua_manager.h"
#include "services/analytics/qor_analytics_commands.h"

namespace qor {
namespace {

using analytics::Call;
using analytics::Sdk;
using Lua = QorLuaLib;

// Returns copies in the order the calls were made. A caller that issues more work must ask again,
// as an earlier result does not grow.
std::vector<Call> CallsOf(const std::string& operation) {
    std::vector<Call> found;
    for (const Call& c : Sdk::calls()) {
        if (c.operation == operation) found.push_back(c);
    }
    return found;
}

class AnalyticsTest : public testing::LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        // The settings are in place before a test touches the service, because the instance list
        // is read from them. The order of the two entries is the order the tests expect in the
        // SDK.
        QorSettings::SetInstance(std::make_unique<QorSettings>());
        QorSettings::instance()->analytics.instances = {{"first", "https://a.example/", 1}, {"second", "", 0}};
        app_bridge::AppBridge::RegisterClass(QorAnalytics::kDeviceInformationClass,
                                             {{{QorAnalytics::kSocMethod, [](const auto&) { return "SoC-9"; }}}});
    }
    void TearDown() override {
        app_bridge::AppBridge::UnregisterClass(QorAnalytics::kDeviceInformationClass);
        LuaTest::TearDown();
    }
    // Reads each table as its analytics command, then runs them in order.
    void Issue(const std::vector<std::string>& tables) {
        const auto entries = QorAnalyticsCommands();
        // The commands are all created before the first one runs, and each table is popped right
        // after its command is created. A command therefore has to take what it needs from the
        // table during creation.
        std::vector<QorScriptCommand<>*> commands;
        for (const std::string& table : tables) {
            Push(table);
            Lua::lua_getfield(L, -1, "type");
            const std::string type = Lua::lua_tostring(L, -1).value_or("");
            Lua::lua_pop(L, 1);
            const auto entry = std::find_if(entries.begin(), entries.end(),
                                            [&](const QorScriptCommandCreatorEntry& e) { return e.luaName == type; });
            // A failed EXPECT does not leave the function, so the check below is still needed to
            // avoid dereferencing the end iterator. The table is popped on either path, which
            // keeps the Lua stack balanced.
            EXPECT_NE(entry, entries.end()) << type;
            if (entry != entries.end()) commands.push_back(entry->create()->ThreadedCreateCommand(L, nullptr));
            Lua::lua_pop(L, 1);
        }
        for (QorScriptCommand<>* command : commands) command->Run(L);
    }
};

// Catches a second SDK object at the driver's start, instances out of order, and
// the crash properties missing the SoC.
TEST_F(AnalyticsTest, StartsOnceWithEveryInstance) {
    QorAnalytics::Start();
    QorAnalytics::Start();
    // Two starts must leave one SDK object, and the sizes below also show that the per-instance
    // set-up was not repeated.
    EXPECT_EQ(CallsOf("CreateObject").size(), 1u);
    ASSERT_EQ(Sdk::instances().size(), 2u);
    EXPECT_EQ(Sdk::instances()[0].appId, "first");
    EXPECT_EQ(Sdk::instances()[0].mode, analytics::Mode::Debug);
    const auto crash = CallsOf("SetAutoTrackProperties");
    ASSERT_EQ(crash.size(), 2u);
    EXPECT_EQ(crash[1].appId, "second");
    EXPECT_EQ(crash[0].properties.at("soc"), analytics::Value{std::string("SoC-9")});
    EXPECT_EQ(CallsOf("EnableAutoTrack").size(), 2u);
    EXPECT_EQ(QorAnalytics::distinctId(), Sdk::GetDistinctId());
}

// Catches a failed SoC query raising, or its error not logged.
TEST_F(AnalyticsTest, FailedSocQueryGivesEmptyText) {
    // TearDown unregisters the same class again, so this test relies on that call accepting a
    // class that is already gone.
    app_bridge::AppBridge::UnregisterClass(QorAnalytics::kDeviceInformationClass);
    engine::LogCapture log;
    QorAnalytics::Start();
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "Failed to create plugin instance"), 1u);
    // The property is still present with an empty string, since at() would throw if the key had
    // been left out.
    EXPECT_EQ(CallsOf("SetAutoTrackProperties")[0].properties.at("soc"), analytics::Value{std::string()});
}

// Catches one instance skipped, the second app id first, numbers kept as integers,
// arrays and empty tables made dictionaries, and a second TrackEvent carrying the
// first one's property.
TEST_F(AnalyticsTest, TrackReachesEveryInstanceWithConvertedProperties) {
    Issue({R"({type = "analyticsTrack", eventName = "level_end",
               properties = {level = 3, tags = {"a", "b"}, extra = {}, nested = {ok = true}}})"});
    const auto tracks = CallsOf("Track");
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_EQ(tracks[0].appId, "first");
    EXPECT_EQ(tracks[1].appId, "second");
    const analytics::Properties& p = tracks[0].properties;
    // A Lua number arrives as a double even when it is whole, so 3 has to be compared with 3.0 and
    // not with an integer value.
    EXPECT_EQ(p.at("level"), analytics::Value{3.0});
    EXPECT_EQ(p.at("tags"), (analytics::Value{analytics::List{{std::string("a")}, {std::string("b")}}}));
    // An empty Lua table could be a list or a dictionary. The rule checked here is that it becomes
    // an empty list.
    EXPECT_EQ(p.at("extra"), analytics::Value{analytics::List{}});
    EXPECT_EQ(p.at("nested"), (analytics::Value{analytics::Properties{{"ok", {true}}}}));
    EXPECT_EQ(tracks[1].properties, p);

    // Values passed from C++ keep their own type, so these stay 32-bit integers, unlike the
    // numbers that came from Lua.
    QorAnalytics::TrackEvent("e", "one", {std::int32_t{1}});
    QorAnalytics::TrackEvent("e", "two", {std::int32_t{2}});
    const auto events = CallsOf("Track");
    ASSERT_EQ(events.size(), 6u);
    // The script's track made calls 0 and 1, event "one" made 2 and 3, so index 4 is event "two"
    // for the first instance. Comparing the whole map shows that "one" was not carried over.
    EXPECT_EQ(events[4].properties, (analytics::Properties{{"two", {std::int32_t{2}}}}));
}

// Catches a command reading the wrong field, or calling the wrong operation.
TEST_F(AnalyticsTest, EveryCommandCallsItsOperation) {
    Issue({R"({type = "analyticsTimeEvent", eventName = "boss"})", R"({type = "analyticsLogin", accountId = "p1"})",
           R"({type = "analyticsLogout"})", R"({type = "analyticsSetSuperProperties", properties = {v = 1}})",
           R"({type = "analyticsClearSuperProperties"})", R"({type = "analyticsUserSet", properties = {a = 1}})",
           R"({type = "analyticsUserSetOnce", properties = {b = 2}})",
           R"({type = "analyticsUserAdd", properties = {c = 3}})",
           R"({type = "analyticsCalibrateTime", timestamp = 1700000000123})",
           R"({type = "analyticsTrack", eventName = "bad", properties = 5})"});
    // Index 0 is the first instance's call and index 1 the second's. Checking either one proves
    // that the command's field reached that instance.
    EXPECT_EQ(CallsOf("TimeEvent")[1].text, "boss");
    EXPECT_EQ(CallsOf("Login")[0].text, "p1");
    EXPECT_EQ(CallsOf("Logout").size(), 2u);
    EXPECT_EQ(CallsOf("SetSuperProperties")[0].properties.at("v"), analytics::Value{1.0});
    EXPECT_EQ(CallsOf("ClearSuperProperties").size(), 2u);
    EXPECT_EQ(CallsOf("UserSet")[0].properties.count("a"), 1u);
    EXPECT_EQ(CallsOf("UserSetOnce")[0].properties.count("b"), 1u);
    EXPECT_EQ(CallsOf("UserAdd")[1].properties.count("c"), 1u);
    // Time calibration is made once for the whole SDK and not once per instance, hence one call
    // where the others give two.
    ASSERT_EQ(CallsOf("CalibrateTime").size(), 1u);
    // The value is far above the 32-bit limit of 2147483647, so it would be damaged if it passed
    // through an int on the way.
    EXPECT_EQ(CallsOf("CalibrateTime")[0].number, 1700000000123);
    // A properties value that is no table: tracked without properties.
    EXPECT_TRUE(CallsOf("Track")[0].properties.empty());
}

// Catches device facts missing from the scripts' table, and a missing table raising.
TEST_F(AnalyticsTest, DeviceFactsReachTheScripts) {
    analytics::PresetProperties preset;
    preset.os = "TestOS";
    // The device is set before the start, so that the distinct id the service takes up is built
    // from it: "dev-1" and the first app id give the 'dev-1@first' checked below.
    Sdk::SetDevice("dev-1", preset);
    QorAnalytics::Start();
    QorLuaFileLoader loader;
    QorLuaManager lua(loader, QorLuaDebugMode::None);
    {
        engine::LogCapture log;
        // The scripts have no QorAnalytics table yet, so the push has to log one error and return
        // without throwing.
        QorAnalytics::ThreadedPushToLua(lua);
        EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u);
    }
    ASSERT_TRUE(lua.DoString("QorAnalytics = {}"));
    QorAnalytics::ThreadedPushToLua(lua);
    EXPECT_TRUE(
        lua.DoString("assert(QorAnalytics.deviceId == 'dev-1' and QorAnalytics.os == 'TestOS' and "
                     "QorAnalytics.distinctId == 'dev-1@first' and QorAnalytics.osVersion == '0')"));
    lua.Dispose();
}

}  // namespace
}  // namespace qor
