/*
 * Converts irregular engine time into game steps. Update decides how many steps an engine frame
 * may attempt, Step asks for one record and runs the game's phases on it, and GetFrameInfo takes
 * that record from live collection or from the replay. Time not yet stepped waits in
 * currentDeltaTime_, which both sources share. Start must succeed before any step can happen; it
 * also publishes pointers to this run's managers through QorFrameSources::current, which Stop and
 * the destructor withdraw.
 */
#include "runtime/loop/qor_play_mode.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <ctime>

#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"
#include "foundation/log/qor_profiler.h"
#include "foundation/math/frandom.h"
#include "platform/engine/base/application.h"
#include "platform/engine/core/host_loop.h"
#include "runtime/loop/qor_engine_device_readings.h"
#include "runtime/loop/qor_game.h"
#include "runtime/loop/qor_settings.h"

namespace qor {

namespace {

// Built on first use and kept until the program ends, so the address given to the device manager
// in Start stays valid across runs.
const QorEngineDeviceReadings& EngineReadings() {
    static const QorEngineDeviceReadings readings;
    return readings;
}

}  // namespace

// DateTime-style ticks of the local time: 100 ns units since 0001-01-01.
std::int64_t IQorLocalTime::LocalTicks() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // The clock's nanoseconds divided by 100 give ticks since 1970; the constant below moves the
    // origin back to year 1.
    const std::int64_t unixTicks = duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100;
    constexpr std::int64_t kUnixEpochTicks = 621355968000000000;
    // tm_gmtoff is in seconds and a second has 10,000,000 ticks, so one hour east of UTC adds 3600
    // * 10,000,000 = 36,000,000,000.
    return kUnixEpochTicks + unixTicks + static_cast<std::int64_t>(local.tm_gmtoff) * 10000000;
}

QorPlayMode::QorPlayMode(std::string gameName, QorFrameInfoFactory* frameFactory, QorFrameInfoCollector* frameCollector,
                         QorReplayFactory* replayFactory)
    : gameName_(std::move(gameName)),
      frameFactory_(frameFactory),
      frameCollector_(frameCollector),
      replayFactory_(replayFactory),
      loadManager_(QorService<IQorLoadManagerFactory>::use().Create()) {
    loadManager_->SetPlaybackMode(false);
}

// Runs the live constructor first and then switches the result, including its load manager, to
// playback. The file is not read until Start.
QorPlayMode::QorPlayMode(std::string gameName, QorFrameInfoFactory* frameFactory, QorFrameInfoCollector* frameCollector,
                         QorReplayFactory* replayFactory, std::string replayFilename)
    : QorPlayMode(std::move(gameName), frameFactory, frameCollector, replayFactory) {
    loadManager_->SetPlaybackMode(true);
    replayMode_ = true;
    currentFrameIndex_ = -1;
    replayFinished_ = false;
    replayFilename_ = std::move(replayFilename);
}

// Leaves the file name empty, which is how Start knows to load the bytes; if the bytes are empty
// too, Start takes the file branch.
QorPlayMode::QorPlayMode(std::string gameName, QorFrameInfoFactory* frameFactory, QorFrameInfoCollector* frameCollector,
                         QorReplayFactory* replayFactory, std::vector<std::uint8_t> replayData)
    : QorPlayMode(std::move(gameName), frameFactory, frameCollector, replayFactory, std::string()) {
    replayData_ = std::move(replayData);
}

QorPlayMode::~QorPlayMode() {
    // Compares first, because another play mode may have published its own sources since; those
    // must stay in place.
    if (QorFrameSources::current == &sources_) QorFrameSources::current = nullptr;
}

void QorPlayMode::Start() {
    QorService<IQorProfiler>::use().Initialize();
    inputManager_ = QorService<IQorInputManagerFactory>::use().Create(gameName_);
    currentDeltaTime_ = fix::Zero;
    currentFrameIndex_ = 0;
    replayFinished_ = false;

    if (replayMode_) {
        auto replay = replayFactory_->CreateReplay(frameFactory_);
        try {
            if (replayFilename_.empty() && !replayData_.empty()) {
                replay->Load(replayData_, "replay data");
            } else {
                replay->Load(replayFilename_);
            }
        } catch (...) {
            // Nothing of the run stays half made.
            inputManager_->Dispose();
            inputManager_.reset();
            throw;
        }
        // Reached only after a complete load, so a replay that throws never becomes replay_.
        replay_ = std::move(replay);
        FRandom::Init(replay_->randomSeed);
    } else {
        const std::int64_t ticks = QorService<IQorLocalTime>::use().LocalTicks();
        // Keeps the low 32 bits of the ticks. The same value goes into the replay, so playback can
        // seed FRandom identically.
        const auto seed = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks)));
        FRandom::Init(seed);
        replay_ = replayFactory_->CreateReplay(frameFactory_);
        replay_->randomSeed = seed;
    }
    // The clipboard is the program's own and starts empty, so a paste in a replay
    // finds only what the run copied before it.
    engine::Application::SetClipboard({});

    IQorNetwork& network = QorService<IQorNetwork>::use();
    network.InitializeInstance();
    QorDeviceManager::InitializeInstance(&EngineReadings());
    sources_.loadManager = loadManager_.get();
    sources_.input = inputManager_.get();
    sources_.network = network.collector();
    QorFrameSources::current = &sources_;
    started_ = true;
}

