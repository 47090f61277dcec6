/*
 * Builds the in-memory catalogue from a read asset info file and does the blocking half of loading
 * and releasing. Load links the records in passes and publishes the finished library last. An
 * asset load notes its source, opens its bundle and the bundles that one needs, loads its
 * dependencies, then fetches its object and enters it in the registry. A release starts once no
 * source is left: the record goes, the bundle is tried for closing, and the dependencies are
 * released in turn. Records belong to their library, while the registry is one table shared by all
 * libraries.
 */
#include "assets/runtime/zub_asset_library.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "assets/files/zub_log.h"
#include "assets/files/zub_path_helper.h"
#include "foundation/errors/errors.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/base/process_state.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

namespace {

// The static sits inside the function so that it is built on first use, whatever the order in
// which other statics are initialised. The reference lets Load and ClearInstance replace the
// pointer in place.
std::shared_ptr<ZubAssetLibrary>& Current() {
    static std::shared_ptr<ZubAssetLibrary> library;
    return library;
}

// Keyed by object address, so two assets that yield the same engine object share one entry and the
// later record wins.
std::unordered_map<const engine::Object*, ZubLoadedAssetInfo>& Loaded() {
    static std::unordered_map<const engine::Object*, ZubLoadedAssetInfo> loaded;
    return loaded;
}

std::string UnknownLocation(ZubFileLocation location) {
    return "Unknown bundle location: " + std::to_string(static_cast<std::int32_t>(location));
}

}  // namespace

// Reads through `asset` and its bundle, so a default-built info, whose `asset` is null, must not
// be printed.
std::string ZubLoadedAssetInfo::ToString() const {
    return "Asset '" + asset->name + "' (" + asset->guid + ") @ '" + asset->bundle->name + "'";
}

// Bundles

ZubBundleInfo::ZubBundleInfo(ZubAssetLibrary& library, const ZubBundleInfoChunk& chunk)
    : name(chunk.name), hash(chunk.hash), location(chunk.location), library_(&library) {}

// Keeps first-seen order without duplicates; GetDependBundles walks the assets in this order.
void ZubBundleInfo::AddAsset(ZubAssetInfo* asset) {
    if (std::find(assets_.begin(), assets_.end(), asset) == assets_.end()) assets_.push_back(asset);
}

// Tests for a record, not for a live object. A loaded scene has a record with an empty object, and
// it must still keep its bundle open.
bool ZubBundleInfo::hasLoadedAssets() const {
    return std::any_of(assets_.begin(), assets_.end(), [](const ZubAssetInfo* a) { return a->loadedInfo.has_value(); });
}

int ZubBundleInfo::loadedAssetsCount() const {
    return static_cast<int>(
        std::count_if(assets_.begin(), assets_.end(), [](const ZubAssetInfo* a) { return a->loadedInfo.has_value(); }));
}

// Names stay in `referenceBundles` after their bundle has closed, so each one is looked up and
// tested again. With three names of which one is closed, the result is 2.
int ZubBundleInfo::referenceBundleLoadedCount() const {
    int n = 0;
    for (const std::string& b : referenceBundles) {
        const ZubBundleInfo* other = library_->GetBundleInfo(b);
        if (other != nullptr && other->hasLoaded()) ++n;
    }
    return n;
}

// The check rejects values outside the two named locations, which a cast from file data could
// produce.
std::string ZubBundleInfo::path() const {
    if (location != ZubFileLocation::Local && location != ZubFileLocation::Download) {
        throw InvalidOperationError(UnknownLocation(location));
    }
    return ZubPathHelper::GetDownloadedAssetPath(name);
}

