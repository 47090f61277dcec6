#pragma once
// Script commands: what the scripts ask the host to do, one pooled object per
// entry of `qor.commands`. A creator, registered under the entry's Lua `type`,
// reads the entry and fills a command taken from its class's pool; the command
// runs once after the script phase and goes back to its pool.
//
// Adding a command kind (any layer at or above this one):
//   class MyCommand : public QorScriptCommand<MyCommand> { DoRun, OnDelete };
//   class MyCreator : public QorScriptCommandCreator { ThreadedCreateCommand };
//   {"myType", [] { return std::make_unique<MyCreator>(); }}
// as one entry of the IQorScriptCommandCatalogue service that the composition root
// installs (the queue of each run takes the catalogue as it is then).
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/containers/object_pool.h"
#include "foundation/util/qor_service.h"

struct lua_State;

namespace qor {

// The registry of engine objects known to the scripts; the loading layer owns it.
// Only passed through here.
class QorScriptedUnityObjectManager;

template <class T = void>
class QorScriptCommand;

// The type-independent command, as the queue holds it.
template <>
class QorScriptCommand<void> {
public:
    virtual ~QorScriptCommand() = default;
    // Acts, resets and returns the object to its pool, exactly once.
    virtual void Run(lua_State* lua) = 0;
    // For a command that will not run: resets it (releasing what it holds) and
    // returns it to its pool, exactly once.
    virtual void Discard() = 0;
};

// Every command pool made so far, in creation order.
class QorScriptCommandManager {
public:
    static void AddPool(QorObjectPool<>* pool);
    // Empties every pool; the pools stay registered.
    static void Clear();

    template <class T>
    static T* CreateCommand();
    // Raises "Object of type '{0}' has already been deleted." for an object the
    // pool does not hold as in use.
    template <class T>
    static void DeleteCommand(T* command);

private:
    static std::vector<QorObjectPool<>*>& commandPools_();
};

// One pool per command class for the life of the process, made on first use.
template <class T>
struct QorScriptCommandPoolContainer {
    static QorObjectPool<T>& pool() {
        static QorObjectPool<T>* instance = [] {
            static QorObjectPool<T> made(1);
            QorScriptCommandManager::AddPool(&made);
            return &made;
        }();
        return *instance;
    }
};

template <class T>
T* QorScriptCommandManager::CreateCommand() {
    return QorScriptCommandPoolContainer<T>::pool().New();
}

template <class T>
void QorScriptCommandManager::DeleteCommand(T* command) {
    QorScriptCommandPoolContainer<T>::pool().Delete(command);
}

// Base of the concrete commands; T is the command class itself.
template <class T>
class QorScriptCommand : public QorScriptCommand<> {
public:
    // DoRun, then OnDelete, then back to the pool. A DoRun that raises still
    // resets the command and returns it before the error goes on, so a failed
    // command is neither lost nor returned twice.
    void Run(lua_State* lua) final {
        try {
            DoRun(lua);
        } catch (...) {
            Finish();
            throw;
        }
        Finish();
    }
    void Discard() final { Finish(); }

protected:
    virtual void DoRun(lua_State* lua) = 0;
    // Releases what the command holds (registry references) and empties its fields.
    virtual void OnDelete() = 0;

private:
    void Finish() {
        try {
            OnDelete();
        } catch (...) {
            QorScriptCommandManager::DeleteCommand(static_cast<T*>(this));
            throw;
        }
        QorScriptCommandManager::DeleteCommand(static_cast<T*>(this));
    }
};

class QorScriptCommandCreator {
public:
    virtual ~QorScriptCommandCreator() = default;
    // The command table is on top of the stack; the creator leaves the stack as
    // it found it. May return null (no command for this table).
    virtual QorScriptCommand<>* ThreadedCreateCommand(lua_State* lua,
                                                      QorScriptedUnityObjectManager* unityObjectManager) = 0;
};

// The explicit table of command creators by Lua name, in registration order.
struct QorScriptCommandCreatorEntry {
    std::string luaName;
    std::function<std::unique_ptr<QorScriptCommandCreator>()> create;
};

// The commands of the layers above the game loop (the script command catalogue), a
// required service. Every run's queue takes the framework's own creators
// ("requireFileCompleted"), then the catalogue's.
class IQorScriptCommandCatalogue {
public:
    static constexpr const char* kServiceName = "IQorScriptCommandCatalogue";
    static constexpr bool kServiceRequired = true;

    virtual ~IQorScriptCommandCatalogue() = default;
    // The creators in registration order.
    virtual const std::vector<QorScriptCommandCreatorEntry>& entries() const = 0;
};

// A catalogue that is a plain list of entries.
class QorScriptCommandList final : public IQorScriptCommandCatalogue {
public:
    QorScriptCommandList() = default;
    explicit QorScriptCommandList(std::vector<QorScriptCommandCreatorEntry> entries) : entries_(std::move(entries)) {}
    const std::vector<QorScriptCommandCreatorEntry>& entries() const override { return entries_; }
    void Add(QorScriptCommandCreatorEntry entry) { entries_.push_back(std::move(entry)); }

private:
    std::vector<QorScriptCommandCreatorEntry> entries_;
};

// A command that is the fields Read takes from the command table on the stack top;
// running it calls Call with them, unless Skip answers true (for commands that
// must not reach outside the program while a replay plays). The fields stay until
// the object's next use overwrites them.
template <class Fields, void (*Call)(const Fields&), Fields (*Read)(lua_State*), bool (*Skip)()>
class QorFieldsCommand final : public QorScriptCommand<QorFieldsCommand<Fields, Call, Read, Skip>> {
public:
    QorFieldsCommand* Initialize(Fields fields) {
        fields_ = std::move(fields);
        return this;
    }

protected:
    void DoRun(lua_State*) override {
        if (!Skip()) Call(fields_);
    }
    void OnDelete() override {}

private:
    Fields fields_{};
};

template <class Fields, void (*Call)(const Fields&), Fields (*Read)(lua_State*), bool (*Skip)()>
class QorFieldsCommandCreator final : public QorScriptCommandCreator {
public:
    QorScriptCommand<>* ThreadedCreateCommand(lua_State* lua, QorScriptedUnityObjectManager*) override {
        // Read first: a reader that raises takes no object from the pool.
        Fields fields = Read(lua);
        using Command = QorFieldsCommand<Fields, Call, Read, Skip>;
        return QorScriptCommandManager::CreateCommand<Command>()->Initialize(std::move(fields));
    }
};

// The catalogue entry of such a command under its Lua name.
template <class Fields, void (*Call)(const Fields&), Fields (*Read)(lua_State*), bool (*Skip)()>
QorScriptCommandCreatorEntry QorFieldsCommandEntry(const char* luaName) {
    return {luaName, [] { return std::make_unique<QorFieldsCommandCreator<Fields, Call, Read, Skip>>(); }};
}

// Logs a host error of the script side at Error level: with the error's own tags
// when it carries some, else "QOR" and "Lua"; the text names the error's kind.
void QorLogScriptError(const std::exception& error);

}  // namespace qor
