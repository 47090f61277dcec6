#pragma once
// The network layer's services for the game loop and the script side: the run's
// network manager (IQorNetwork) and the message schemas (IQorProtoLoader).
#include "runtime/loop/qor_play_mode_services.h"
#include "script/qor_script_services.h"

namespace qor {

class QorNetworkService final : public IQorNetwork {
public:
    void InitializeInstance() override;
    void DestroyInstance() override;
    QorNetworkCollector* collector() override;
};

class QorProtoLoaderService final : public IQorProtoLoader {
public:
    void Initialize() override;
    void LoadAllProtos(QorLuaManager& luaManager) override;
    std::optional<std::string> LoadFile(const std::string& name) override;
};

}  // namespace qor
