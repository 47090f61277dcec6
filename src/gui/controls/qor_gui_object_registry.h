#pragma once
// The run's registry of engine objects the scripts hold, as controls look up
// the ids their tables carry.
#include "runtime/loop/qor_game_launcher.h"
#include "runtime/loop/qor_play_mode.h"
#include "runtime/script/qor_script_thread.h"
#include "script/qor_scripted_unity_object_manager.h"
#include "script/qor_unity_object_id.h"

namespace qor {

// Null without a run; valid while the run's load manager lives.
inline QorScriptedUnityObjectManager* QorGuiObjectRegistry() {
    QorPlayMode* playMode = QorGameLauncher::instance ? QorGameLauncher::instance->playMode() : nullptr;
    auto* loads = playMode ? dynamic_cast<IQorScriptLoadManager*>(playMode->loadManager()) : nullptr;
    return loads ? loads->unityObjectManager() : nullptr;
}

// The registered object of the id as a T; none when unknown or of another type.
template <class T>
engine::Handle<T> QorGuiLookUpObject(QorUnityObjectId id) {
    QorScriptedUnityObjectManager* registry = QorGuiObjectRegistry();
    return registry != nullptr && id.valid() ? registry->GetObject(id.id).As<T>() : nullptr;
}

}  // namespace qor
