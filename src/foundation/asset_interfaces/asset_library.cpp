#include "foundation/asset_interfaces/asset_library.h"

#include "foundation/errors/errors.h"

namespace qor {
namespace {
IQorAssetLibrary* installedLibrary = nullptr;
}

IQorAssetLibrary* ZubLoader::SetLibrary(IQorAssetLibrary* library) {
    IQorAssetLibrary* old = installedLibrary;
    installedLibrary = library;
    return old;
}

IQorAssetLibrary& ZubLoader::library() {
    if (installedLibrary == nullptr) throw InvalidOperationError("The asset library has not been started.");
    return *installedLibrary;
}

void ZubLoader::UnloadAsync(const engine::Handle<engine::Object>& object) {
    if (!object || installedLibrary == nullptr) return;
    installedLibrary->UnloadAsync(object);
}

void QorMemoryAssetLibrary::Add(const std::string& guid, const std::string& name, engine::Handle<engine::Object> asset) {
    Entry& e = byGuid_[guid];
    e.name = name;
    e.asset = std::move(asset);
}

engine::Handle<engine::Object> QorMemoryAssetLibrary::Take(Entry& e) {
    ++e.loads;
    return e.asset;
}

engine::Handle<engine::Object> QorMemoryAssetLibrary::LoadByName(const std::string& name) {
    for (auto& [guid, e] : byGuid_) {
        if (e.name == name) return Take(e);
    }
    throw Error("无法按name[" + name + "]找到资源");
}

engine::Handle<engine::Object> QorMemoryAssetLibrary::Load(const std::string& guid) {
    auto it = byGuid_.find(guid);
    if (it == byGuid_.end()) throw Error("Can not find asset which guid is " + guid);
    return Take(it->second);
}

void QorMemoryAssetLibrary::UnloadAsync(const engine::Handle<engine::Object>& object) {
    for (auto& [guid, e] : byGuid_) {
        if (e.asset.shared() == object.shared() && e.loads > e.unloads) {
            ++e.unloads;
            unloads_.push_back(guid);
            return;
        }
    }
}

int QorMemoryAssetLibrary::loadCount(const std::string& guid) const {
    auto it = byGuid_.find(guid);
    return it == byGuid_.end() ? 0 : it->second.loads;
}

int QorMemoryAssetLibrary::unloadCount(const std::string& guid) const {
    auto it = byGuid_.find(guid);
    return it == byGuid_.end() ? 0 : it->second.unloads;
}

}  // namespace qor