void QorPlayMode::Stop() {
    // The network instance is destroyed only if Start ran to its end; the other steps run
    // regardless, with a check for an input manager that a failed Start has already dropped.
    if (started_) QorService<IQorNetwork>::use().DestroyInstance();
    QorDeviceManager::DestroyInstance();
    loadManager_->UnloadAll();
    if (inputManager_) inputManager_->Dispose();
    if (QorFrameSources::current == &sources_) QorFrameSources::current = nullptr;
    started_ = false;
}

void QorPlayMode::Update(QorGame* game, fix deltaTime) {
    if (game == nullptr) return;
    const float s = replaySpeed;
    // Zero, negative or not a number: paused, and no engine time is kept.
    if (!(s > 0.0f)) return;
    if (s >= 1.0f) {
        int steps = 1;
        if (replayMode_) {
            // Playback rounds the speed up to whole steps, so 2.5 attempts 3, and each attempt
            // adds the full deltaTime. A live run makes one attempt at any speed from 1 up. The
            // INT_MAX test comes before the cast because converting a float beyond int's range is
            // undefined.
            const float c = std::ceil(s);
            steps = c >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(c);
        }
        for (int i = 0; i < steps; ++i) Step(game, deltaTime);
        return;
    }
    // Below speed 1, calls are counted until the count reaches 1/s, which is 4 at speed 0.25. The
    // deltaTime of a call that is only counted is not added to currentDeltaTime_.
    if (1.0f / s <= static_cast<float>(delayCount_)) {
        delayCount_ = 0;
        Step(game, deltaTime);
    } else {
        ++delayCount_;
    }
}

void QorPlayMode::Step(QorGame* game, fix deltaTime) {
    IQorProfiler& profiler = QorService<IQorProfiler>::use();
    profiler.SubmitFrame();
    profiler.ResetFrame();
    QorFrameInfo* frame = GetFrameInfo(deltaTime);
    QorFrameInfo* previous = GetPreviousFrameInfo();
    // With no record due, none of the game's phases run, Render included.
    if (frame == nullptr) return;
    game->Update(frame, previous);
    game->LateUpdate(frame);
    game->Render();
    game->PostUpdate(frame);
}

QorFrameInfo* QorPlayMode::GetFrameInfo(fix deltaTime) {
    // Before Start there is no input manager or replay, and the functions below use both without
    // checking.
    if (!started_) return nullptr;
    return replayMode_ ? GetReplayFrameInfo(deltaTime) : GetNormalFrameInfo(deltaTime);
}

QorFrameInfo* QorPlayMode::GetPreviousFrameInfo() {
    if (!previousFrame_) previousFrame_ = frameFactory_->emptyFrame();
    return previousFrame_.get();
}

bool QorPlayMode::VSyncOn() {
    const engine::HostLoop* loop = engine::HostLoop::instance();
    // Without a host loop vsync counts as off, so steps are then paid from the accumulated time.
    return loop != nullptr && loop->time().vSyncCount() != 0;
}

QorFrameInfo* QorPlayMode::TakeAsPrevious(QorFrameInfoPtr record) {
    // The record of the step before goes back to the factory here, so a pointer returned by an
    // earlier call must not be used any more.
    if (previousFrame_) frameFactory_->ReleaseFrameInfo(previousFrame_);
    previousFrame_ = std::move(record);
    return previousFrame_.get();
}

QorFrameInfo* QorPlayMode::GetNormalFrameInfo(fix deltaTime) {
    // Runs on every engine frame, even when the check below finds no step due.
    frameCollector_->Update();
    const fix interval = QorSettings::frameInterval;
    fix stepTime;
    if (!VSyncOn()) {
        currentDeltaTime_ += deltaTime;
        if (currentDeltaTime_ < interval) return nullptr;
        // One step per engine frame, as many whole intervals as have accumulated.
        const fix n = fix::Floor(currentDeltaTime_ / interval);
        // With an interval of 0.25 and 0.625 accumulated, n is 2: the step covers 0.5 and 0.125
        // stays for later frames.
        stepTime = n * interval;
        currentDeltaTime_ -= stepTime;
    } else {
        stepTime = deltaTime;
    }
    QorFrameInfoPtr record = frameFactory_->CreateFrameInfo();
    record->index = frameIndex_++;
    // The load handles' clocks advance by the step's time.
    record->deltaTime = stepTime;
    loadManager_->Update(replay_.get(), *record);
    frameCollector_->Collect(replay_.get(), *record, stepTime);
    // Recording comes after the load manager and the collector have handled the record, so the
    // replay receives it as they leave it.
    if (replay_) replay_->Record(*record);
    inputManager_->Update(record->inputFrame());
    return TakeAsPrevious(std::move(record));
}

