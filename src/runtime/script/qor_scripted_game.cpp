#include "runtime/script/qor_scripted_game.h"

#include "runtime/script/qor_event_bus.h"
#include "runtime/loop/qor_game_launcher.h"
#include "runtime/script/qor_script_event_bus.h"
#include "script/qor_lua_comp_converter_library.h"

namespace qor {

QorScriptedGame::QorScriptedGame(std::string gameName, QorLuaFrameInfoConverter* converter)
    : QorGame(std::move(gameName)) {
    QorEventHelper::Initialize();
    scriptThread_ = std::make_unique<QorScriptThread>(this->gameName(), converter, guiManager());
    if (const auto& attach = QorScriptPhaseHooks::instance().attachScriptThread) attach(scriptThread_.get());
}

QorScriptedGame::~QorScriptedGame() { Dispose(); }

void QorScriptedGame::Initialize() {
    QorGame::Initialize();
    scriptThread_->Start();
}

void QorScriptedGame::Update(QorFrameInfo* currentFrame, QorFrameInfo* previousFrame) {
    scriptThread_->Update(currentFrame);
    scriptThread_->RunCommands();
    CopyCompsFromScriptThread();
    QorGame::PostUpdate(currentFrame);
    QorGame::Update(currentFrame, previousFrame);
}

void QorScriptedGame::PostUpdate(QorFrameInfo*) {
    if (const auto& update = QorScriptPhaseHooks::instance().guiUpdate) update();
    CopyCompsToScriptThread();
    CopyEventsToScriptThread();
}

void QorScriptedGame::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    scriptThread_->Join();
    if (const auto& attach = QorScriptPhaseHooks::instance().attachScriptThread) attach(nullptr);
    QorGame::Dispose();
}

bool QorScriptedGame::IsInitialized() const { return scriptThread_->Initialized; }

bool QorScriptedGame::RunTestScript(const std::string& luaPath) { return scriptThread_->RunTestScript(luaPath); }

void QorScriptedGame::RequireFileCompleted() { scriptThread_->RequireFileCompleted(); }

void QorScriptedGame::CopyCompsFromScriptThread() {
    if (lua_State* lua = scriptThread_->lua()) QorLuaCompConverterLibrary::CopyCompsFromScriptThread(lua);
}

void QorScriptedGame::CopyCompsToScriptThread() { QorLuaCompConverterLibrary::CopyCompsToScriptThread(); }

void QorScriptedGame::CopyEventsToScriptThread() { QorScriptEventBusLibrary::CopyEventsToScriptThread(); }

void QorScriptedGame::InstallIntoLauncher() {
    QorLauncherServices::instance().createScriptedGame = [](const std::string& gameName,
                                                            QorLuaFrameInfoConverter* converter) {
        return std::unique_ptr<QorGame>(std::make_unique<QorScriptedGame>(gameName, converter));
    };
}

QorScriptedGame* QorScriptedGame::current() { return dynamic_cast<QorScriptedGame*>(QorGame::instance); }

}  // namespace qor
