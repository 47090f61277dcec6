/*
 * Supplies the base driver with its four frame and replay helpers. The factory and the collector
 * must stay a pair, since the collector fills the VexaFrameInfo records that the factory creates;
 * each call hands the caller a new object.
 */
#include "presentation/game/systems/vexa_scripted_unity_manager.h"

#include "presentation/game/systems/vexa_frame_info.h"
#include "runtime/loop/qor_lua_frame_info_converter.h"

namespace qor {

std::unique_ptr<QorFrameInfoFactory> VexaScriptedUnityManager::CreateFrameInfoFactory() {
    return std::make_unique<VexaFrameInfoFactory>();
}
std::unique_ptr<QorFrameInfoCollector> VexaScriptedUnityManager::CreateFrameInfoCollector() {
    return std::make_unique<VexaFrameInfoCollector>();
}
std::unique_ptr<QorReplayFactory> VexaScriptedUnityManager::CreateReplayFactory() {
    return std::make_unique<QorReplayFactory>();
}
std::unique_ptr<QorLuaFrameInfoConverter> VexaScriptedUnityManager::CreateLuaFrameInfoConverter() {
    return std::make_unique<QorLuaFrameInfoConverter>();
}

}  // namespace qor
