/*
 * Runs the opening of the game as a stage machine on one engine routine. OnStart hands Step to the
 * routine runner; each call lets RunStage do the work of stage_, pick the next stage and return
 * the wait before the next call. flash_ is the index of the current logo, and the LogoShown and
 * LogoPosted stages repeat until the flashes run out. An exception in an earlier stage jumps to
 * LoadScene, so the remaining logos are lost but the next scene is still requested. The sound
 * object registered during the first logo is released in OnDestroyed.
 */
#include "services/gui/qor_start_scene_manager.h"

#include <exception>
#include <string>

#include "foundation/defs/def_describe.h"
#include "foundation/defs/def_template_kind.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/util/qor_service.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/screen.h"
#include "platform/media/sound_middleware.h"
#include "runtime/loop/qor_build_info.h"
#include "runtime/loop/qor_settings.h"
#include "services/analytics/qor_analytics.h"
#include "services/channel/qor_platform.h"
#include "services/gui/qor_new_hotfix_manager.h"

QOR_DEF(qor::StartSceneManager::Flash, "StartSceneManager.Flash", void, QOR_FIELD(logo), QOR_FIELD(fadeInTime),
        QOR_FIELD(fadeOutTime), QOR_FIELD(fadeOutDelay));
QOR_DEF(qor::StartSceneManager, "StartSceneManager", void, QOR_FIELD(flashes), QOR_FIELD(character));

namespace qor {
namespace {

constexpr float kFirstWait = 1.5f;
constexpr float kLastWait = 1.0f;

void SetLogo(const StartSceneManager::Flash& flash, bool shown) {
    if (flash.logo) flash.logo->SetActive(shown);
}

// Goes by the flags, not by voiceAssetName. Chinese wins when both are set; with neither, as after
// an unreadable record, no language is set here.
void SetVoiceLanguage(const QorNewHotfixManager::UserSettings& settings) {
    const char* language = settings.voiceAssets.Chinese    ? "Chinese"
                           : settings.voiceAssets.Japanese ? "Japanese"
                                                           : nullptr;
    if (language == nullptr) return;
    media::SoundMiddleware::instance().SetCurrentLanguage(language);
    engine::Log(std::string("Set Language ") + language);
}

}  // namespace

void StartSceneManager::OnStart() {
    engine::Routines::instance().Start(*this, [this] { return Step(); });
}

void StartSceneManager::OnDestroyed() {
    // The next scene replaced this one: the load is complete.
    if (registered_) media::SoundMiddleware::instance().UnregisterGameObject(soundObject());
    registered_ = false;
}

// Registering, posting and unregistering must name the same sound object, so all of them take the
// id from here.
std::uint64_t StartSceneManager::soundObject() const { return static_cast<std::uint64_t>(gameObject().instanceId()); }

engine::RoutineWait StartSceneManager::Step() {
    try {
        return RunStage();
    } catch (const std::exception& e) {
        // A broken step costs the logos, never the start of the game.
        engine::LogError(std::string("Start scene: ") + e.what());
    }
    // LoadNextScene threw: stage_ was already Done by then, so the routine ends. Without this test
    // the recursion below would repeat a failing load without end.
    if (stage_ == Stage::LoadScene || stage_ == Stage::Done) {
        stage_ = Stage::Done;
        return engine::RoutineWait::Done();
    }
    // An earlier stage threw, for example in LoadBuildInfo: go straight to the load, without the
    // closing wait. The recursion is one level deep at most, since LoadScene either finishes or
    // ends in the branch above.
    stage_ = Stage::LoadScene;
    return Step();
}

// Needs flash_ < flashes.size(); both callers test that first.
engine::RoutineWait StartSceneManager::ShowLogo() {
    SetLogo(flashes[flash_], true);
    stage_ = Stage::LogoShown;
    return engine::RoutineWait::WaitForSeconds(flashes[flash_].fadeInTime);
}

// Two logos with 0.5 s in and 1 s out reach LoadScene after 1.5 + 2 * (0.5 + 1) + 1 = 5.5 s of
// waits.
engine::RoutineWait StartSceneManager::RunStage() {
    switch (stage_) {
        case Stage::Begin:
            stage_ = Stage::Settings;
            engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
            QorAnalytics::Start();
            return engine::RoutineWait::WaitForSeconds(kFirstWait);
        case Stage::Settings: {
            const QorNewHotfixManager::UserSettings settings = QorNewHotfixManager::LoadUserSettings();
            QorBuildInfoUtility::LoadBuildInfo();
            SetVoiceLanguage(settings);
            for (const Flash& f : flashes) SetLogo(f, false);
            flash_ = 0;
            if (!flashes.empty()) return ShowLogo();
            stage_ = Stage::LoadScene;
            return engine::RoutineWait::WaitForSeconds(kLastWait);
        }
        case Stage::LogoShown:
            stage_ = Stage::LogoPosted;
            // Sound goes with the first logo only, after its fadeInTime; an empty flashes list
            // therefore registers and posts nothing.
            if (flash_ == 0) {
                media::SoundMiddleware& sound = media::SoundMiddleware::instance();
                registered_ = sound.RegisterGameObject(soundObject()) == media::SoundMiddleware::kSuccess;
                // A nonzero eventId wins over eventName.
                if (character.eventId != 0) {
                    sound.PostEvent(character.eventId, soundObject());
                } else if (!character.eventName.empty()) {
                    sound.PostEvent(character.eventName, soundObject());
                }
            }
            return engine::RoutineWait::WaitForSeconds(flashes[flash_].fadeOutTime);
        case Stage::LogoPosted:
            SetLogo(flashes[flash_], false);
            ++flash_;
            if (flash_ < flashes.size()) return ShowLogo();
            stage_ = Stage::LoadScene;
            return engine::RoutineWait::WaitForSeconds(kLastWait);
        case Stage::LoadScene:
            stage_ = Stage::Done;
            LoadNextScene();
            return engine::RoutineWait::Done();
        case Stage::Done: break;
    }
    return engine::RoutineWait::Done();
}

void StartSceneManager::LoadNextScene() {
    const QorSettings* settings = QorSettings::instance();
    // A missing settings object counts as updates on; only enableHotfix set to false leads to the
    // bootstrap scene.
    const bool updates = settings == nullptr || settings->enableHotfix;
    if (updates) {
        QorService<IQorSceneLoading>::use().LoadSceneAsync(kUpdateSceneName);
        return;
    }
    // Caught here rather than in Step: stage_ is already Done, so an exception reaching Step would
    // end the routine before the bootstrap scene is requested. A throw from LoadAssetsInfo also
    // skips Initialize.
    try {
        QorBuildInfoUtility::LoadAssetsInfo();
        QorLocalizationManager::Initialize();
    } catch (const std::exception& e) {
        // Missing version records cost the information, never the start of the game.
        engine::LogError(std::string("Start scene: ") + e.what());
    }
    QorService<IQorSceneLoading>::use().LoadSceneAsync(QorPlatformBootstrap::kSceneName);
}

void RegisterStartSceneTemplates() { QorRegisterTemplateKind<StartSceneManager>(); }
void UnregisterStartSceneTemplates() { QorUnregisterTemplateKind<StartSceneManager>(); }

}  // namespace qor
