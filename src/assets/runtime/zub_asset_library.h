#pragma once
// The catalogue of the content version in use, in memory: one record per bundle,
// asset and resource of the asset info file, the dependency graph, the load state
// of every bundle and asset, the reference counts that decide releases, and the
// registry from loaded engine objects back to their assets.
//
// Counting: every caller's load of an asset uses the asset's own GUID as source
// (`directReferenceCount`); a dependency load uses the GUID of the asset that
// needs it (`sourceTable`). An asset is released when both are empty. A bundle is
// closed when none of its assets is loaded and no bundle that opened it as a
// dependency is still open.
//
// The synchronous paths are here; the asynchronous entry points (LoadAsync and
// the rest) return operations declared in zub_load_operations.h, which callers of
// them include.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "assets/files/zub_catalogue_files.h"
#include "assets/files/zub_ordered_map.h"
#include "assets/runtime/zub_operation.h"
#include "platform/engine/assets/asset_bundle.h"
#include "platform/engine/core/object.h"

namespace qor {

enum class ZubBundleState : std::int32_t { Downloaded = 0, Loading = 1, Loaded = 2, Unloading = 3 };

class ZubAssetLibrary;
class ZubAssetInfo;
class ZubBundleInfo;
class ZubLoadBundleOperation;
class ZubLoadSceneOperation;
class ZubUnloadSceneOperation;
template <class T>
class ZubLoadAssetOperation;
namespace detail {
class ZubAssetLoad;
}

// The result of an asset load: the engine object as a T.
template <class T>
using ZubAssetOperation = ZubTypedOperation<engine::Handle<T>>;

// A loaded asset: its record and object (none for a scene).
struct ZubLoadedAssetInfo {
    ZubAssetInfo* asset = nullptr;
    engine::Handle<engine::Object> obj;

    // "Asset '<name>' (<guid>) @ '<bundle name>'".
    std::string ToString() const;
};

class ZubBundleInfo {
public:
    std::string name;
    ZubDigest hash;
    ZubFileLocation location = ZubFileLocation::Local;
    ZubBundleState state = ZubBundleState::Downloaded;
    engine::Handle<engine::AssetBundle> bundle;
    // The pending asynchronous open, or none. Held weakly: the operation refers
    // to its library, and whoever waits for the open holds it.
    std::weak_ptr<ZubLoadBundleOperation> loader;
    bool fullLoaded = false;
    // Read only by diagnostics.
    int referenceCount = 0;
    // Bundles that opened this one as their dependency; never shrinks.
    std::set<std::string> referenceBundles;

    ZubBundleInfo(ZubAssetLibrary& library, const ZubBundleInfoChunk& chunk);

    void AddAsset(ZubAssetInfo* asset);
    // Valid until the library ends.
    const std::vector<ZubAssetInfo*>& GetAllAssetsInfo() const { return assets_; }

    bool hasLoaded() const { return static_cast<bool>(bundle); }
    bool hasLoadedAssets() const;
    int loadedAssetsCount() const;
    int referenceBundleLoadedCount() const;
    // Every bundle is opened from the download folder. Throws for an unknown location.
    std::string path() const;

    // Opens the bundle now (see the library's counting rules). Throws
    // "Failed to load bundle '<name>'" when the engine gives no bundle.
    void Load(bool loadDependency);
    // The asset of that GUID from the open bundle: sprite-typed for sprites,
    // otherwise the entry's object; none when the bundle is closed or gives none.
    engine::Handle<engine::Object> LoadAsset(const std::string& guid);
    // Opens the scene of that GUID now; false when the engine could not.
    bool LoadScene(const std::string& guid, engine::LoadSceneMode mode);
    // The bundles this bundle's assets need (transitively), first seen first, itself excluded.
    std::vector<ZubBundleInfo*> GetDependBundles() const;
    void TryUnload(bool unloadDependency);
    // Closes now, destroying the objects fetched from the bundle.
    void Unload(bool unloadDependency);

