/*
 * Gives scripts the channel platform and payment commands, each split into a reader that copies
 * fields from the command table into a struct and a run function that works from that struct
 * alone. "channelSdk" has its fields directly in the command table and picks a platform call by
 * number; "pay" and "redeemCode" have theirs in the nested table "param" and go to the run's
 * payment service. A commandType out of range throws while the fields are read, a missing platform
 * or payment service only when the command runs.
 */
#include "services/channel/qor_channel_commands.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/qlua/lua_stack_check.h"
#include "runtime/loop/qor_game_launcher.h"
#include "script/qor_lua_lib.h"
#include "services/channel/qor_pay.h"
#include "services/channel/qor_platform.h"

namespace qor {

namespace {

using L_ = QorLuaLib;

// False as long as there is no launcher or no play mode.
bool Replaying() {
    const QorGameLauncher* launcher = QorGameLauncher::instance;
    return launcher != nullptr && launcher->playMode() != nullptr && launcher->playMode()->replayMode();
}

// A text field of the table on top; missing or not a text gives none.
QorEventString ReadText(lua_State* lua, const char* field) {
    const QorLuaStackCheck check(lua);
    L_::lua_getfield(lua, -1, field);
    QorEventString value;
    // The type is tested first because Lua's own conversion also accepts numbers. A price written
    // as the number 6 therefore gives none here and "" in ReadPay, which QorChannelSdkPay answers
    // with Fail; the text "6" is accepted.
    if (L_::lua_type(lua, -1) == L_::LUA_TSTRING) value = L_::lua_tostring(lua, -1);
    L_::lua_pop(lua, 1);
    return value;
}

// Lua's conversion gives 0 for a field that is missing or no number.
std::int64_t ReadInteger(lua_State* lua, const char* field) {
    const QorLuaStackCheck check(lua);
    L_::lua_getfield(lua, -1, field);
    const std::int64_t value = L_::lua_tointeger(lua, -1);
    L_::lua_pop(lua, 1);
    return value;
}

// Calls read with the table `param` of the command table on top (none: no fields).
template <class Read>
void WithParam(lua_State* lua, Read&& read) {
    // While read runs, "param" is on top, so the index -1 in ReadText means the nested table. The
    // callback must leave the stack as it found it, since the pop below removes just one value.
    const QorLuaStackCheck check(lua);
    L_::lua_getfield(lua, -1, "param");
    if (L_::lua_type(lua, -1) == L_::LUA_TTABLE) read();
    L_::lua_pop(lua, 1);
}

// Without a "param" table every field stays empty; no error is raised here.
QorPayParam ReadPay(lua_State* lua) {
    QorPayParam p;
    WithParam(lua, [&] {
        for (const auto& [field, out] :
             {std::pair{"productId", &p.productId}, std::pair{"productName", &p.productName},
              std::pair{"productDesc", &p.productDesc}, std::pair{"price", &p.price}, std::pair{"roleId", &p.roleId},
              std::pair{"roleName", &p.roleName}, std::pair{"roleLevel", &p.roleLevel},
              std::pair{"payNotifyUrl", &p.payNotifyUrl}, std::pair{"orderId", &p.orderId},
              std::pair{"extension", &p.extension}}) {
            *out = ReadText(lua, field).value_or("");
        }
    });
    return p;
}

// Unlike in ReadPay, a missing field stays none and is not turned into "", so the payment service
// can still tell the two apart.
QorRedeemCodeParam ReadRedeemCode(lua_State* lua) {
    QorRedeemCodeParam p;
    WithParam(lua, [&] {
        p.code = ReadText(lua, "code");
        p.roleID = ReadText(lua, "roleId");
        p.serverID = ReadText(lua, "serverId");
        p.extension = ReadText(lua, "extension");
    });
    return p;
}

// Looked up anew for each command instead of being kept, so a command gets the service of the game
// that is current when it runs.
IQorPay& Pay() {
    IQorPay* pay = QorCurrentPay();
    if (pay == nullptr) throw std::runtime_error("The game run has no payment service.");
    return *pay;
}

// The fields "channelSdk" reads for each commandType.
struct ChannelSdkFields {
    std::int32_t commandType = 0;
    std::string roleId;
    std::string roleName;
    std::int32_t serverId = 0;
    std::string serverName;
};

// Indexed by commandType, so the order must match the cases in RunChannelSdk: 2 is "CreateRole" in
// both. The range test in ReadChannelSdk keeps the index inside the array.
constexpr const char* kChannelSdkCommandNames[] = {
    "Login", "Logout", "CreateRole", "EnterGame", "ShowCommunityForum", "ShowAccountCenter", "CustomerService"};

ChannelSdkFields ReadChannelSdk(lua_State* lua) {
    ChannelSdkFields f;
    const std::int64_t type = ReadInteger(lua, "commandType");
    // Tested in 64 bits, before the cast: 4294967296 would otherwise shrink to 0 and run as a
    // login.
    if (type < 0 || type > 6) {
        throw std::runtime_error("channelSdk: commandType " + std::to_string(type) + " is not a command (0 to 6).");
    }
    f.commandType = static_cast<std::int32_t>(type);
    // Only the fields that the chosen call uses are read: role and server for 2, the role alone
    // for 3. The others keep their defaults.
    if (f.commandType == 2 || f.commandType == 3) {
        f.roleId = ReadText(lua, "roleId").value_or("");
        f.roleName = ReadText(lua, "roleName").value_or("");
    }
    if (f.commandType == 2) {
        f.serverId = static_cast<std::int32_t>(ReadInteger(lua, "serverId"));
        f.serverName = ReadText(lua, "serverName").value_or("");
    }
    return f;
}

void RunPay(const QorPayParam& p) { Pay().Pay(p); }
void RunRedeemCode(const QorRedeemCodeParam& p) { Pay().RedeemCode(p); }

void RunChannelSdk(const ChannelSdkFields& f) {
    QorChannelSdkPlatform* platform = QorChannelSdkPlatform::instance.get();
    if (platform == nullptr) {
        throw std::runtime_error(std::string("channelSdk: ") + kChannelSdkCommandNames[f.commandType] +
                                 " before the channel platform started.");
    }
    switch (f.commandType) {
        case 0: platform->Login(); break;
        case 1: platform->Logout(); break;
        case 2: platform->CreateRole(f.roleId, f.roleName, f.serverId, f.serverName); break;
        case 3: platform->EnterGame(f.roleId, f.roleName); break;
        case 4: platform->ShowCommunityForum(); break;
        case 5: platform->ShowAccountCenter(); break;
        // Stands for 6, the one value left after the reader's range test. A new commandType needs
        // its own case here, a name in the array and a wider range there.
        default: platform->CustomerService(); break;
    }
}

template <class Fields, void (*Call)(const Fields&), Fields (*Read)(lua_State*)>
QorScriptCommandCreatorEntry Entry(const char* luaName) {
    return QorFieldsCommandEntry<Fields, Call, Read, &Replaying>(luaName);
}

}  // namespace

std::vector<QorScriptCommandCreatorEntry> QorChannelCommands() {
    return {
        Entry<ChannelSdkFields, &RunChannelSdk, &ReadChannelSdk>("channelSdk"),
        Entry<QorPayParam, &RunPay, &ReadPay>("pay"),
        Entry<QorRedeemCodeParam, &RunRedeemCode, &ReadRedeemCode>("redeemCode"),
    };
}

}  // namespace qor
