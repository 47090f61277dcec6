/*
 * Carries out the single action of each small behaviour, from a life-cycle hook or a click; the
 * sound-bank one alone spans time.
 */
#include "game/gui/utilities/interface_helpers.h"

#include "platform/engine/core/animator.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/core/scene.h"
#include "runtime/loop/qor_game_launcher.h"

namespace qor {

void SoundBankControl::OnStart() {
    // The routine is entered twice. Its flag lives in the mutable lambda: the first call asks for
    // the wait, the second ends it.
    engine::Routines::instance().Start(*this, [this, waited = false]() mutable {
        if (!waited) {
            waited = true;
            return engine::RoutineWait::WaitForSeconds(delayTime);
        }
        // Resolved after the wait, so a loader gone by then is skipped.
        if (engine::GameObject* loader = bankLoader.get()) loader->SetActive(true);
        return engine::RoutineWait::Done();
    });
}

void KeepAnimatorState::OnCreated() {
    if (const auto animator = gameObject().GetComponent<engine::Animator>())
        animator->keepAnimatorStateOnDisable = true;
}

void ClickRestartGame::OnClick() {
    if (QorGameLauncher* launcher = QorGameLauncher::instance) launcher->RestartGame();
}

void QorAutoSetSceneActive::OnStart() { engine::Scene::SetActiveScene(gameObject().scene()); }

}  // namespace qor
