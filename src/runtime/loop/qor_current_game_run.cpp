/*
 * Answers the entity core from the static instance pointers of the game and the driver, read
 * afresh on each call, so a replaced or ended run is noticed.
 */
#include "runtime/loop/qor_current_game_run.h"

#include "runtime/loop/qor_game.h"
#include "runtime/loop/qor_unity_manager.h"

namespace qor {

QorSystemManager* QorCurrentGameRun::gameSystemManager() {
    return QorGame::instance != nullptr ? QorGame::instance->systemManager() : nullptr;
}

std::string QorCurrentGameRun::gameName() {
    if (QorUnityManager::instance != nullptr) return QorUnityManager::instance->gameName();
    return QorGame::instance != nullptr ? QorGame::instance->gameName() : std::string();
}

}  // namespace qor
