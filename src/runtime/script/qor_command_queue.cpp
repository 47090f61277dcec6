/*
 * Moves script commands from a Lua table into host objects and runs them at a later point. The
 * constructor builds the map of creators; ThreadedProcessCommands looks each entry's type up in it
 * and collects the results in commands_, which RunCommands swaps out and runs. A standard
 * exception from a single command is caught and logged, so the rest still get their turn. Dispose
 * discards what never ran and gives back the registry reference, after which draining does
 * nothing.
 */
#include "runtime/script/qor_command_queue.h"

#include <optional>
#include <typeinfo>

#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"
#include "foundation/util/format.h"
#include "foundation/util/helpers.h"
#include "foundation/util/qor_exception.h"
#include "runtime/script/qor_scripted_game.h"
#include "script/qor_lua_lib.h"

namespace qor {

using L_ = QorLuaLib;

namespace {

constexpr int kNoRef = -2;  // LUA_NOREF

// "requireFileCompleted": the run's loader drops its recyclable chunks.
class QorScriptCommand_LuaRequireFileCompleted : public QorScriptCommand<QorScriptCommand_LuaRequireFileCompleted> {
protected:
    void DoRun(lua_State*) override {
        // Without a current game the command does nothing, though RunCommands still counts it.
        if (QorScriptedGame* game = QorScriptedGame::current()) game->RequireFileCompleted();
    }
    void OnDelete() override {}
};

class QorScriptCommandCreator_LuaRequireFileCompleted : public QorScriptCommandCreator {
public:
    QorScriptCommand<>* ThreadedCreateCommand(lua_State*, QorScriptedUnityObjectManager*) override {
        return QorScriptCommandManager::CreateCommand<QorScriptCommand_LuaRequireFileCompleted>();
    }
};

// The framework's own creators; the catalogue's follow.
const std::vector<QorScriptCommandCreatorEntry>& BuiltinCreators() {
    static const std::vector<QorScriptCommandCreatorEntry> builtins = {
        {"requireFileCompleted", [] { return std::make_unique<QorScriptCommandCreator_LuaRequireFileCompleted>(); }},
    };
    return builtins;
}

// What a command table's `type` says: the string itself (isType), else the name
// of the value's kind for the report of an entry without a creator. One copy of
// the text per entry, taken once.
struct CommandType {
    std::string text;
    bool isType = false;
};

// Expects the entry on top of the stack and leaves it there. A table with type = 5 gives
// {"number", false}, one without the field {"nil", false}, and an entry that is itself true
// {"boolean", false}; isType keeps such kind names from matching a creator of the same name.
CommandType ReadCommandType(lua_State* L) {
    QorLuaStackCheck check(L);
    if (L_::lua_type(L, -1) != L_::LUA_TTABLE) return {L_::lua_typename(L, L_::lua_type(L, -1)), false};
    const int kind = L_::lua_getfield(L, -1, "type");
    CommandType type = kind == L_::LUA_TSTRING ? CommandType{L_::lua_tostring(L, -1).value_or(""), true}
                                               : CommandType{L_::lua_typename(L, kind), false};
    L_::lua_pop(L, 1);
    return type;
}

}  // namespace

// An error carrying its own tags is logged under them; any other, including a QorException without
// tags, falls back to the general Lua tags.
void QorLogScriptError(const std::exception& error) {
    const std::string text = Format("{0}: {1}", QorTypeNameOf(error), error.what());
    if (const auto* tagged = dynamic_cast<const QorException*>(&error); tagged && !tagged->tags.empty()) {
        QorLogger::Error(tagged->tags, text);
        return;
    }
    QorLogger::Error({"QOR", "Lua"}, text);
}

std::vector<QorObjectPool<>*>& QorScriptCommandManager::commandPools_() {
    // Built on the first call, so a pool can be added during static initialisation whatever the
    // order of the source files.
    static std::vector<QorObjectPool<>*> pools;
    return pools;
}

void QorScriptCommandManager::AddPool(QorObjectPool<>* pool) { commandPools_().push_back(pool); }

void QorScriptCommandManager::Clear() {
    for (auto* pool : commandPools_()) pool->Clear();
}

QorScriptCommandQueue::QorScriptCommandQueue(lua_State* lua, QorScriptedUnityObjectManager* unityObjectManager)
    : lua_(lua), commandsTableRef_(kNoRef), unityObjectManager_(unityObjectManager) {
    const IQorScriptCommandCatalogue& catalogue = QorService<IQorScriptCommandCatalogue>::use();
    for (const auto* entries : {&BuiltinCreators(), &catalogue.entries()}) {
        for (const auto& entry : *entries) {
            // Tested first because emplace would silently keep the earlier creator. The map spans
            // both lists, so a catalogue entry named requireFileCompleted raises too.
            if (creators_.contains(entry.luaName)) {
                throw ArgumentError(Format("Command type '{0}' is registered twice.", entry.luaName));
            }
            creators_.emplace(entry.luaName, entry.create());
        }
    }
    auto restore = QorLuaStackCheck::Restoring(lua_);
    L_::lua_getglobal(lua_, "qor");
    // The type test comes first, since indexing a nil qor would raise a Lua error instead of this
    // exception.
    if (L_::lua_type(lua_, -1) != L_::LUA_TTABLE || L_::lua_getfield(lua_, -1, "commands") != L_::LUA_TTABLE) {
        throw InvalidOperationError("'qor.commands' is not a table");
    }
    // Taken as the last step: a constructor that throws runs no destructor, so an earlier
    // reference would never be released.
    commandsTableRef_ = L_::CreateRef(lua_);
}

QorScriptCommandQueue::~QorScriptCommandQueue() { Dispose(); }

// Unlike the drain, this lets a creator's exception through to the caller.
QorScriptCommand<>* QorScriptCommandQueue::ThreadedCreateCommand(const std::string& commandType) {
    auto it = creators_.find(commandType);
    if (it == creators_.end()) {
        throw QorException({"QOR", "Lua"}, "Invalid command type: '" + commandType + "'");
    }
    return it->second->ThreadedCreateCommand(lua_, unityObjectManager_);
}

void QorScriptCommandQueue::ThreadedProcessCommands() {
    // After Dispose the table reference is released and must not be looked up.
    if (disposed_) return;
    lua_State* L = lua_;
    auto restore = QorLuaStackCheck::Restoring(L);
    const int base = restore.top();
    if (L_::lua_rawgeti(L, L_::LUA_REGISTRYINDEX, commandsTableRef_) != L_::LUA_TTABLE) return;
    L_::lua_pushnil(L);
    while (L_::lua_next(L, -2) != 0) {
        // Stack: commands table, key, command table.
        QorScriptCommand<>* command = nullptr;
        const CommandType type = ReadCommandType(L);
        const auto creator = type.isType ? creators_.find(type.text) : creators_.end();
        if (creator == creators_.end()) {
            QorLogger::Error({"QOR", "Lua"}, "Invalid command type: '" + type.text + "'");
        } else {
            try {
                command = creator->second->ThreadedCreateCommand(L, unityObjectManager_);
            } catch (const std::exception& e) {
                QorLogScriptError(e);
            }
        }
        // Whatever a creator left behind goes; the walk needs exactly these three.
        L_::lua_settop(L, base + 3);
        if (command != nullptr) commands_.push_back(command);
        // Every visited entry leaves the table, so a bad one is reported once only.
        L_::lua_pop(L, 1);
        // Works on a copy of the key, since lua_rawset pops key and value while lua_next still
        // needs the key. Assigning nil to an existing field is allowed during a traversal; adding
        // a new one is not.
        L_::lua_pushvalue(L, -1);
        L_::lua_pushnil(L);
        L_::lua_rawset(L, -4);
    }
}

void QorScriptCommandQueue::RunCommands(lua_State* lua) {
    // Taken out first, so each command is run by exactly one walk.
    running_.swap(commands_);
    for (auto* command : running_) {
        try {
            command->Run(lua);
        } catch (const std::exception& e) {
            QorLogScriptError(e);
        }
        // Counts attempts, so a command that raised is included.
        ++commandsRun_;
    }
    running_.clear();
}

void QorScriptCommandQueue::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    for (auto* command : commands_) {
        try {
            command->Discard();
        } catch (const std::exception& e) {
            QorLogScriptError(e);
        }
    }
    commands_.clear();
    // Follows the discards because commands_ holds plain pointers that the queue never deletes
    // itself. This empties every registered pool of the process, not just those used by this
    // queue.
    QorScriptCommandManager::Clear();
    if (commandsTableRef_ != kNoRef) L_::ReleaseRef(lua_, commandsTableRef_);
    commandsTableRef_ = kNoRef;
}

}  // namespace qor
