#pragma once
// A game run with a script side: the run's step wraps the systems in the script
// phase, the commands the scripts queued and the copies of components and events
// between the host and the scripts.
#include <memory>
#include <string>

#include "runtime/loop/qor_game.h"
#include "runtime/loop/qor_game_launcher.h"
#include "runtime/script/qor_script_thread.h"

namespace qor {

class QorScriptedGame : public QorGame {
public:
    QorScriptedGame(std::string gameName, QorLuaFrameInfoConverter* converter);
    ~QorScriptedGame() override;

    // The systems, then the script start-up; a failed start-up raises.
    void Initialize() override;
    // Script phase, commands, component copy-back, post-update and update systems.
    void Update(QorFrameInfo* currentFrame, QorFrameInfo* previousFrame) override;
    // GUI update, component snapshot, event swap; no systems.
    void PostUpdate(QorFrameInfo* frame) override;
    // The script teardown, then the run's. Safe to call twice.
    void Dispose() override;
    bool IsInitialized() const override;

    bool RunTestScript(const std::string& luaPath);
    void RequireFileCompleted();
    void CopyCompsFromScriptThread();
    void CopyCompsToScriptThread();
    void CopyEventsToScriptThread();

    // Valid while the run lives.
    QorScriptThread& scriptThread() { return *scriptThread_; }

    // The current run when it is a scripted one, else null.
    static QorScriptedGame* current();

private:
    std::unique_ptr<QorScriptThread> scriptThread_;
    bool disposed_ = false;
};

// The scripted launcher's runs are this class (IQorScriptedGameFactory).
class QorScriptedGameFactory final : public IQorScriptedGameFactory {
public:
    std::unique_ptr<QorGame> Create(const std::string& gameName, QorLuaFrameInfoConverter* converter) override;
};

}  // namespace qor
