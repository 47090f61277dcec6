/*
 * Runs a content update and then a small interactive scene, as a chain of callbacks. OnStart
 * subscribes and asks for the version check. Its answer leads either straight to InitializeLibrary
 * or through a download that ends there, and an error at either stage stops the chain. Each
 * subscription is remembered as an optional token, which is set while the listener is attached and
 * emptied by Drop. OnUpdate polls the mouse independently of that chain, and OnDestroyed drops
 * whatever is still attached.
 */
#include "devtools/demos/sample01.h"

#include "assets/runtime/zub_load_operations.h"
#include "assets/update/zub_loader.h"
#include "assets/update/zub_update_manager.h"
#include "foundation/defs/def_describe.h"
#include "foundation/defs/def_template_kind.h"
#include "foundation/util/format.h"
#include "platform/engine/assets/asset_system.h"
#include "platform/engine/assets/instantiate.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"

QOR_DEF(qor::Sample01, "Sample01", void, QOR_FIELD(sceneGuid));

namespace qor {
namespace {

// An empty token makes this a no-op, so handlers and OnDestroyed can drop the same subscription
// without knowing which of them came first.
template <class List>
void Drop(List& list, std::optional<int>& token) {
    if (token) list.Remove(*token);
    token.reset();
}

// The one sample that has moved to the persistent scene; a copy that a return
// to the sample scene makes again steps aside for it.
Sample01*& Kept() {
    // One pointer shared by all samples. It owns nothing, so OnDestroyed has to clear it before
    // the sample goes away.
    static Sample01* kept = nullptr;
    return kept;
}

}  // namespace

// Clone copies the handles as they are, so the template and each instance are passed through the
// remap here. A new handle member that refers to an engine object needs a line here too.
void Sample01::RemapReferences(const engine::ObjectRemap& remap) {
    remap(template_);
    for (auto& instance : instances_) remap(instance);
}

void Sample01::OnStart() {
    // The extra copy leaves before it subscribes to anything. Its tokens stay empty, and its
    // OnDestroyed finds nothing to drop and leaves Kept() pointing at the first sample.
    if (Kept() != nullptr && Kept() != this) {
        engine::Destroy(engine::Handle<engine::Object>::Of(gameObject()));
        return;
    }
    Kept() = this;
    ZubUpdateManager& manager = ZubUpdateManager::instance();
    // The library's settings and its download folder.
    manager.Initialize();
    // Both listeners are attached before CheckVersion, so an answer raised from inside that call
    // still reaches them.
    checkToken_ = manager.versionCheck.Add([this](const ZubVersionCheckResult& r) { OnVersionCheck(r); });
    errorToken_ = manager.error.Add([this](const std::string& message) { OnCheckError(message); });
    manager.CheckVersion();
    engine::GameObject& go = gameObject();
    // Only an object without a parent is moved, as the move works on scene roots. With a parent,
    // or with no asset system, the sample stays in its own scene.
    if (engine::AssetSystem* assets = engine::AssetSystem::current();
        assets != nullptr && go.transform().parent() == nullptr) {
        go.scene().MoveRoot(go, assets->persistentScene());
    }
}

void Sample01::OnVersionCheck(const ZubVersionCheckResult& result) {
    ZubUpdateManager& manager = ZubUpdateManager::instance();
    // A result ends both subscriptions, just as an error does in OnCheckError, so one check is
    // answered by one handler. A later check would need new listeners.
    Drop(manager.versionCheck, checkToken_);
    Drop(manager.error, errorToken_);
    engine::Log(Format("Local version: {0}, remote version: {1}", result.localVersion, result.remoteVersion));
    if (!result.needsUpdate) {
        InitializeLibrary();
        return;
    }
    engine::Log(Format("Download size: {0}B / {1}B", result.downloadedSize, result.totalDownloadSize));
    // Stored before the listeners are added because OnDownloadComplete and OnDownloadError reach
    // the downloader through this member.
    download_ = manager.StartDownload();
    completeToken_ = download_->complete.Add([this] { OnDownloadComplete(); });
    downloadErrorToken_ = download_->error.Add([this](const std::string& message) { OnDownloadError(message); });
    // The downloader may have finished inside StartDownload, before anyone listened.
    if (download_->isDone()) OnDownloadComplete();
}

void Sample01::OnCheckError(const std::string& message) {
    ZubUpdateManager& manager = ZubUpdateManager::instance();
    Drop(manager.versionCheck, checkToken_);
    Drop(manager.error, errorToken_);
    engine::LogError(message);
}

void Sample01::OnDownloadComplete() {
    // Once: `complete` may come from inside StartDownload and from the isDone test.
    if (!completeToken_) return;
    // Emptying completeToken_ is what turns a second call away at the test above, so it has to
    // happen before InitializeLibrary, which would otherwise run twice.
    Drop(download_->complete, completeToken_);
    Drop(download_->error, downloadErrorToken_);
    const engine::HostLoop* loop = engine::HostLoop::instance();
    // Without a host loop the folder is empty and the message simply shows no path; initialisation
    // goes on regardless.
    const std::string folder = loop != nullptr ? loop->persistentDataPath().string() : std::string();
    engine::Log("Download completed! Please open folder " + folder + " to check out.");
    InitializeLibrary();
}

// Nothing follows the log entry: the library is not initialised after a failed download.
void Sample01::OnDownloadError(const std::string& message) {
    Drop(download_->complete, completeToken_);
    Drop(download_->error, downloadErrorToken_);
    engine::LogError(message);
}

void Sample01::InitializeLibrary() {
    // Dropping first keeps a repeated call down to one listener. The new one is added before
    // Initialize so that a completion raised inside that call is heard.
    Drop(ZubLoader::initializeComplete(), loaderToken_);
    loaderToken_ = ZubLoader::initializeComplete().Add([this] { OnInitialized(); });
    ZubLoader::Initialize();
}

void Sample01::OnInitialized() {
    Drop(ZubLoader::initializeComplete(), loaderToken_);
    engine::Log("ZubLoader initialized.");
}

void Sample01::OnUpdate() {
    engine::HostLoop* loop = engine::HostLoop::instance();
    if (loop == nullptr) return;
    const engine::LegacyInput& input = loop->legacyInput();
    if (input.GetMouseButtonDown(0)) {
        loadOperation_ = ZubLoader::LoadAsyncByName<engine::GameObject>(kTemplateName, false);
        // Weak: the operation outlives a sample destroyed while it loads.
        std::weak_ptr<Sample01> self = engine::Handle<Sample01>::Of(*this).shared();
        loadOperation_->complete.Add([self](ZubAssetOperation<engine::GameObject>& op) {
            const std::shared_ptr<Sample01> sample = self.lock();
            const engine::Handle<engine::GameObject> loaded = op.value();
            // Three ways to end up with nothing to do: the sample's memory is gone, the sample is
            // destroyed but still referenced, or the load produced no object.
            if (!sample || sample->destroyed() || !loaded) return;
            sample->template_ = loaded;
            // Into the active scene: the template itself sits in its bundle's store.
            sample->instances_.push_back(engine::Instantiate(*loaded, nullptr));
        });
    }
    // Instances go in last-in, first-out order. The empty test protects back() and pop_back(), so
    // a right click with nothing on screen does nothing.
    if (input.GetMouseButtonDown(1) && !instances_.empty()) {
        engine::Destroy(engine::Handle<engine::Object>::Of(*instances_.back()));
        instances_.pop_back();
        // One Unload for each instance removed, mirroring the one load that each left click
        // starts. After three loaded instances, three right clicks make three Unload calls.
        if (template_) ZubLoader::Unload(engine::Handle<engine::Object>::Of(*template_));
    }
    if (input.GetMouseButton(2)) {
        // The flag picks the direction and changes when a load is requested, not when it finishes.
        // From false, the first pass requests sceneGuid and sets it; the next pass requests
        // kSceneName and clears it.
        if (!otherSceneLoaded_) {
            sceneOperation_ = ZubLoader::LoadSceneAsync(sceneGuid, engine::LoadSceneMode::Single);
            otherSceneLoaded_ = true;
        } else {
            if (engine::AssetSystem* assets = engine::AssetSystem::current())
                assets->LoadSceneAsync(kSceneName, engine::LoadSceneMode::Single);
            // The operation from the first direction is kept until now because the unload needs
            // it. Both this and the flag reset happen even when no asset system is current.
            if (sceneOperation_) ZubLoader::UnloadSceneAsync(*sceneOperation_);
            sceneOperation_.reset();
            otherSceneLoaded_ = false;
        }
    }
}

// The listeners capture a plain `this`, so each one still attached must be removed here. The load
// callback needs no such step, since it holds a weak pointer.
void Sample01::OnDestroyed() {
    ZubUpdateManager& manager = ZubUpdateManager::instance();
    Drop(manager.versionCheck, checkToken_);
    Drop(manager.error, errorToken_);
    // download_ is set only when the check found something to update, so it can be null here.
    if (download_) {
        Drop(download_->complete, completeToken_);
        Drop(download_->error, downloadErrorToken_);
    }
    Drop(ZubLoader::initializeComplete(), loaderToken_);
    // The comparison matters: a surplus copy being destroyed must not clear the entry of the
    // sample that stays. Once cleared, the next sample to start takes the place.
    if (Kept() == this) Kept() = nullptr;
}

void RegisterSample01TemplateKind() { QorRegisterTemplateKind<Sample01>(); }

void UnregisterSample01TemplateKind() { QorUnregisterTemplateKind<Sample01>(); }

}  // namespace qor
