/*
 * Implements an in-memory asset catalogue that serves loads at once or through a queue and tallies
 * loads against releases. An asynchronous load stores its GUID with an unfinished operation;
 * RunScheduler later looks the GUID up, counts the load and completes the operation. Immediate and
 * queued loads both count through Take, and UnloadAsync balances those counts.
 */
#include "foundation/asset_interfaces/asset_library.h"

#include <utility>

#include "foundation/errors/errors.h"

namespace qor {

void QorAssetOperation::Complete(engine::Handle<engine::Object> value) {
    if (isDone_) return;
    // State is set before the handlers run, so they can read the value and a nested Complete
    // returns at the guard.
    isDone_ = true;
    value_ = std::move(value);
    complete.Invoke(*this);
}

void QorAssets::UnloadAsync(const engine::Handle<engine::Object>& object) {
    IQorAssetLibrary* library = QorService<IQorAssetLibrary>::get();
    if (!object || library == nullptr) return;
    library->UnloadAsync(object);
}

void QorMemoryAssetLibrary::Add(const std::string& guid, const std::string& name,
                                engine::Handle<engine::Object> asset) {
    // Adding a known GUID replaces its name and asset but keeps its load and release counts.
    Entry& e = byGuid_[guid];
    e.name = name;
    e.asset = std::move(asset);
}

engine::Handle<engine::Object> QorMemoryAssetLibrary::Take(Entry& e) {
    ++e.loads;
    return e.asset;
}

QorMemoryAssetLibrary::Entry* QorMemoryAssetLibrary::FindByName(const std::string& name) {
    // The map is ordered by GUID, so when two entries share a name the smaller GUID wins.
    for (auto& [guid, e] : byGuid_) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

engine::Handle<engine::Object> QorMemoryAssetLibrary::LoadByName(const std::string& name) {
    if (Entry* e = FindByName(name)) return Take(*e);
    throw Error("无法按name[" + name + "]找到资源");
}

engine::Handle<engine::Object> QorMemoryAssetLibrary::Load(const std::string& guid) {
    auto it = byGuid_.find(guid);
    if (it == byGuid_.end()) throw Error("Can not find asset which guid is " + guid);
    return Take(it->second);
}

std::shared_ptr<QorAssetOperation> QorMemoryAssetLibrary::LoadAsyncByName(const std::string& name) {
    if (name.empty()) throw ArgumentNullError("Key is null or empty");
    for (const auto& [guid, e] : byGuid_) {
        if (e.name != name) continue;
        auto operation = std::make_shared<QorAssetOperation>();
        queued_.emplace_back(guid, operation);
        return operation;
    }
    throw KeyNotFoundError("Cannot find asset '" + name + "'");
}

std::shared_ptr<QorAssetOperation> QorMemoryAssetLibrary::LoadAsync(const std::string& guid) {
    if (guid.empty()) throw ArgumentNullError("Key is null or empty");
    if (!byGuid_.contains(guid)) throw KeyNotFoundError("Cannot find asset '" + guid + "'");
    auto operation = std::make_shared<QorAssetOperation>();
    queued_.emplace_back(guid, operation);
    return operation;
}

void QorMemoryAssetLibrary::RunScheduler() {
    // Emptying the queue first keeps the loop valid when a completion handler queues another load.
    auto due = std::exchange(queued_, {});
    for (auto& [guid, operation] : due) {
        auto it = byGuid_.find(guid);
        // The load is counted only now, and an asset replaced since queuing is delivered in its
        // new form.
        operation->Complete(it != byGuid_.end() ? Take(it->second) : engine::Handle<engine::Object>());
    }
}

void QorMemoryAssetLibrary::UnloadAsync(const engine::Handle<engine::Object>& object) {
    for (auto& [guid, e] : byGuid_) {
        // After 2 loads, two releases are recorded; a third finds 2 > 2 false and searches on,
        // since another GUID may hold the same object.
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
