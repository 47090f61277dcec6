#pragma once
// "aaInstantiate" and "aaDestroy": the scripts may issue them with a path, but
// they carry no work (nothing in the game depends on them), so no path the
// scripts name is ever opened.
#include <string>
#include <vector>

#include "runtime/script/qor_command.h"

namespace qor {

class QorScriptCommand_AaInstantiate final : public QorScriptCommand<QorScriptCommand_AaInstantiate> {
public:
    std::string path;

protected:
    void DoRun(lua_State*) override {}
    // The path stays until the next use overwrites it.
    void OnDelete() override {}
};

class QorScriptCommand_AaDestroy final : public QorScriptCommand<QorScriptCommand_AaDestroy> {
public:
    std::string path;

protected:
    void DoRun(lua_State*) override {}
    void OnDelete() override {}
};

class QorScriptCommandCreator_AaInstantiate final : public QorScriptCommandCreator {
public:
    QorScriptCommand<>* ThreadedCreateCommand(lua_State* lua, QorScriptedUnityObjectManager* manager) override;
};

class QorScriptCommandCreator_AaDestroy final : public QorScriptCommandCreator {
public:
    QorScriptCommand<>* ThreadedCreateCommand(lua_State* lua, QorScriptedUnityObjectManager* manager) override;
};

// The two creators, for the script command catalogue.
std::vector<QorScriptCommandCreatorEntry> QorAssetInstantiateCommands();

}  // namespace qor
