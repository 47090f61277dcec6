/*
 * Turns six script calls into operations on the network manager. A creator reads the fields of the
 * Lua table into a command when the script makes the call; the command later runs without touching
 * Lua and passes its fields to the manager through Apply. The shared base class does nothing while
 * a replay plays, so a replay sends no traffic and needs no manager. Adding a command takes a
 * class with Apply, a reader for its fields and a line in the table at the end.
 */
#include "services/network/qor_network_commands.h"

#include <cstdint>
#include <string>

#include "foundation/errors/errors.h"
#include "foundation/math/fix.h"
#include "platform/qlua/lua_stack_check.h"
#include "script/qor_lua_lib.h"
#include "services/network/qor_network_manager.h"

namespace qor {

namespace {

using L_ = QorLuaLib;

// The readers expect the argument table on top of the stack. The field is pushed above it and
// popped again, so that the next reader finds the table at -1.
std::int32_t ReadInt(lua_State* lua, const char* field) {
    const QorLuaStackCheck check(lua);
    L_::lua_getfield(lua, -1, field);
    const auto value = static_cast<std::int32_t>(L_::lua_tointeger(lua, -1));
    L_::lua_pop(lua, 1);
    return value;
}

std::uint32_t ReadUInt(lua_State* lua, const char* field) {
    const QorLuaStackCheck check(lua);
    L_::lua_getfield(lua, -1, field);
    // The cast wraps modulo 2 to the 32nd: a script's -1 arrives as 4294967295.
    const auto value = static_cast<std::uint32_t>(L_::lua_tointeger(lua, -1));
    L_::lua_pop(lua, 1);
    return value;
}

fix ReadNumber(lua_State* lua, const char* field) {
    const QorLuaStackCheck check(lua);
    L_::lua_getfield(lua, -1, field);
    const fix value = L_::lua_tonumber(lua, -1);
    L_::lua_pop(lua, 1);
    return value;
}

std::string ReadText(lua_State* lua, const char* field) {
    const QorLuaStackCheck check(lua);
    L_::lua_getfield(lua, -1, field);
    // The text becomes a string of our own before the pop, after which Lua may collect its copy. A
    // value without text reads as "".
    std::string value = L_::lua_tostring(lua, -1).value_or("");
    L_::lua_pop(lua, 1);
    return value;
}

// Turns a missing manager into an error the caller can report, instead of a null dereference.
QorNetworkManager& Manager() {
    if (QorNetworkManager::instance == nullptr) throw InvalidOperationError("The network manager does not exist");
    return *QorNetworkManager::instance;
}

// Every network command: nothing while a replay plays, else Apply on the manager.
template <class T>
class QorNetworkCommand : public QorScriptCommand<T> {
protected:
    // Final, so that no command can get round the replay test. T must be the deriving class
    // itself, or the cast below is wrong.
    void DoRun(lua_State*) final {
        if (QorNetworkReplaying()) return;
        static_cast<T*>(this)->Apply(Manager());
    }
    // Fields keep their old values in a pooled command unless a class overrides this, so a reader
    // must set every field of its command.
    void OnDelete() override {}
};

class QorScriptCommand_NetworkInitializeClient final
    : public QorNetworkCommand<QorScriptCommand_NetworkInitializeClient> {
public:
    std::int32_t clientId = 0;
    void Apply(QorNetworkManager& m) { m.InitializeClient(clientId); }
};

class QorScriptCommand_NetworkConnect final : public QorNetworkCommand<QorScriptCommand_NetworkConnect> {
public:
    std::int32_t clientId = 0;
    std::string hostname;
    std::int32_t port = 0;
    void Apply(QorNetworkManager& m) { m.Connect(clientId, hostname, port); }
};

class QorScriptCommand_NetworkSend final : public QorNetworkCommand<QorScriptCommand_NetworkSend> {
public:
    std::int32_t clientId = 0;
    std::uint32_t messageId = 0;
    // Given up by swapping with an empty string, which drops the buffer as well; clear() would
    // usually leave a large one attached to the pooled command.
    std::string data;
    void Apply(QorNetworkManager& m) {
        // The span points into data and copies nothing, so it is good only until the command is
        // deleted.
        m.Send(clientId, messageId, std::span(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()));
    }

protected:
    // The payload is not kept past the run.
    void OnDelete() override { std::string().swap(data); }
};

class QorScriptCommand_NetworkDisconnect final : public QorNetworkCommand<QorScriptCommand_NetworkDisconnect> {
public:
    std::int32_t clientId = 0;
    void Apply(QorNetworkManager& m) { m.Disconnect(clientId); }
};

class QorScriptCommand_NetworkDestroyClient final : public QorNetworkCommand<QorScriptCommand_NetworkDestroyClient> {
public:
    std::int32_t clientId = 0;
    void Apply(QorNetworkManager& m) { m.DestroyClient(clientId); }
};

class QorScriptCommand_NetworkSetConfig final : public QorNetworkCommand<QorScriptCommand_NetworkSetConfig> {
public:
    std::string networkCheckAddress;
    std::int32_t networkCheckTimeoutInSeconds = 0;
    fix connectTimeoutSeconds;
    fix sendTimeoutSeconds;
    // All four values are overwritten on each run; there is no way to change one and keep the
    // rest, so a script has to pass the full set.
    void Apply(QorNetworkManager& m) {
        m.networkCheckAddress = networkCheckAddress;
        m.networkCheckTimeoutInSeconds = networkCheckTimeoutInSeconds;
        m.settings.connectTimeoutSeconds = connectTimeoutSeconds.AsDouble();
        m.settings.sendTimeoutSeconds = sendTimeoutSeconds.AsDouble();
    }
};

// A creator whose Read fills a pooled command of class T.
template <class T, void (*Read)(lua_State*, T&)>
class QorNetworkCreator final : public QorScriptCommandCreator {
public:
    // The table is read now because the stack holds it only during the script's call; DoRun
    // ignores the Lua state it is given.
    QorScriptCommand<>* ThreadedCreateCommand(lua_State* lua, QorScriptedUnityObjectManager*) override {
        T* command = QorScriptCommandManager::CreateCommand<T>();
        Read(lua, *command);
        return command;
    }
};

// Serves the three commands whose only field is clientId: initialize, disconnect and destroy.
template <class T>
void ReadClientId(lua_State* lua, T& c) {
    c.clientId = ReadInt(lua, "clientId");
}

void ReadConnect(lua_State* lua, QorScriptCommand_NetworkConnect& c) {
    c.clientId = ReadInt(lua, "clientId");
    c.hostname = ReadText(lua, "hostname");
    c.port = ReadInt(lua, "port");
}

// Every byte of the Lua string, zero bytes included; a number as its text.
void ReadSend(lua_State* lua, QorScriptCommand_NetworkSend& c) {
    c.clientId = ReadInt(lua, "clientId");
    c.messageId = ReadUInt(lua, "messageId");
    c.data = ReadText(lua, "data");
}

void ReadSetConfig(lua_State* lua, QorScriptCommand_NetworkSetConfig& c) {
    c.networkCheckAddress = ReadText(lua, "networkCheckAddress");
    c.networkCheckTimeoutInSeconds = ReadInt(lua, "networkCheckTimeoutInSeconds");
    c.connectTimeoutSeconds = ReadNumber(lua, "connectTimeoutSeconds");
    c.sendTimeoutSeconds = ReadNumber(lua, "sendTimeoutSeconds");
}

// The reader is a template argument, so the creator carries no state and the factory needs no
// captures. A reader for another command type does not compile.
template <class T, void (*Read)(lua_State*, T&)>
QorScriptCommandCreatorEntry Entry(const char* luaName) {
    return {luaName, [] { return std::make_unique<QorNetworkCreator<T, Read>>(); }};
}

}  // namespace

// The strings are the names scripts call, so changing one breaks the scripts that use it.
std::vector<QorScriptCommandCreatorEntry> QorNetworkCommands() {
    return {
        Entry<QorScriptCommand_NetworkInitializeClient, &ReadClientId>("networkInitializeClient"),
        Entry<QorScriptCommand_NetworkConnect, &ReadConnect>("networkConnect"),
        Entry<QorScriptCommand_NetworkSend, &ReadSend>("networkSend"),
        Entry<QorScriptCommand_NetworkDisconnect, &ReadClientId>("networkDisconnect"),
        Entry<QorScriptCommand_NetworkDestroyClient, &ReadClientId>("networkDestroyClient"),
        Entry<QorScriptCommand_NetworkSetConfig, &ReadSetConfig>("networkSetConfig"),
    };
}

}  // namespace qor