void ZubBundleInfo::Load(bool loadDependency) {
    // False means "opened because another bundle needs it", and that is the case counted here.
    // TryUnload(false) takes the count back.
    if (!loadDependency) ++referenceCount;
    // An asynchronous open under way is finished now, so the bundle keeps one handle.
    if (!hasLoaded() && !loader.expired()) FinishPendingOpen();
    if (hasLoaded()) {
        // A bundle first opened as a dependency has not opened its own dependencies. The first
        // Load(true) does so here, and `fullLoaded` keeps later calls from repeating the walk.
        if (loadDependency && !fullLoaded) {
            LoadDependBundles();
            fullLoaded = true;
        }
        return;
    }
    bundle = engine::AssetBundle::LoadFromFile(path());
    if (!bundle) throw InvalidOperationError("Failed to load bundle '" + name + "'");
    ZubLog::Info("[SYNC] Loaded bundle '" + name + "'");
    if (loadDependency) {
        LoadDependBundles();
        fullLoaded = true;
    }
    state = ZubBundleState::Loaded;
}

void ZubBundleInfo::LoadDependBundles() {
    const std::vector<ZubBundleInfo*> depends = GetDependBundles();
    for (ZubBundleInfo* b : depends) {
        if (b->hasLoaded()) continue;
        // The name is what referenceBundleLoadedCount looks up later, so it must be noted for `b`
        // to stay open while this bundle is open.
        b->referenceBundles.insert(name);
        // False stops the recursion: `depends` already holds the transitive set.
        b->Load(false);
    }
    ZubLog::Info("[Bundle Deps] Load " + std::to_string(depends.size()) + " depend bundles");
}

// One `visited` set serves all the assets, so a dependency shared by several of them is walked
// once.
std::vector<ZubBundleInfo*> ZubBundleInfo::GetDependBundles() const {
    std::vector<ZubBundleInfo*> bundles;
    std::unordered_set<std::string> visited;
    for (const ZubAssetInfo* a : assets_) a->GetAllBundleReference(bundles, visited);
    // Each asset adds its own bundle before its dependencies, so this bundle is in the list
    // whenever it has assets. Left in, it would count as its own dependency.
    std::erase(bundles, this);
    return bundles;
}

engine::Handle<engine::Object> ZubBundleInfo::LoadAsset(const std::string& guid) {
    if (!bundle) return nullptr;
    // A GUID the catalogue does not know is still tried, as an untyped fetch.
    const ZubAssetInfo* asset = library_->GetAssetInfoByGuid(guid);
    if (asset != nullptr && asset->isSprite) return bundle->LoadAsset<engine::Sprite>(guid);
    return bundle->LoadAsset(guid);
}

bool ZubBundleInfo::LoadScene(const std::string& guid, engine::LoadSceneMode mode) {
    return bundle && bundle->LoadScene(guid, mode);
}

// Asset releases pass true, and a closing bundle passes false for the bundles it needed. In both
// cases the bundle stays open while an asset record or an open dependent remains.
void ZubBundleInfo::TryUnload(bool unloadDependency) {
    if (!unloadDependency) --referenceCount;
    if (!hasLoadedAssets() && referenceBundleLoadedCount() <= 0) Unload(unloadDependency);
}

void ZubBundleInfo::Unload(bool unloadDependency) {
    if (bundle) bundle->Unload(true);
    fullLoaded = false;
    // The handle must go before the dependencies are tried. Say A opened B: while A still had its
    // handle, B would count one open dependent and stay open; with the handle cleared the count is
    // 0 and B can close.
    bundle = nullptr;
    state = ZubBundleState::Downloaded;
    if (unloadDependency) {
        // False again keeps this to one level, as the list is already transitive.
        for (ZubBundleInfo* b : GetDependBundles()) b->TryUnload(false);
    }
    ZubLog::Info("[SYNC] Unloaded bundle '" + name + "'");
}

// Assets

ZubAssetInfo::ZubAssetInfo(ZubAssetLibrary& library, const ZubAssetInfoChunk& chunk, ZubBundleInfo& b)
    : name(chunk.name), path(chunk.path), guid(chunk.guid), bundle(&b), isSprite(chunk.isSprite), library_(&library) {}

