#include "runtime/script/qor_scripted_game.h"

#include "runtime/loop/qor_driver_services.h"
#include "runtime/script/qor_script_event_bus.h"
#include "runtime/script/qor_script_phase_services.h"
#include "runtime/script/qor_service_results.h"
#include "script/qor_lua_comp_converter_library.h"

namespace qor {

QorScriptedGame::QorScriptedGame(std::string gameName, QorLuaFrameInfoConverter* converter)
    : QorGame(std::move(gameName)) {
    scriptThread_ = std::make_unique<QorScriptThread>(this->gameName(), converter, guiManager());
    QorService<IQorConsole>::use().AttachScriptThread(scriptThread_.get());
}

QorScriptedGame::~QorScriptedGame() { Dispose(); }

void QorScriptedGame::Initialize() {
    QorGame::Initialize();
    scriptThread_->Start();
}

void QorScriptedGame::Update(QorFrameInfo* currentFrame, QorFrameInfo* previousFrame) {
    // The services' answers first, so every phase of the step sees them.
    QorServiceResults::RaiseForStep(currentFrame);
    scriptThread_->Update(currentFrame);
    scriptThread_->RunCommands();
    CopyCompsFromScriptThread();
    QorGame::PostUpdate(currentFrame);
    QorGame::Update(currentFrame, previousFrame);
}

void QorScriptedGame::PostUpdate(QorFrameInfo*) {
    QorService<IQorGuiScriptPhase>::use().Update();
    CopyCompsToScriptThread();
    CopyEventsToScriptThread();
}

void QorScriptedGame::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    scriptThread_->Join();
    QorService<IQorConsole>::use().AttachScriptThread(nullptr);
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

std::unique_ptr<QorGame> QorScriptedGameFactory::Create(const std::string& gameName,
                                                        QorLuaFrameInfoConverter* converter) {
    return std::make_unique<QorScriptedGame>(gameName, converter);
}

QorScriptedGame* QorScriptedGame::current() { return dynamic_cast<QorScriptedGame*>(QorGame::instance); }

}  // namespace qor
