#pragma once
// The queue of one run's script commands: drains `qor.commands` right after the
// script update, turning each entry into a command through the creator named by
// its `type`, and runs the drained commands after the script phase, in drain order.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/script/qor_command.h"

namespace qor {

class QorScriptCommandQueue {
public:
    // Holds a reference to `qor.commands` and makes one creator of each of the
    // framework's own entries and of the command catalogue's (the
    // IQorScriptCommandCatalogue service). A Lua name registered twice raises ArgumentError. `lua`
    // must outlive the queue's Dispose.
    QorScriptCommandQueue(lua_State* lua, QorScriptedUnityObjectManager* unityObjectManager);
    ~QorScriptCommandQueue();
    QorScriptCommandQueue(const QorScriptCommandQueue&) = delete;
    QorScriptCommandQueue& operator=(const QorScriptCommandQueue&) = delete;

    // Drains `qor.commands`. Every visited entry is removed: one with an unknown
    // or missing `type`, or whose creator raises, is reported once; one whose
    // creator returns no command goes silently. The drain goes on with the next
    // entry, so one bad entry neither stops the others nor recurs every step.
    // Leaves the stack as it found it.
    void ThreadedProcessCommands();
    // The command of the creator named commandType, the command table on top of
    // the stack; raises "Invalid command type: '<type>'" for an unknown name.
    QorScriptCommand<>* ThreadedCreateCommand(const std::string& commandType);
    // Runs every drained command once, in drain order, then empties the list. A
    // command that raises is logged with its tags; the others still run.
    void RunCommands(lua_State* lua);
    // Discards the commands not yet run (releasing what they hold), empties the
    // pools and releases `qor.commands`. A second call does nothing.
    void Dispose();

    std::size_t pendingCount() const { return commands_.size(); }
    // Commands run over the queue's life.
    std::uint64_t commandsRun() const { return commandsRun_; }

private:
    lua_State* lua_;
    int commandsTableRef_;
    std::vector<QorScriptCommand<>*> commands_;
    std::vector<QorScriptCommand<>*> running_;
    QorScriptedUnityObjectManager* unityObjectManager_;
    std::map<std::string, std::unique_ptr<QorScriptCommandCreator>> creators_;
    std::uint64_t commandsRun_ = 0;
    bool disposed_ = false;
};

}  // namespace qor
