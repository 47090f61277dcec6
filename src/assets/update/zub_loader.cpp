/*
 * Holds one process-wide loader state and builds the asset library from the result of the local
 * version check. Initialize starts the check, whose completion hands the catalogue to
 * InitializeFrom; that loads the library and raises the completion event. Lookups pass through
 * library(), which throws until then. Synchronous loads act on the asset directly, while scene and
 * object operations with work to do are queued on the scheduler.
 */
#include "assets/update/zub_loader.h"

#include "assets/files/zub_log.h"
#include "assets/files/zub_path_helper.h"
#include "assets/update/zub_version_check.h"
#include "platform/engine/base/process_state.h"
#include "platform/media/movie_file_binder.h"
#include "platform/media/sound_middleware.h"
#include "platform/media/video_playback.h"

namespace qor {

namespace {

struct LoaderState {
    engine::CallbackList<> initializeComplete;
    ZubLoaderInitStatus initStatus = ZubLoaderInitStatus::Uninited;
    // Holds the running check once Initialize has returned and its own pointer is gone.
    std::shared_ptr<ZubCheckLocalVersionOperation> check;
};

// Built at first use, so code running during static initialisation of another source file already
// finds a valid state.
LoaderState& State() {
    static LoaderState state;
    return state;
}

}  // namespace

engine::CallbackList<>& ZubLoader::initializeComplete() { return State().initializeComplete; }
ZubLoaderInitStatus ZubLoader::initStatus() { return State().initStatus; }
// Replaces listeners, status and pending check in one assignment. The asset library and the video
// hook are not touched here.
void ZubLoader::Reset() { State() = LoaderState(); }

void ZubLoader::Initialize() {
    auto check = std::make_shared<ZubCheckLocalVersionOperation>(true);
    State().initStatus = ZubLoaderInitStatus::Initiating;
    State().check = check;
    check->complete.Add([](ZubOperation& op) {
        auto& done = static_cast<ZubCheckLocalVersionOperation&>(op);
        State().check.reset();
        InitializeFrom(*done.assetInfoFile);
    });
    // The status stays Initiating after a failed check, so library() keeps throwing and
    // initializeComplete is not raised.
    check->error.Add([](ZubOperation&, const std::string& message) {
        State().check.reset();
        ZubLog::Error(message);
    });
    ZubRunGuarded(*check);

    // The name is resolved when the hook is called, not now, so installing it before the library
    // exists is fine; a call made too early throws from library().
    media::VideoPlayback::SetLoadPathHook([](const std::string& name) { return GetResourcePath(name); });
    auto binder = std::make_shared<media::MovieFileBinder>();
    media::MovieFileBinder::SetShared(binder);
    binder->BindDirectory(ZubPathHelper::GetDownloadedResourceBasePath());
}

void ZubLoader::InitializeFrom(const ZubAssetInfoFile& catalogue) {
    State().initStatus = ZubLoaderInitStatus::Inited;
    try {
        ZubAssetLibrary::Load(catalogue);
    } catch (const std::exception& e) {
        // Raised inside a frame, a throw would end the host: the failure is logged.
        ZubLog::Error(e.what());
        // Leaves before the event, so listeners do not start loading from a library that failed to
        // build.
        return;
    }
    State().initializeComplete.Invoke();
}

// The folder is base path, sound bank sub-path, then platform: "data/res", "audio" and "P" give
// "data/res/audio/P". It is added before the initialisation bank is requested, because that bank
// lies in it. The result code is only logged and does not stop the load.
void ZubLoader::InitializeSoundBanks() {
    auto& sound = media::SoundMiddleware::instance();
    const std::string folder = media::SoundMiddleware::NormalizeSlashes(
        ZubPathHelper::Join(ZubPathHelper::Join(ZubPathHelper::GetDownloadedResourceBasePath(), sound.soundBankSubPath),
                            ZubPathHelper::GetPlatform()));
    engine::Log("Add sound bank base path:" + folder);
    const int result = sound.AddBasePath(folder);
    engine::Log("SetBasePath: " + std::to_string(result));
    sound.LoadInitBank(true);
}

ZubAssetLibrary& ZubLoader::library() {
    ZubAssetLibrary* library = ZubAssetLibrary::instance();
    // Both tests count: Reset clears the status but not the library instance, and an Inited status
    // alone does not prove that a library stands behind it.
    if (library == nullptr || State().initStatus != ZubLoaderInitStatus::Inited) {
        throw InvalidOperationError("Asset library is not initialized");
    }
    return *library;
}

ZubAssetInfo& ZubLoader::FindAsset(const std::string& guid) {
    ZubAssetInfo* asset = library().GetAssetInfoByGuid(guid);
    if (asset == nullptr) throw KeyNotFoundError("Cannot find asset '" + guid + "'");
    return *asset;
}

// An asset flagged as loading that already has its object passes this test and is loaded normally.
// After Load a missing record gives an empty handle, not an exception.
engine::Handle<engine::Object> ZubLoader::LoadNow(ZubAssetInfo& asset) {
    if (asset.isLoading && !asset.hasLoaded()) {
        engine::LogWarning(std::string(ZubLog::Prefix) + "Asset '" + asset.name + "' (" + asset.guid +
                           ") is still loading; the synchronous load gives none");
        return {};
    }
    asset.Load(asset.guid);
    return asset.loadedInfo ? asset.loadedInfo->obj : engine::Handle<engine::Object>();
}

void ZubLoader::LoadScene(const std::string& guid, engine::LoadSceneMode mode) {
    FindAsset(guid).LoadScene(guid, mode);
}

std::shared_ptr<ZubLoadSceneOperation> ZubLoader::LoadSceneAsync(const std::string& guid, engine::LoadSceneMode mode) {
    // Tested ahead of the lookup so that an empty GUID is reported as a bad argument, not as an
    // unknown asset.
    if (guid.empty()) throw ArgumentNullError("Guid is null or empty");
    return Queue(FindAsset(guid).LoadSceneAsync(mode, guid), false);
}

void ZubLoader::Unload(const engine::Handle<engine::Object>& obj) {
    if (!obj) throw ArgumentNullError("Object is null");
    (void)library();
    const ZubLoadedAssetInfo* record = ZubLoadedAssetLibrary::Get(obj);
    // Objects without a record or an asset are ignored; for the others the GUID comes from the
    // record, so callers need only the object.
    if (record == nullptr || record->asset == nullptr) return;
    record->asset->Unload(record->asset->guid);
}

ZubOperationPtr ZubLoader::UnloadAsync(const engine::Handle<engine::Object>& obj) {
    (void)library();
    const ZubLoadedAssetInfo* record = obj ? ZubLoadedAssetLibrary::Get(obj) : nullptr;
    if (record == nullptr || record->asset == nullptr) {
        // Run here and not queued, so the caller gets a finished operation in the same call. An
        // empty handle takes this path too, where Unload would throw.
        auto done = std::make_shared<ZubVoidOperation>();
        done->Run();
        return done;
    }
    return Queue(record->asset->UnloadAsync(record->asset->guid), false);
}

std::shared_ptr<ZubUnloadSceneOperation> ZubLoader::UnloadSceneAsync(const std::string& guid) {
    return Queue(FindAsset(guid).UnloadSceneAsync(guid), false);
}

std::shared_ptr<ZubUnloadSceneOperation> ZubLoader::UnloadSceneAsync(ZubLoadSceneOperation& operation) {
    (void)library();
    return Queue(operation.UnloadAsync(), false);
}

void ZubLoader::UnloadUnnecessaryBundlesAsync() { library().UnloadUnnecessaryBundlesAsync(); }

std::string ZubLoader::GetResourcePath(const std::string& path) {
    const ZubResourceInfo* resource = library().GetResourceInfo(path);
    if (resource == nullptr) throw KeyNotFoundError("Cannot find resource '" + path + "'");
    return resource->path();
}

namespace {

// Exists for its initialiser, which registers Reset during static initialisation; the value itself
// is not read.
const int kProcessState = engine::ProcessState::Register(&ZubLoader::Reset);

}  // namespace

}  // namespace qor
