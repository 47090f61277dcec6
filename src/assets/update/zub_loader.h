#pragma once
// ZubLoader: how the game uses the asset library. Initialize reads the local
// content version and its catalogue (in later frames), builds the library and
// raises `initializeComplete`; it also hooks the video package and the movie
// binder to the downloaded content. The loads and releases below need the built
// library: before it they fail with "Asset library is not initialized".
//
// Failures of arguments and lookups are exceptions with the library's messages;
// failures of queued work go to the operation's error listeners.
#include <memory>
#include <string>

#include "assets/runtime/zub_asset_library.h"
#include "assets/runtime/zub_load_operations.h"
#include "assets/runtime/zub_operation_scheduler.h"
#include "foundation/errors/errors.h"
#include "platform/engine/base/callback_list.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/object.h"
#include "platform/engine/core/scene.h"

namespace qor {

enum class ZubLoaderInitStatus : std::int32_t { Uninited = 0, Initiating = 1, Inited = 2 };

class ZubLoader {
public:
    // Raised once the catalogue has been read and the library built.
    static engine::CallbackList<>& initializeComplete();
    static ZubLoaderInitStatus initStatus();
    // Back to `Uninited` with no listeners (tests and a restarted program).
    static void Reset();

    static void Initialize();
    // The end of Initialize: builds the library from a catalogue already read (by
    // the local check, or by a tool) and raises `initializeComplete`.
    static void InitializeFrom(const ZubAssetInfoFile& catalogue);
    // Adds the downloaded sound banks' folder to the sound middleware and loads its
    // initialisation bank.
    static void InitializeSoundBanks();

    // None when the object is not a T, or while a queued load of the asset is
    // pending (then with a warning and no reference added).
    template <class T>
    static engine::Handle<T> Load(const std::string& guid) {
        ZubAssetInfo* asset = library().GetAssetInfoByGuid(guid);
        if (asset == nullptr) throw KeyNotFoundError("Can not find asset which guid is " + guid);
        return LoadNow(*asset).template As<T>();
    }
    template <class T>
    static engine::Handle<T> LoadByName(const std::string& key) {
        ZubAssetInfo* asset = library().GetAssetInfo(key);
        if (asset == nullptr) throw KeyNotFoundError("无法按name[" + key + "]找到资源");
        return LoadNow(*asset).template As<T>();
    }
    template <class T>
    static std::shared_ptr<ZubAssetOperation<T>> LoadAsync(const std::string& guid, bool prior) {
        return Queue(FindForLoadAsync(guid).template LoadAsync<T>(guid), prior);
    }
    // Throws what LoadAsync throws for a GUID it cannot start ("Name is null or
    // empty", "Cannot find asset '<guid>'"), so a load done at once in its place
    // fails in the same words.
    static void CheckGuid(const std::string& guid) { (void)FindForLoadAsync(guid); }
    template <class T>
    static std::shared_ptr<ZubAssetOperation<T>> LoadAsyncByName(const std::string& key, bool prior) {
        if (key.empty()) throw ArgumentNullError("Key is null or empty");
        ZubAssetInfo* asset = library().GetAssetInfo(key);
        if (asset == nullptr) throw KeyNotFoundError("Cannot find asset '" + key + "'");
        return Queue(asset->template LoadAsync<T>(asset->guid), prior);
    }

    static void LoadScene(const std::string& guid, engine::LoadSceneMode mode);
    static std::shared_ptr<ZubLoadSceneOperation> LoadSceneAsync(const std::string& guid, engine::LoadSceneMode mode);
    // "Object is null" for a missing or destroyed object; one the library did not load is ignored.
    static void Unload(const engine::Handle<engine::Object>& obj);
    // An object the library did not load gets an operation that is already complete.
    static ZubOperationPtr UnloadAsync(const engine::Handle<engine::Object>& obj);
    static std::shared_ptr<ZubUnloadSceneOperation> UnloadSceneAsync(const std::string& guid);
    static std::shared_ptr<ZubUnloadSceneOperation> UnloadSceneAsync(ZubLoadSceneOperation& operation);
    static void UnloadUnnecessaryBundlesAsync();
    static std::string GetResourcePath(const std::string& path);

private:
    // The built library; InvalidOperationError before it.
    static ZubAssetLibrary& library();
    static ZubAssetInfo& FindAsset(const std::string& guid);
    static ZubAssetInfo& FindForLoadAsync(const std::string& guid) {
        if (guid.empty()) throw ArgumentNullError("Name is null or empty");
        return FindAsset(guid);
    }
    static engine::Handle<engine::Object> LoadNow(ZubAssetInfo& asset);
    template <class Op>
    static std::shared_ptr<Op> Queue(std::shared_ptr<Op> operation, bool prior) {
        ZubOperationScheduler::instance().EnqueueOperation(operation, prior);
        return operation;
    }
};

}  // namespace qor
