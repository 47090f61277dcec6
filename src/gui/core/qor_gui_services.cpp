#include "gui/core/qor_gui_services.h"

#include "runtime/script/qor_scripted_game.h"

namespace qor {

QorGuiManager* CurrentGuiManager() {
    return QorGame::instance ? dynamic_cast<QorGuiManager*>(QorGame::instance->guiManager()) : nullptr;
}

void QorGuiScriptPhase::CompleteDestroy(lua_State* L) {
    if (QorGuiManager* m = CurrentGuiManager()) m->ThreadedCompleteControlDestroy(L);
}

void QorGuiScriptPhase::PushData(lua_State* L) {
    if (QorGuiManager* m = CurrentGuiManager()) m->ThreadedPushGuiDataToLua(L);
}

void QorGuiScriptPhase::PushEvents(lua_State* L) {
    if (QorGuiManager* m = CurrentGuiManager()) {
        m->ThreadedPushGuiEventsToLua(L);
        m->ThreadedPushSendEventsToLua(L);
    }
}

void QorGuiScriptPhase::PopData(lua_State* L) {
    if (QorGuiManager* m = CurrentGuiManager()) m->ThreadedPopGuiDataFromLua(L);
}

void QorGuiScriptPhase::Update() {
    QorGuiManager* m = CurrentGuiManager();
    QorScriptedGame* run = QorScriptedGame::current();
    if (m && run && run->scriptThread().lua()) m->Update(run->scriptThread().lua());
}

void QorGuiInput::ClearAllCachedEventsInControls() {
    if (QorGuiManager* m = CurrentGuiManager()) m->ClearAllCachedEventsInControls();
}

}  // namespace qor
