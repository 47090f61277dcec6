#pragma once
// The game's driver: it names the game, records the game's own frame records
// (vexa_frame_info.h) and takes the framework's replay factory and Lua frame
// converter; start-up, the simulation and the launcher are the base driver's.
#include <memory>
#include <string>

#include "runtime/loop/qor_unity_manager.h"

namespace qor {

class VexaScriptedUnityManager : public QorScriptedUnityManager {
public:
    std::string gameName() const override { return "Vexa"; }
    std::unique_ptr<QorFrameInfoFactory> CreateFrameInfoFactory() override;
    std::unique_ptr<QorFrameInfoCollector> CreateFrameInfoCollector() override;
    std::unique_ptr<QorReplayFactory> CreateReplayFactory() override;
    std::unique_ptr<QorLuaFrameInfoConverter> CreateLuaFrameInfoConverter() override;
};

}  // namespace qor