    // Asynchronous entry points (zub_load_operations.h); none queues anything.
    ZubOperationPtr LoadAsync(bool loadDependency);
    std::shared_ptr<ZubParallelOperation> LoadDependBundlesAsync();
    ZubOperationPtr UnloadAsync();

    ZubAssetLibrary& library() const { return *library_; }
    // "Bundle: <name>".
    std::string ToString() const { return "Bundle: " + name; }

private:
    void LoadDependBundles();
    void FinishPendingOpen();
    ZubAssetLibrary* library_;
    std::vector<ZubAssetInfo*> assets_;
};

class ZubAssetInfo {
public:
    std::string name;
    std::string path;
    std::string guid;
    // In catalogue order; a GUID listed twice stays twice. Valid until the library ends.
    std::vector<ZubAssetInfo*> dependencies;
    ZubBundleInfo* bundle = nullptr;
    std::optional<ZubLoadedAssetInfo> loadedInfo;
    bool isLoading = false;
    // GUIDs of the assets that hold this one as a dependency.
    std::set<std::string> sourceTable;
    int directReferenceCount = 0;
    bool isSprite = false;

    ZubAssetInfo(ZubAssetLibrary& library, const ZubAssetInfoChunk& chunk, ZubBundleInfo& bundle);

    // Loaded with an object that still exists (a scene never is).
    bool hasLoaded() const { return loadedInfo.has_value() && static_cast<bool>(loadedInfo->obj); }

    void AddSource(const std::string& source);
    void RemoveSource(const std::string& source);
    int GetSourceCount() const { return static_cast<int>(sourceTable.size()); }
    // "<name>(<guid>)" of each source.
    std::vector<std::string> GetSources() const;
    bool Released() const { return sourceTable.empty() && directReferenceCount <= 0; }

    // Synchronous load with one reference for `source`. Throws the bundle's failure
    // or "Failed to load asset '<name>' from bundle '<bundle name>'".
    void Load(const std::string& source);
    // Opens the scene now; no reference, no loaded record.
    void LoadScene(const std::string& sceneGuid, engine::LoadSceneMode mode);
    // Synchronous release of the reference of `source`.
    void Unload(const std::string& source);
    void GetAllBundleReference(std::vector<ZubBundleInfo*>& bundles, std::unordered_set<std::string>& visited) const;

    // Asynchronous entry points (zub_load_operations.h); none queues anything.
    template <class T>
    std::shared_ptr<ZubAssetOperation<T>> LoadAsync(const std::string& source);
    std::shared_ptr<ZubLoadSceneOperation> LoadSceneAsync(engine::LoadSceneMode mode, const std::string& source);
    ZubOperationPtr UnloadAsync(const std::string& source);
    std::shared_ptr<ZubUnloadSceneOperation> UnloadSceneAsync(const std::string& source);

    ZubAssetLibrary& library() const { return *library_; }
    // "Asset: <name> (<guid>) @ '<bundle name>'".
    std::string ToString() const;

private:
    friend class detail::ZubAssetLoad;
    // The pending asynchronous load of each type (one map per type, keyed by this GUID).
    ZubOperationPtr FindLoader(std::type_index type) const;
    void SetLoader(std::type_index type, ZubOperationPtr operation);
    void RemoveLoader(std::type_index type);

