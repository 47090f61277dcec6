#include "game/gui/gyro_floating_container.h"

#include "gui/core/qor_gui_manager.h"
#include "runtime/loop/qor_game.h"

namespace qor {

namespace {

QorGuiManager* CurrentGuiManager() {
    return QorGame::instance ? dynamic_cast<QorGuiManager*>(QorGame::instance->guiManager()) : nullptr;
}

}  // namespace

void GyroFloatingContainer::OnStart() {
    if (QorGuiManager* manager = CurrentGuiManager()) manager->RegisterFloatingContainer(*this);
}

void GyroFloatingContainer::OnDestroyed() {
    if (QorGuiManager* manager = CurrentGuiManager()) manager->UnRegisterFloatingContainer(*this);
}

}  // namespace qor
