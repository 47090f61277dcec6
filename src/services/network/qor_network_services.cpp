/*
 * Forwards the service calls of the loop and the script side to static functions of the manager
 * and the schema loader, adding no state of its own.
 */
#include "services/network/qor_network_services.h"

#include "services/network/qor_network_manager.h"
#include "services/network/qor_proto_loader.h"

namespace qor {

void QorNetworkService::InitializeInstance() { QorNetworkManager::InitializeInstance(); }
void QorNetworkService::DestroyInstance() { QorNetworkManager::DestroyInstance(); }
// Null between runs, so it must be fetched anew for a new run.
QorNetworkCollector* QorNetworkService::collector() { return QorNetworkManager::instance; }

void QorProtoLoaderService::Initialize() { QorProtoLoader::Initialize(); }
void QorProtoLoaderService::LoadAllProtos(QorLuaManager& luaManager) { QorProtoLoader::LoadAllProtos(luaManager); }
std::optional<std::string> QorProtoLoaderService::LoadFile(const std::string& name) {
    return QorProtoLoader::LoadFile(name);
}

}  // namespace qor