std::string ZubAssetInfo::ToString() const { return "Asset: " + name + " (" + guid + ") @ '" + bundle->name + "'"; }

// Direct loads are counted, dependants are a set. Load(guid) twice and Load("X") twice leave a
// count of 2 and one source, so two direct releases but a single release by X are needed. An empty
// source records nothing.
void ZubAssetInfo::AddSource(const std::string& source) {
    if (source == guid) {
        ++directReferenceCount;
    } else if (!source.empty()) {
        sourceTable.insert(source);
    }
}

void ZubAssetInfo::RemoveSource(const std::string& source) {
    if (source == guid) {
        --directReferenceCount;
    } else if (!source.empty()) {
        sourceTable.erase(source);
    }
}

// A source without a record in this library is listed with an empty name, as "(guid)". The order
// is that of the sorted GUIDs.
std::vector<std::string> ZubAssetInfo::GetSources() const {
    std::vector<std::string> out;
    for (const std::string& s : sourceTable) {
        const ZubAssetInfo* a = library_->GetAssetInfoByGuid(s);
        out.push_back((a != nullptr ? a->name : std::string()) + "(" + s + ")");
    }
    return out;
}

void ZubAssetInfo::GetAllBundleReference(std::vector<ZubBundleInfo*>& bundles,
                                         std::unordered_set<std::string>& visited) const {
    // Marking before descending is what ends cycles. If A in b1 needs B in b2 and B needs A, the
    // walk from A gives b1, b2 and stops at the second visit to A.
    if (!visited.insert(guid).second) return;
    if (std::find(bundles.begin(), bundles.end(), bundle) == bundles.end()) bundles.push_back(bundle);
    for (const ZubAssetInfo* d : dependencies) {
        if (d->guid != guid) d->GetAllBundleReference(bundles, visited);
    }
}

void ZubAssetInfo::Load(const std::string& source) {
    // Noted before the early return, so that loading an asset already present still adds a
    // reference that a later Unload must give back.
    AddSource(source);
    // With an asynchronous load pending, this returns before an object exists; that load fills in
    // the record later.
    if (hasLoaded() || isLoading || walking_) return;
    if (!bundle->hasLoaded()) bundle->Load(true);
    // The guard also restores the mark when a dependency or the fetch below throws.
    const Walk walk(*this);
    for (ZubAssetInfo* d : dependencies) {
        // With A needing B and B needing A, Load on A marks A and loads B with A as source; B then
        // finds A walking and passes over it. B so holds no reference that would keep A from being
        // released.
        if (d != this && !d->walking_) d->Load(guid);
    }
    engine::Handle<engine::Object> obj = bundle->LoadAsset(guid);
    if (!obj) throw InvalidOperationError("Failed to load asset '" + name + "' from bundle '" + bundle->name + "'");
    // Set after the null check, so a failed fetch leaves the asset without a record.
    loadedInfo = ZubLoadedAssetInfo{this, obj};
    ZubLoadedAssetLibrary::Add(*loadedInfo);
    ZubLog::Info("[SYNC] Loaded asset '" + name + "' (" + guid + ") from bundle '" + bundle->name + "'");
}

void ZubAssetInfo::LoadScene(const std::string& sceneGuid, engine::LoadSceneMode mode) {
    if (!bundle->hasLoaded()) bundle->Load(true);
    bundle->LoadScene(sceneGuid, mode);
}

