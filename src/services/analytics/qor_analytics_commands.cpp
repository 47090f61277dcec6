/*
 * Binds the scripts' analytics commands to QorAnalytics, each as a pair of functions joined by a
 * plain struct. The reader takes the fields from the Lua table on top of the stack and copies them
 * into the struct; the caller sees only the struct, never the Lua state. Entry joins a pair under
 * its script name and adds the replay test that they share. Missing fields do not stop a command:
 * they become an empty text, no properties or a zero.
 */
#include "services/analytics/qor_analytics_commands.h"

#include <cstdint>
#include <string>

#include "platform/qlua/lua_stack_check.h"
#include "runtime/loop/qor_game_launcher.h"
#include "script/qor_lua_lib.h"
#include "services/analytics/qor_analytics.h"

namespace qor {

namespace {

using L_ = QorLuaLib;

// Analytics of a replay would report the recorded player again.
bool Replaying() {
    // Before the launcher or its play mode exists this counts as not replaying, so a command is
    // not held back then.
    const QorGameLauncher* launcher = QorGameLauncher::instance;
    return launcher != nullptr && launcher->playMode() != nullptr && launcher->playMode()->replayMode();
}

// The table must be on top of the stack. What is pushed is popped again, so the table is back on
// top for the next read. A value without a text form gives "".
std::string ReadText(lua_State* lua, const char* field) {
    const QorLuaStackCheck check(lua);
    L_::lua_getfield(lua, -1, field);
    std::string value = L_::lua_tostring(lua, -1).value_or("");
    L_::lua_pop(lua, 1);
    return value;
}

analytics::Properties ReadProperties(lua_State* lua) {
    const QorLuaStackCheck check(lua);
    L_::lua_getfield(lua, -1, "properties");
    // After lua_getfield, index -1 is the value and no longer the table, so the conversion has to
    // come before the pop.
    const std::optional<QorLuaDictionary> dictionary = QorLuaValueHelper::ToDictionary(lua, -1);
    L_::lua_pop(lua, 1);
    return dictionary ? QorToAnalyticsProperties(*dictionary) : analytics::Properties{};
}

std::int64_t ReadTimestamp(lua_State* lua) {
    const QorLuaStackCheck check(lua);
    L_::lua_getfield(lua, -1, "timestamp");
    // Lua's conversion gives 0 for a value that is no number, so a missing timestamp looks the
    // same as a real 0.
    const std::int64_t value = L_::lua_tointeger(lua, -1);
    L_::lua_pop(lua, 1);
    return value;
}

// Empty, so that commands without fields fit the same template as the others.
struct None {};
struct Named {
    std::string name;
};
struct NamedProperties {
    std::string name;
    analytics::Properties properties;
};
struct Props {
    analytics::Properties properties;
};
struct Timestamp {
    std::int64_t value = 0;
};

None ReadNone(lua_State*) { return {}; }
NamedProperties ReadTrack(lua_State* lua) {
    std::string name = ReadText(lua, "eventName");
    return {std::move(name), ReadProperties(lua)};
}
Named ReadEventName(lua_State* lua) { return {ReadText(lua, "eventName")}; }
Named ReadAccountId(lua_State* lua) { return {ReadText(lua, "accountId")}; }
Props ReadProps(lua_State* lua) { return {ReadProperties(lua)}; }
Timestamp ReadTime(lua_State* lua) { return {ReadTimestamp(lua)}; }

void Track(const NamedProperties& f) { QorAnalytics::Track(f.name, f.properties); }
void TimeEvent(const Named& f) { QorAnalytics::TimeEvent(f.name); }
void Login(const Named& f) { QorAnalytics::Login(f.name); }
void Logout(const None&) { QorAnalytics::Logout(); }
void SetSuperProperties(const Props& f) { QorAnalytics::SetSuperProperties(f.properties); }
void ClearSuperProperties(const None&) { QorAnalytics::ClearSuperProperties(); }
void UserSet(const Props& f) { QorAnalytics::UserSet(f.properties); }
void UserSetOnce(const Props& f) { QorAnalytics::UserSetOnce(f.properties); }
void UserAdd(const Props& f) { QorAnalytics::UserAdd(f.properties); }
void CalibrateTime(const Timestamp& f) { QorAnalytics::CalibrateTime(f.value); }

// Fields ties the two functions together: a reader and a caller of different structs do not
// compile. Replaying is handed over as a function, so its answer is not fixed when the list is
// built.
template <class Fields, void (*Call)(const Fields&), Fields (*Read)(lua_State*)>
QorScriptCommandCreatorEntry Entry(const char* luaName) {
    return QorFieldsCommandEntry<Fields, Call, Read, &Replaying>(luaName);
}

}  // namespace

std::vector<QorScriptCommandCreatorEntry> QorAnalyticsCommands() {
    return {
        Entry<NamedProperties, &Track, &ReadTrack>("analyticsTrack"),
        Entry<Named, &TimeEvent, &ReadEventName>("analyticsTimeEvent"),
        Entry<Named, &Login, &ReadAccountId>("analyticsLogin"),
        Entry<None, &Logout, &ReadNone>("analyticsLogout"),
        Entry<Props, &SetSuperProperties, &ReadProps>("analyticsSetSuperProperties"),
        Entry<None, &ClearSuperProperties, &ReadNone>("analyticsClearSuperProperties"),
        Entry<Props, &UserSet, &ReadProps>("analyticsUserSet"),
        Entry<Props, &UserSetOnce, &ReadProps>("analyticsUserSetOnce"),
        Entry<Props, &UserAdd, &ReadProps>("analyticsUserAdd"),
        Entry<Timestamp, &CalibrateTime, &ReadTime>("analyticsCalibrateTime"),
    };
}

}  // namespace qor
