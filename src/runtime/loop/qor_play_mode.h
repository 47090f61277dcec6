#pragma once
// Turns the engine's irregular frames into the simulation's fixed steps and runs a
// game run step by step, live (records collected from the device and services) or
// in playback (the records of a replay).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/math/fix.h"
#include "runtime/loop/qor_frame_info.h"
#include "runtime/loop/qor_load_manager_base.h"
#include "runtime/loop/qor_play_mode_services.h"
#include "runtime/loop/qor_replay.h"

namespace qor {

class QorGame;

class QorPlayMode {
public:
    // Live. The factories are not owned and must outlive the play mode.
    QorPlayMode(std::string gameName, QorFrameInfoFactory* frameFactory, QorFrameInfoCollector* frameCollector,
                QorReplayFactory* replayFactory);
    // Playback of a replay file.
    QorPlayMode(std::string gameName, QorFrameInfoFactory* frameFactory, QorFrameInfoCollector* frameCollector,
                QorReplayFactory* replayFactory, std::string replayFilename);
    // Playback of a replay's bytes.
    QorPlayMode(std::string gameName, QorFrameInfoFactory* frameFactory, QorFrameInfoCollector* frameCollector,
                QorReplayFactory* replayFactory, std::vector<std::uint8_t> replayData);
    ~QorPlayMode();
    QorPlayMode(const QorPlayMode&) = delete;
    QorPlayMode& operator=(const QorPlayMode&) = delete;

    // Input manager, seed, replay, network and device managers. A replay that cannot
    // be read throws (naming it) after undoing what Start had set up.
    void Start();
    // Network and device managers, every load of the run, the input manager.
    void Stop();
    // Zero or more steps of `game` for one engine frame of `deltaTime`.
    void Update(QorGame* game, fix deltaTime);

    // The record of the next step, or null when no step is due.
    QorFrameInfo* GetFrameInfo(fix deltaTime);
    QorFrameInfo* GetPreviousFrameInfo();

    // Writes what this live run has recorded (its seed and its records) as a replay
    // file named after the game and the descriptor, never over an existing one
    // (QorReplay::SaveAsNew); returns the path. A playback writes nothing (its replay
    // exists already) and returns the empty text, as does a failed write (logged).
    std::string SaveReplay(const std::string& descriptor);

    // 1 once playback has finished, else the share of recorded frames played.
    float replayProgress() const;
    bool replayMode() const { return replayMode_; }
    void setReplayMode(bool mode) { replayMode_ = mode; }
    float replaySpeed = 1.0f;
    // Valid from Start to the play mode's end.
    QorReplay* replay() const { return replay_.get(); }
    QorPlayModeInput* inputManager() const { return inputManager_.get(); }
    QorLoadManagerBase* loadManager() const { return loadManager_.get(); }
    const std::string& gameName() const { return gameName_; }
    void setGameName(std::string name) { gameName_ = std::move(name); }

    // Handlers run once when playback has consumed the last recorded frame.
    int AddReplayFinishHandler(std::function<void()> handler);
    void RemoveReplayFinishHandler(int id);

    // The accumulated engine time not yet stepped; for inspection.
    fix currentDeltaTime() const { return currentDeltaTime_; }
    bool replayFinished() const { return replayFinished_; }
    // Whether the steps take the device's input: a live run, or a playback past its
    // last recorded frame that the settings let go on live (continueAfterReplayEnds).
    bool stepsLive() const;
    std::int32_t currentFrameIndex() const { return currentFrameIndex_; }

private:
    void Step(QorGame* game, fix deltaTime);
    QorFrameInfo* GetNormalFrameInfo(fix deltaTime);
    QorFrameInfo* GetReplayFrameInfo(fix deltaTime);
    QorFrameInfo* GetReplayFrame();
    QorFrameInfo* GetRuntimeFrame(fix deltaTime);
    QorFrameInfo* TakeAsPrevious(QorFrameInfoPtr record);
    static bool VSyncOn();
    void RaiseReplayFinish();

    std::string gameName_;
    QorFrameInfoFactory* frameFactory_;
    QorFrameInfoCollector* frameCollector_;
    QorReplayFactory* replayFactory_;
    std::unique_ptr<QorLoadManagerBase> loadManager_;
    std::unique_ptr<QorPlayModeInput> inputManager_;
    std::unique_ptr<QorReplay> replay_;
    QorFrameInfoPtr previousFrame_;
    std::int32_t frameIndex_ = 0;
    fix currentDeltaTime_;
    std::vector<std::pair<int, std::function<void()>>> replayFinish_;
    int nextHandler_ = 1;
    bool replayMode_ = false;
    bool replayFinished_ = false;
    std::int32_t currentFrameIndex_ = 0;
    std::vector<std::uint8_t> replayData_;
    std::string replayFilename_;
    int delayCount_ = 0;
    QorFrameSources sources_;
    bool started_ = false;
};

}  // namespace qor