void ZubAssetInfo::Unload(const std::string& source) {
    // An unknown source changes nothing. This also ends the release of a cycle: B, released by A,
    // calls back to A with a source A never recorded.
    if (source != guid && sourceTable.count(source) == 0) return;
    RemoveSource(source);
    // Dependencies are released with the asset itself, never under a loaded one.
    if (!Released()) return;
    if (loadedInfo) {
        // Must precede the reset, because the registry key is taken from the record's object.
        ZubLoadedAssetLibrary::Remove(*loadedInfo);
        loadedInfo.reset();
        ZubLog::Info("[SYNC] Unloaded asset '" + name + "' (" + guid + ") from bundle '" + bundle->name + "'");
    }
    // Needs the record gone, since hasLoadedAssets looks at it. It also comes before the
    // dependencies: while this bundle is open, the bundles it opened count it as a dependent and
    // would not close.
    bundle->TryUnload(true);
    for (ZubAssetInfo* d : dependencies) {
        if (d != this) d->Unload(guid);
    }
}

// Depth-first search without recursion. If A waits for B and B waits for C, A.Awaits(C) is true;
// `seen` ends the search when the waits form a loop.
bool ZubAssetInfo::Awaits(const ZubAssetInfo& target) const {
    std::vector<const ZubAssetInfo*> todo{this};
    std::unordered_set<const ZubAssetInfo*> seen{this};
    while (!todo.empty()) {
        const ZubAssetInfo* a = todo.back();
        todo.pop_back();
        for (const ZubAssetInfo* w : a->awaited_) {
            if (w == &target) return true;
            if (seen.insert(w).second) todo.push_back(w);
        }
    }
    return false;
}

// Null means either no entry for the type or an entry whose operation has already gone.
ZubOperationPtr ZubAssetInfo::FindLoader(std::type_index type) const {
    for (const auto& [t, op] : loaders_) {
        if (t == type) return op.lock();
    }
    return nullptr;
}

// Keeps one entry per type, so an expired entry is overwritten rather than joined by a second one.
void ZubAssetInfo::SetLoader(std::type_index type, ZubOperationPtr operation) {
    for (auto& [t, op] : loaders_) {
        if (t == type) {
            op = std::move(operation);
            return;
        }
    }
    loaders_.emplace_back(type, std::move(operation));
}

void ZubAssetInfo::RemoveLoader(std::type_index type) {
    std::erase_if(loaders_, [&](const auto& e) { return e.first == type; });
}

// Resources

std::string ZubResourceInfo::path() const {
    switch (location) {
        case ZubFileLocation::Download: return ZubPathHelper::GetDownloadedResourcePath(name);
        case ZubFileLocation::Local: return ZubPathHelper::GetLocalResourcePath(name);
    }
    throw InvalidOperationError(UnknownLocation(location));
}

// Registry

void ZubLoadedAssetLibrary::Add(const ZubLoadedAssetInfo& info) {
    auto& loaded = Loaded();
    const engine::Object* key = info.obj.shared().get();
    if (loaded.count(key) != 0) {
        engine::LogWarning("Repeat loaded object " + info.asset->name + "(" + info.asset->guid + ")");
    }
    loaded[key] = info;
}

void ZubLoadedAssetLibrary::Remove(const ZubLoadedAssetInfo& info) { Loaded().erase(info.obj.shared().get()); }

const ZubLoadedAssetInfo* ZubLoadedAssetLibrary::Get(const engine::Handle<engine::Object>& obj) {
    auto& loaded = Loaded();
    auto it = loaded.find(obj.shared().get());
    return it == loaded.end() ? nullptr : &it->second;
}

std::size_t ZubLoadedAssetLibrary::count() { return Loaded().size(); }

// Library