bool QorPlayMode::stepsLive() const {
    if (!replayMode_) return true;
    const QorSettings* settings = QorSettings::instance();
    return replayFinished_ && settings != nullptr && settings->continueAfterReplayEnds;
}

QorFrameInfo* QorPlayMode::GetReplayFrameInfo(fix deltaTime) {
    currentDeltaTime_ += deltaTime;
    QorFrameInfo* record = nullptr;
    if (!replayFinished_) {
        record = GetReplayFrame();
        // Done on every call during playback, even when no record is due, and before the record's
        // input is applied below.
        inputManager_->Clear();
    } else if (const QorSettings* settings = QorSettings::instance();
               settings != nullptr && settings->continueAfterReplayEnds) {
        record = GetRuntimeFrame(deltaTime);
    } else {
        return nullptr;
    }
    if (record != nullptr) {
        loadManager_->Update(replay_.get(), *record);
        inputManager_->Update(record->inputFrame());
    }
    return record;
}

QorFrameInfo* QorPlayMode::GetReplayFrame() {
    const auto& frames = replay_->frames;
    if (currentFrameIndex_ < 0 || static_cast<std::size_t>(currentFrameIndex_) >= frames.size()) {
        // A replay without records is over before it starts.
        replayFinished_ = true;
        RaiseReplayFinish();
        return nullptr;
    }
    QorFrameInfo* item = frames[static_cast<std::size_t>(currentFrameIndex_)].get();
    // A record is due once the accumulated time covers its own recorded length. With a length of
    // 0.5, 0.375 accumulated waits; another 0.25 makes 0.625, the record is taken and 0.125
    // remains.
    if (currentDeltaTime_ < item->deltaTime) return nullptr;
    ++currentFrameIndex_;
    currentDeltaTime_ -= item->deltaTime;
    if (static_cast<std::size_t>(currentFrameIndex_) == frames.size()) {
        replayFinished_ = true;
        // The handlers run before the game steps on this last record, which is still returned. The
        // flag is already set, so replayProgress gives them 1.
        RaiseReplayFinish();
    }
    return item;
}

// Live step after the recorded frames have run out. The caller has already added deltaTime to
// currentDeltaTime_, so it is not added again here.
QorFrameInfo* QorPlayMode::GetRuntimeFrame(fix deltaTime) {
    frameCollector_->Update();
    const fix interval = QorSettings::frameInterval;
    fix stepTime;
    if (!VSyncOn()) {
        if (currentDeltaTime_ < interval) return nullptr;
        currentDeltaTime_ -= interval;
        // Unlike GetNormalFrameInfo, no fraction is kept when two or more intervals are owed. With
        // an interval of 0.25, 0.625 owed becomes one step of 0.625, while 0.375 gives a step of
        // 0.25 and leaves 0.125.
        if (currentDeltaTime_ >= interval) {
            // Everything owed goes into this one step, fraction included.
            stepTime = currentDeltaTime_ + interval;
            currentDeltaTime_ = fix::Zero;
        } else {
            stepTime = interval;
        }
    } else {
        stepTime = deltaTime;
    }
    QorFrameInfoPtr record = frameFactory_->CreateFrameInfo();
    frameCollector_->Collect(replay_.get(), *record, stepTime);
    record->index = frameIndex_++;
    return TakeAsPrevious(std::move(record));
}

void QorPlayMode::RaiseReplayFinish() {
    // Iterates over a copy so that a handler may add or remove handlers. One removed during the
    // loop still runs this time.
    const auto handlers = replayFinish_;
    for (const auto& [id, handler] : handlers) handler();
}

int QorPlayMode::AddReplayFinishHandler(std::function<void()> handler) {
    // Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
    // handler.
    const int id = nextHandler_++;
    replayFinish_.emplace_back(id, std::move(handler));
    return id;
}

void QorPlayMode::RemoveReplayFinishHandler(int id) {
    std::erase_if(replayFinish_, [id](const auto& entry) { return entry.first == id; });
}

float QorPlayMode::replayProgress() const {
    if (replayFinished_) return 1.0f;
    // Guards the division below against a replay without frames. With 30 of 120 frames consumed
    // the result is 0.25.
    if (!replay_ || replay_->frames.empty()) return 0.0f;
    return static_cast<float>(currentFrameIndex_) / static_cast<float>(replay_->frames.size());
}

std::string QorPlayMode::SaveReplay(const std::string& descriptor) {
    // A replay leaves nothing behind outside the program.
    if (!replay_ || replayMode_) return {};
    try {
        // Making the path and writing the file share the same handler: an Error from either is
        // logged and gives the empty text, while other exception types reach the caller.
        return replay_->SaveAsNew(QorReplay::GenerateReplayPath(gameName_, descriptor));
    } catch (const Error& e) {
        QorLogger::Error({"QOR"}, e.what());
        return {};
    }
}

}  // namespace qor
