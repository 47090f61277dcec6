#pragma once
// Starts, restarts, replays and stops game runs. A run is a game together with the
// play mode that feeds it fixed steps; there is at most one at a time.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/math/fix.h"
#include "runtime/loop/qor_frame_info.h"
#include "runtime/loop/qor_game.h"
#include "runtime/loop/qor_lua_frame_info_converter.h"
#include "runtime/loop/qor_play_mode.h"
#include "runtime/loop/qor_replay.h"
#include "script/qor_script_services.h"

namespace qor {

enum class QorPlayModeType : int { Normal = 0, Playback = 1 };

// The scripted run of a scripted launcher (QorScriptedGame, which lives in the
// script phase's layer); a required service.
class IQorScriptedGameFactory {
public:
    static constexpr const char* kServiceName = "IQorScriptedGameFactory";
    static constexpr bool kServiceRequired = true;

    virtual ~IQorScriptedGameFactory() = default;
    virtual std::unique_ptr<QorGame> Create(const std::string& gameName, QorLuaFrameInfoConverter* converter) = 0;
};

class QorGameLauncher {
public:
    static constexpr const char* kDefaultVideoQualityKey = "DefaultVideoQuality";

    // The launcher constructed last; cleared when it is destroyed.
    static QorGameLauncher* instance;

    explicit QorGameLauncher(std::string gameName);
    virtual ~QorGameLauncher();
    QorGameLauncher(const QorGameLauncher&) = delete;
    QorGameLauncher& operator=(const QorGameLauncher&) = delete;

    // Every later run uses these three.
    void Initialize(std::unique_ptr<QorFrameInfoFactory> frameInfoFactory,
                    std::unique_ptr<QorFrameInfoCollector> frameInfoCollector,
                    std::unique_ptr<QorReplayFactory> replayFactory);

    // Stops the current run and starts a live one. Both this and ReplayGame first
    // check that every required service is installed (QorServices::CheckRequired)
    // and change nothing when one is missing.
    void RestartGame();
    // Stops the current run and plays a replay. A replay that cannot be read is
    // reported, returns null and leaves the current run as it was. The play mode
    // returned stays valid until the run ends.
    QorPlayMode* ReplayGame(const std::string& replayPath);
    QorPlayMode* ReplayGame(std::vector<std::uint8_t> replayData, const std::string& path);
    // Plays the newest replay of the game; without one it reports and changes nothing.
    void ReplayLastGame();
    // The newest "<gameName>*.dgr" in the replay folder by creation time, or nothing.
    static std::optional<std::string> GetLatestReplayFilename();
    // Ends the current run; safe without one.
    void StopGame();
    // Stores the default video quality (0 best, 2 lowest) under "DefaultVideoQuality".
    void CheckDefaultVideoQuality();
    // The quality for a device: 0 for 8+ cores and 12+ GB, 1 for 8+ cores and 8+ GB, else 2.
    static int DefaultVideoQuality(int systemMemoryMB, int processorCount);
    void UpdateGame(fix deltaTime);
    bool IsGameInitialized() const;

    const std::string& gameName() const { return gameName_; }
    // Null without a run; valid until the run ends.
    QorGame* game() const { return game_.get(); }
    QorPlayMode* playMode() const { return playMode_.get(); }
    const std::string& currentVideoName() const { return currentVideoName_; }

protected:
    virtual std::unique_ptr<QorGame> CreateGame();

private:
    QorPlayMode* StartReplay(std::unique_ptr<QorPlayMode> mode, const std::string& path);

    std::string gameName_;
    std::unique_ptr<QorGame> game_;
    std::unique_ptr<QorPlayMode> playMode_;
    std::unique_ptr<QorFrameInfoFactory> frameInfoFactory_;
    std::unique_ptr<QorFrameInfoCollector> frameInfoCollector_;
    std::unique_ptr<QorReplayFactory> replayFactory_;
    // Factories replaced while a run still uses them; they go when that run ends.
    struct Retired {
        std::unique_ptr<QorFrameInfoFactory> frameInfoFactory;
        std::unique_ptr<QorFrameInfoCollector> frameInfoCollector;
        std::unique_ptr<QorReplayFactory> replayFactory;
    };
    std::vector<Retired> retired_;
    std::string currentVideoName_;
};

// Saves the replay of the launcher's current run when a script crashes.
class QorLauncherCrashReplay final : public IQorCrashReplay {
public:
    void SaveReplay(const std::string& descriptor) noexcept override;
};

class QorScriptedGameLauncher : public QorGameLauncher {
public:
    QorScriptedGameLauncher(std::string gameName, std::unique_ptr<QorLuaFrameInfoConverter> converter);

protected:
    std::unique_ptr<QorGame> CreateGame() override;

private:
    std::unique_ptr<QorLuaFrameInfoConverter> converter_;
};

}  // namespace qor