std::shared_ptr<ZubAssetLibrary> ZubAssetLibrary::Load(const ZubAssetInfoFile& file) {
    // Bundles come first because assets point at them, and the dependencies are linked in a
    // separate pass because an asset may name one listed after it.
    auto library = std::make_shared<ZubAssetLibrary>();
    ZubAssetLibrary& lib = *library;
    for (const auto& [key, chunk] : file.bundles) {
        lib.bundles_.Add(chunk.name, std::make_unique<ZubBundleInfo>(lib, chunk));
    }
    for (const auto& [key, chunk] : file.assets) {
        auto* b = lib.bundles_.Find(chunk.bundle);
        if (b == nullptr) {
            throw InvalidOperationError("Cannot find bundle info '" + chunk.bundle + "' for asset '" + chunk.guid +
                                        "'");
        }
        auto& asset = lib.guid2Assets_.Add(chunk.guid, std::make_unique<ZubAssetInfo>(lib, chunk, **b));
        // The first asset with a name keeps it. If two are called "icon", GetAssetInfo returns the
        // earlier one and the other is reached by its GUID.
        if (!lib.name2Assets_.Contains(chunk.name)) lib.name2Assets_.Add(chunk.name, asset.get());
        (*b)->AddAsset(asset.get());
    }
    for (const auto& [key, chunk] : file.assets) {
        ZubAssetInfo* asset = lib.GetAssetInfoByGuid(chunk.guid);
        if (asset == nullptr) throw InvalidOperationError("Cannot find asset info for " + chunk.guid);
        for (const std::string& dep : chunk.dependencies) {
            ZubAssetInfo* d = lib.GetAssetInfoByGuid(dep);
            if (d == nullptr) {
                throw InvalidOperationError("Cannot find dependency info '" + dep + "' for asset '" + chunk.guid + "'");
            }
            asset->dependencies.push_back(d);
        }
    }
    for (const auto& [key, chunk] : file.resources) {
        lib.resources_.Add(chunk.name, ZubResourceInfo{chunk.name, chunk.hash, chunk.location});
    }
    // Published once nothing can throw any more, which is why a failed build leaves the former
    // instance in place.
    Current() = library;
    return library;
}

ZubAssetLibrary* ZubAssetLibrary::instance() { return Current().get(); }
// Drops one reference. Operations hold their own, so the library may live on until the last of
// them has gone.
void ZubAssetLibrary::ClearInstance() { Current().reset(); }

ZubAssetLibrary::~ZubAssetLibrary() {
    // The registry must not point at records of a library that has gone.
    for (auto& [key, asset] : guid2Assets_) {
        if (asset->loadedInfo) ZubLoadedAssetLibrary::Remove(*asset->loadedInfo);
    }
}

ZubAssetInfo* ZubAssetLibrary::GetAssetInfoByGuid(const std::string& guid) const {
    const auto* a = guid2Assets_.Find(guid);
    return a != nullptr ? a->get() : nullptr;
}

ZubAssetInfo* ZubAssetLibrary::GetAssetInfo(const std::string& name) const {
    const auto* a = name2Assets_.Find(name);
    return a != nullptr ? *a : nullptr;
}

ZubBundleInfo* ZubAssetLibrary::GetBundleInfo(const std::string& name) const {
    const auto* b = bundles_.Find(name);
    return b != nullptr ? b->get() : nullptr;
}

const ZubResourceInfo* ZubAssetLibrary::GetResourceInfo(const std::string& name) const { return resources_.Find(name); }

std::vector<ZubBundleInfo*> ZubAssetLibrary::bundlesInOrder() const {
    std::vector<ZubBundleInfo*> out;
    out.reserve(bundles_.size());
    for (const auto& [key, b] : bundles_) out.push_back(b.get());
    return out;
}

std::vector<ZubBundleInfo*> ZubAssetLibrary::GetAllBundleInfo() const {
    std::vector<ZubBundleInfo*> out = bundlesInOrder();
    // Compares character codes, not dictionary order: "Zoo" sorts before "apple".
    std::sort(out.begin(), out.end(), [](const ZubBundleInfo* a, const ZubBundleInfo* b) { return a->name < b->name; });
    return out;
}

namespace {

// The constant exists for the side effect of its initialiser, which registers ClearInstance during
// static initialisation.
const int kProcessState = engine::ProcessState::Register(&ZubAssetLibrary::ClearInstance);

}  // namespace

}  // namespace qor
