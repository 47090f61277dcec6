#pragma once
// The driver: the one engine behaviour that runs the framework. The engine calls it
// when it is created, before its first frame, once per frame, on focus and pause
// changes and when it is destroyed; everything else runs from its frame callback.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/base/math_types.h"
#include "platform/engine/core/host_loop.h"
#include "runtime/loop/qor_game_launcher.h"

namespace qor {

class QorUnityManager : public engine::FrameListener {
public:
    static constexpr int kTargetFrameRate = 61;

    // The driver between its creation and its destruction.
    static QorUnityManager* instance;
    // True from the end of the first frame whose run reports itself initialised
    // until the driver is destroyed, across restarts.
    static bool IsManagerInitialized;

    QorUnityManager();
    ~QorUnityManager() override;
    QorUnityManager(const QorUnityManager&) = delete;
    QorUnityManager& operator=(const QorUnityManager&) = delete;

    virtual std::string gameName() const = 0;
    virtual std::unique_ptr<QorFrameInfoFactory> CreateFrameInfoFactory() = 0;
    virtual std::unique_ptr<QorFrameInfoCollector> CreateFrameInfoCollector() = 0;
    virtual std::unique_ptr<QorReplayFactory> CreateReplayFactory() = 0;

    // Engine callbacks. Awake first checks that every required service is installed
    // (QorServices::CheckRequired), then registers the driver with the running host
    // loop, which calls Start before the first frame and Update every frame.
    virtual void Awake();
    virtual void Start();
    virtual void Update();
    void OnApplicationFocus(bool focused);
    void OnApplicationPause(bool paused);
    void Destroy();

    virtual std::unique_ptr<QorGameLauncher> CreateGameLauncher();

    void StartGame();
    // The restart runs after the current frame's steps.
    void RestartGameInTheEndOfTheFrame() { restartInTheEndOfTheFrame_ = true; }
    static void GCCommand();
    void OnUpdateByConsoleCompleted();
    // A button labelled with the record count near the top of the screen; a press
    // counts one more.
    void RecordGUI();
    int currentRecordCount() const { return currentRecordCount_; }

    // Handler lists are replaced whole on change, so a notification in progress is
    // never disturbed. Returns an id for removal.
    int AddApplicationPauseHandler(std::function<void(bool)> handler);
    void RemoveApplicationPauseHandler(int id);
    int AddApplicationFocusHandler(std::function<void(bool)> handler);
    void RemoveApplicationFocusHandler(int id);

    QorPlayModeType playModeType = QorPlayModeType::Normal;
    std::string replayFilename;
    bool updatingByConsole = false;
    const std::string& persistentDataPath() const { return persistentDataPath_; }
    // Null after Destroy; valid until then.
    QorGameLauncher* launcher() const { return launcher_.get(); }
    const std::string& versionText() const { return versionText_; }
    const std::string& svnUrl() const { return svnUrl_; }
    const std::string& localPath() const { return localPath_; }

    // engine::FrameListener: runs Start once, then Update; an error of a frame is
    // reported on the engine log and the next frame runs normally.
    void FrameUpdate() override;
    // The host's focus changes reach the focus handlers.
    void ApplicationFocus(bool focused) override { OnApplicationFocus(focused); }

private:
    using Handlers = std::shared_ptr<const std::vector<std::pair<int, std::function<void(bool)>>>>;
    static void Notify(const Handlers& handlers, bool value);
    static int AddHandler(Handlers& list, int id, std::function<void(bool)> handler);
    static void RemoveHandler(Handlers& list, int id);

    std::string persistentDataPath_;
    std::unique_ptr<QorGameLauncher> launcher_;
    bool destroyed_ = false;
    bool restartInTheEndOfTheFrame_ = false;
    int currentRecordCount_ = 0;
    bool started_ = false;
    engine::HostLoop* loop_ = nullptr;
    std::string versionText_;
    std::string svnUrl_;
    std::string localPath_;
    Handlers pauseHandlers_;
    Handlers focusHandlers_;
    int nextHandler_ = 1;
};

class QorScriptedUnityManager : public QorUnityManager {
public:
    virtual std::unique_ptr<QorLuaFrameInfoConverter> CreateLuaFrameInfoConverter() = 0;
    std::unique_ptr<QorGameLauncher> CreateGameLauncher() override;
};

}  // namespace qor