    ZubAssetLibrary* library_;
    // Weak for the same reason as ZubBundleInfo::loader.
    std::vector<std::pair<std::type_index, std::weak_ptr<ZubOperation>>> loaders_;
    // Cycle marks. Authored dependencies may form cycles, which end at the second
    // visit: an asset whose synchronous load is under way (`walking_`), or whose
    // pending load already waits, through `awaited_`, for the asset that meets it,
    // counts as present for its dependants and gets no source from them.
    bool walking_ = false;
    std::vector<const ZubAssetInfo*> awaited_;
    bool Awaits(const ZubAssetInfo& target) const;
    // Marks the asset as walking its dependencies for the guard's life.
    class Walk {
    public:
        explicit Walk(ZubAssetInfo& asset) : asset_(asset), was_(asset.walking_) { asset.walking_ = true; }
        ~Walk() { asset_.walking_ = was_; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

    private:
        ZubAssetInfo& asset_;
        bool was_;
    };
};

struct ZubResourceInfo {
    std::string name;
    ZubDigest hash;
    ZubFileLocation location = ZubFileLocation::Local;
    // Downloaded or shipped folder by location; throws for an unknown location.
    std::string path() const;
};

// Loaded engine objects back to their records, across libraries.
class ZubLoadedAssetLibrary {
public:
    enum class LoaderInfoType : std::int32_t { Null = 0, Asset = 1, Bundle = 2 };
    enum class LoaderOperation : std::int32_t { Null = 0, Load = 1, LoadAsync = 2, Unload = 3, UnloadAsync = 4 };

    // Warns "Repeat loaded object <name>(<guid>)" for an object registered already, then replaces.
    static void Add(const ZubLoadedAssetInfo& info);
    static void Remove(const ZubLoadedAssetInfo& info);
    // The record, or null; valid until the object is next added or removed.
    static const ZubLoadedAssetInfo* Get(const engine::Handle<engine::Object>& obj);
    static std::size_t count();

    // Load-record hooks: this system keeps no records, so they do nothing.
    static void AddInfoGroup(LoaderInfoType, LoaderOperation, const void*) {}
    static void BeginGroup(const std::string&) {}
    static void EndGroup() {}
    static void PushGroup(const void*) {}
    static const void* PopGroup() { return nullptr; }
    // The record list; always empty here.
    static std::size_t infoCount() { return 0; }
};

class ZubAssetLibrary : public std::enable_shared_from_this<ZubAssetLibrary> {
public:
    // Builds a library from a read catalogue and makes it the instance. The
    // previous library and what it opened are not touched. On failure (the Part's
    // messages) the instance stays as it was.
    static std::shared_ptr<ZubAssetLibrary> Load(const ZubAssetInfoFile& assetInfoFile);
    // The current library, or null before the first Load; valid until the next
    // Load or ClearInstance (operations keep their library alive themselves).
    static ZubAssetLibrary* instance();
    static void ClearInstance();

    ZubAssetLibrary() = default;
    ~ZubAssetLibrary();
    ZubAssetLibrary(const ZubAssetLibrary&) = delete;
    ZubAssetLibrary& operator=(const ZubAssetLibrary&) = delete;

    // Null when absent; valid while the library lives.
    ZubAssetInfo* GetAssetInfoByGuid(const std::string& guid) const;
    ZubAssetInfo* GetAssetInfo(const std::string& name) const;
    ZubBundleInfo* GetBundleInfo(const std::string& name) const;
    const ZubResourceInfo* GetResourceInfo(const std::string& name) const;
    // Sorted by name, ordinal.
    std::vector<ZubBundleInfo*> GetAllBundleInfo() const;
    // In catalogue order.
    std::vector<ZubBundleInfo*> bundlesInOrder() const;

    // Queues the opening of every bundle (each as a dependency); returns the parallel operation.
    std::shared_ptr<ZubParallelOperation> LoadAllBundle();
    // Queues the closing of open bundles with no loaded asset, then a garbage collection.
    void UnloadUnnecessaryBundlesAsync();

private:
    ZubOrderedMap<std::unique_ptr<ZubBundleInfo>> bundles_;
    ZubOrderedMap<std::unique_ptr<ZubAssetInfo>> guid2Assets_;
    ZubOrderedMap<ZubAssetInfo*> name2Assets_;
    ZubOrderedMap<ZubResourceInfo> resources_;
};

}  // namespace qor
