/*
 * Supplies the hotfix commands that Lua can name and keeps the override host in the preferences.
 * QorHotfixCommands pairs each Lua name with a factory for a QorHotfixCreator, which reads the
 * optional path from the Lua table and hands it to a command object.
 */
#include "services/hotfix/qor_hotfix.h"

#include "platform/engine/core/host_loop.h"
#include "platform/qlua/lua_stack_check.h"
#include "script/qor_lua_lib.h"

namespace qor {

namespace {

// A download command: the path it read, kept until the next use overwrites it.
template <int Kind>
class QorHotfixCommand final : public QorScriptCommand<QorHotfixCommand<Kind>> {
public:
    // Overwrites even with an empty optional, so a reused command cannot keep the path of its
    // previous use.
    QorHotfixCommand* Initialize(std::optional<std::string> path) {
        path_ = std::move(path);
        return this;
    }

protected:
    void DoRun(lua_State*) override {}
    void OnDelete() override {}

private:
    std::optional<std::string> path_;
};

using QorScriptCommand_HotfixClearDownload = QorHotfixCommand<0>;
using QorScriptCommand_HotfixDownload = QorHotfixCommand<1>;
using QorScriptCommand_HotfixPaths = QorHotfixCommand<2>;
using QorScriptCommand_HotfixSize = QorHotfixCommand<3>;

template <class Command, bool ReadsPath>
class QorHotfixCreator final : public QorScriptCommandCreator {
public:
    QorScriptCommand<>* ThreadedCreateCommand(lua_State* lua, QorScriptedUnityObjectManager*) override {
        // Expects the command's table on top of the stack. lua_getfield pushes one value and
        // lua_pop removes it, so the depth on return equals the depth on entry.
        const QorLuaStackCheck check(lua);
        std::optional<std::string> path;
        if constexpr (ReadsPath) {
            QorLuaLib::lua_getfield(lua, -1, "path");
            // Copied into the optional before the pop, since Lua may free the string once it has
            // left the stack.
            path = QorLuaLib::lua_tostring(lua, -1);
            QorLuaLib::lua_pop(lua, 1);
        }
        return QorScriptCommandManager::CreateCommand<Command>()->Initialize(std::move(path));
    }
};

template <class Command, bool ReadsPath>
QorScriptCommandCreatorEntry Entry(const char* luaName) {
    return {luaName, [] { return std::make_unique<QorHotfixCreator<Command, ReadsPath>>(); }};
}

}  // namespace

// Without a host loop nothing is stored, and GetOverrideHost returns an empty string.
void QorHotfixHostUtility::SaveHost(const std::string& address) {
    if (engine::HostLoop* loop = engine::HostLoop::instance()) loop->preferences().SetString(kHostKey, address);
}

std::string QorHotfixHostUtility::GetOverrideHost() {
    engine::HostLoop* loop = engine::HostLoop::instance();
    return loop != nullptr ? loop->preferences().GetString(kHostKey) : std::string();
}

// The flag must agree with what the script passes: with false, a path in the table is ignored.
std::vector<QorScriptCommandCreatorEntry> QorHotfixCommands() {
    return {
        Entry<QorScriptCommand_HotfixClearDownload, false>("hotfixClearDownload"),
        Entry<QorScriptCommand_HotfixDownload, true>("hotfixDownload"),
        Entry<QorScriptCommand_HotfixPaths, false>("hotfixPaths"),
        Entry<QorScriptCommand_HotfixSize, true>("hotfixSize"),
    };
}

void QorRegisterHotfixDefTypes(QorDefTypeRegistry& registry) { registry.Register<QorHotfixChunk>(); }

}  // namespace qor
