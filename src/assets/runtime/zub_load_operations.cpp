/*
 * Runs the asynchronous half of loading and releasing as operations that wait for one another. An
 * asset load gathers its dependencies and its bundle's open into one required operation, then asks
 * the open bundle for the object and records it; scenes follow the same path but record no object.
 * Releases drop the record first and then pass the release on to the dependencies. Operations hold
 * the library because they keep plain pointers to its records. Listeners on child operations hold
 * their owner weakly, while listeners on engine requests hold it strongly.
 */
#include "assets/runtime/zub_load_operations.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "assets/files/zub_log.h"
#include "assets/runtime/zub_operation_scheduler.h"
#include "platform/engine/assets/asset_system.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

namespace {

// "Rock.MAT" matches ".mat". The size test keeps the iterator arithmetic inside `text`, and the
// casts are needed because std::tolower is undefined for negative char values.
bool EndsWithIgnoreCase(const std::string& text, const char* suffix) {
    const std::string s(suffix);
    if (text.size() < s.size()) return false;
    return std::equal(s.begin(), s.end(), text.end() - static_cast<std::ptrdiff_t>(s.size()), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// Goes by the bundle's name alone and minds case: "MainScene_01" is a scene bundle, "scenes" is
// not. Renaming a bundle can therefore change how its assets are loaded and released.
bool IsSceneBundle(const ZubBundleInfo& bundle) { return bundle.name.find("Scene") != std::string::npos; }

std::string AssetAt(const ZubAssetInfo& a) { return "'" + a.name + "' (" + a.guid + ") @ '" + a.bundle->name + "'"; }

// The library must be owned by a shared_ptr, as one made by ZubAssetLibrary::Load is; otherwise
// shared_from_this throws.
std::shared_ptr<ZubAssetLibrary> KeepAlive(ZubAssetLibrary& library) { return library.shared_from_this(); }

// Calls `f(op)` for a live operation from a listener that holds it weakly.
template <class Op, class F>
auto Weakly(Op& op, F f) {
    // The owner usually holds the child, so a strong pointer in the child's listener would make a
    // cycle that keeps both alive. If the owner has gone, the call is dropped.
    std::weak_ptr<ZubOperation> self = op.weak_from_this();
    return [self, f](auto&&... args) {
        if (auto o = self.lock()) f(static_cast<Op&>(*o), args...);
    };
}

// The same for an engine request's listener, which keeps the operation alive
// until the engine answers (the request drops its listeners once it finishes).
template <class Op, class F>
auto Holding(Op& op, F f) {
    std::shared_ptr<ZubOperation> self = op.shared_from_this();
    return [self, f](auto&&... args) { f(static_cast<Op&>(*self), args...); };
}

// Subscribes `then` and `failed` of `owner` to `child`; the tokens let the owner unsubscribe.
template <class Op, class Then, class Failed>
std::pair<int, int> Await(Op& owner, ZubOperation& child, Then then, Failed failed) {
    // An owner that discards the tokens stays subscribed for as long as the child lives.
    return {child.complete.Add(Weakly(owner, [then](Op& o, ZubOperation&) { then(o); })),
            child.error.Add(Weakly(owner, [failed](Op& o, ZubOperation&, const std::string& m) { failed(o, m); }))};
}

void Unsubscribe(ZubOperation& child, std::pair<int, int>& tokens) {
    child.complete.Remove(tokens.first);
    child.error.Remove(tokens.second);
    tokens = {0, 0};
}

// Waits for a pending bundle open, then does the bundle's dependency step.
class ZubAwaitBundleOperation final : public ZubOperation {
public:
    explicit ZubAwaitBundleOperation(ZubBundleInfo& bundle) : library_(KeepAlive(bundle.library())), bundle_(&bundle) {}
    void Run() override {
        if (!BeginRun()) return;
        std::shared_ptr<ZubLoadBundleOperation> loader = bundle_->loader.lock();
        // The open is still under way, so its outcome becomes this operation's outcome. The strong
        // pointer is taken before waiting because the bundle itself holds the open weakly.
        if (loader && !loader->finished()) {
            loader_ = loader;
            Await(
                *this, *loader, [](ZubAwaitBundleOperation& o) { o.Finish(); },
                [](ZubAwaitBundleOperation& o, const std::string& m) { o.Error(m); });
            return;
        }
        // The open ended between this operation's creation and its run, so its listeners have
        // already been called and the message is read from it directly.
        if (loader && loader->status == ZubOperationStatus::Error) {
            Error(loader->errorMessage());
            return;
        }
        Finish();
    }

private:
    // `fullLoaded` is set before Complete, so that a listener asking for the bundle again gets the
    // short path in LoadAsync.
    void Finish() {
        bundle_->LoadDependBundlesAsync()->Run();
        bundle_->fullLoaded = true;
        Complete();
    }
    std::shared_ptr<ZubAssetLibrary> library_;
    ZubBundleInfo* bundle_;
    // Held while waited for: nothing else may be keeping it.
    std::shared_ptr<ZubLoadBundleOperation> loader_;
};

}  // namespace

// Bundle entry points

ZubOperationPtr ZubBundleInfo::LoadAsync(bool loadDependency) {
    // Callers share one pending open instead of asking the engine twice.
    if (std::shared_ptr<ZubLoadBundleOperation> pending = loader.lock()) {
        ZubOperationPtr result = pending;
        // The pending open may have been created without the dependency step, so a caller who
        // wants that step gets a wrapper that waits and then performs it.
        if (loadDependency && !fullLoaded) result = std::make_shared<ZubAwaitBundleOperation>(*this);
        // The wrapper waits but does not start the open, so one that was created and not yet run
        // is started here. `pending` keeps it alive even if it finishes at once and clears
        // `loader`.
        if (pending->status == ZubOperationStatus::Initiated) ZubRunGuarded(*pending);
        return result;
    }
    if (hasLoaded()) {
        // Gives the caller an operation even with nothing to do, so that the result can be added
        // to a sequence without a null test.
        if (!loadDependency || fullLoaded) return std::make_shared<ZubVoidOperation>();
        std::shared_ptr<ZubParallelOperation> step = LoadDependBundlesAsync();
        // The listener holds the bundle by plain pointer, so the library must outlive this step.
        step->complete.Add([this](ZubOperation&) { fullLoaded = true; });
        return step;
    }
    // Creates the open and registers it as pending; the engine is asked when the operation is run.
    return ZubLoadBundleOperation::Create(*this, loadDependency);
}

// Left empty on purpose: dependency bundles are opened by the loads of the assets in them.
std::shared_ptr<ZubParallelOperation> ZubBundleInfo::LoadDependBundlesAsync() {
    return std::make_shared<ZubParallelOperation>();
}

ZubOperationPtr ZubBundleInfo::UnloadAsync() { return std::make_shared<ZubUnloadBundleOperation>(*this, true); }

void ZubBundleInfo::FinishPendingOpen() {
    // The local strong pointer matters: finishing leads to OnOpened, which clears `loader` while
    // the operation is still executing.
    if (std::shared_ptr<ZubLoadBundleOperation> pending = loader.lock()) pending->FinishNow();
}

// Bundle open

std::shared_ptr<ZubLoadBundleOperation> ZubLoadBundleOperation::Create(ZubBundleInfo& bundle, bool loadDependency) {
    auto op = std::make_shared<ZubLoadBundleOperation>(bundle, loadDependency);
    // Stored weakly, so the caller must keep the returned operation or the pending open vanishes
    // from the bundle.
    bundle.loader = op;
    if (!loadDependency) ++bundle.referenceCount;
    return op;
}

ZubLoadBundleOperation::ZubLoadBundleOperation(ZubBundleInfo& bundle, bool loadDependency)
    : library_(KeepAlive(bundle.library())), bundleInfo_(&bundle), loadDependency_(loadDependency) {}

void ZubLoadBundleOperation::Run() {
    if (!BeginRun()) return;
    ZubBundleInfo& b = *bundleInfo_;
    // A synchronous Load may have opened the bundle between creation and this run. The existing
    // handle is then used and the engine is not asked.
    if (b.hasLoaded()) {
        // Cleared before completing, so a listener that calls LoadAsync again sees an open bundle
        // and not this finished operation.
        ClearLoader();
        if (!loadDependency_ || b.fullLoaded) {
            Complete(b.bundle);
        } else {
            DependencyStep();
        }
        return;
    }
    if (loadRequest_) return;  // already asked; a second run only waits
    b.state = ZubBundleState::Loading;
    loadRequest_ = engine::AssetBundle::LoadFromFileAsync(b.path());
    // Both outcomes arrive in OnOpened. The listener keeps this operation alive until then, even
    // if the caller has let go of it.
    loadRequest_->AddCompleted(Holding(*this, [](ZubLoadBundleOperation& o, engine::AsyncRequest& r) {
        o.OnOpened(static_cast<engine::AssetBundleCreateRequest&>(r));
    }));
}

void ZubLoadBundleOperation::ClearLoader() {
    // Create may have registered a newer operation for the bundle since; the comparison keeps this
    // one from removing it.
    if (bundleInfo_->loader.lock().get() == this) bundleInfo_->loader.reset();
}

// Lets the synchronous Load settle a request already sent, so that it need not open the same file
// a second time. An operation not yet run has no request and is left alone: Load then opens the
// bundle itself, and the later Run finds it open.
void ZubLoadBundleOperation::FinishNow() {
    if (loadRequest_ && !loadRequest_->finished()) {
        if (engine::AssetSystem* system = engine::AssetSystem::current()) system->FinishNow(*loadRequest_);
    }
}

void ZubLoadBundleOperation::OnOpened(engine::AssetBundleCreateRequest& request) {
    ZubBundleInfo& b = *bundleInfo_;
    ClearLoader();
    if (!request.assetBundle()) {
        // The failure concerns this request alone. If the bundle was opened another way meanwhile,
        // its state must go on saying so.
        if (!b.hasLoaded()) b.state = ZubBundleState::Downloaded;
        Error("Failed to load bundle '" + b.name + "'");
        return;
    }
    if (b.hasLoaded()) {
        // Opened meanwhile on another road: keep that one handle.
        request.assetBundle()->Unload(true);
    } else {
        b.bundle = request.assetBundle();
    }
    b.state = ZubBundleState::Loaded;
    if (!loadDependency_) {
        Complete(b.bundle);
    } else {
        DependencyStep();
    }
}

// Reached from Run when the bundle was already open and from OnOpened when it has just been
// opened, so the handle is set in both cases.
void ZubLoadBundleOperation::DependencyStep() {
    bundleInfo_->fullLoaded = true;
    bundleLoadSequence_ = bundleInfo_->LoadDependBundlesAsync();
    // Subscribed before the run because a parallel operation with no children may finish inside
    // Run. The step is kept in a member, as the listener holds this operation only weakly.
    bundleLoadSequence_->complete.Add(Weakly(*this, [](ZubLoadBundleOperation& o, ZubOperation&) {
        ZubLog::Info("[Bundle Deps] Loaded all depend bundles");
        o.Complete(o.bundleInfo_->bundle);
    }));
    bundleLoadSequence_->Run();
}

// Asset load

namespace detail {

// The order of the tests decides the type: the path's ending comes before the sprite flag, so
// "Hero.FBX" is loaded as a mesh whatever its flag says. Under `sceneRules` an asset in a scene
// bundle gives null, meaning "leave it out", but materials and meshes are picked before that test
// and load from there too.
ZubOperationPtr LoadDependencyAsync(ZubAssetInfo& d, const std::string& source, bool sceneRules) {
    if (EndsWithIgnoreCase(d.path, ".mat")) return d.LoadAsync<engine::Material>(source);
    if (EndsWithIgnoreCase(d.path, ".fbx")) return d.LoadAsync<engine::Mesh>(source);
    if (sceneRules && IsSceneBundle(*d.bundle)) return nullptr;
    if (d.isSprite) return d.LoadAsync<engine::Sprite>(source);
    return d.LoadAsync<engine::Object>(source);
}

// `type` identifies this load among the asset's pending ones, while `typeName` serves the
// messages.
ZubAssetLoad::ZubAssetLoad(ZubAssetInfo& asset, std::string source, std::type_index type, std::string typeName)
    : library_(KeepAlive(asset.library())),
      assetInfo_(&asset),
      source_(std::move(source)),
      type_(type),
      typeName_(std::move(typeName)) {}

std::string ZubAssetLoad::Text() const {
    const ZubAssetInfo& a = *assetInfo_;
    return "LoadAsset: " + typeName_ + " " + a.name + " (" + a.guid + ") @ '" + a.bundle->name + "'";
}

// The part of an asset load that does not depend on the requested type. `self` is the operation
// being run; `isType`, `fetch` and `done` carry what does depend on the type: the check of a
// present object, the engine request and the delivery of the result.
void ZubAssetLoad::RunLoad(ZubOperation& self, IsType isType, Fetch fetch, Done done) {
    if (!self.CheckStatus(ZubOperationStatus::Running)) return;
    self.status = ZubOperationStatus::Running;
    ZubAssetInfo& a = *assetInfo_;
    // An object loaded earlier under another type fails `isType` and is fetched again as the type
    // wanted now.
    if (a.hasLoaded() && isType(a.loadedInfo->obj)) {
        // Marks the asset while its dependencies are loaded, so that one that leads back here
        // passes it over and adds no source to it.
        const ZubAssetInfo::Walk walk(a);
        for (ZubAssetInfo* d : a.dependencies) {
            // Brings back dependencies released in the meantime and notes this asset as their
            // source, blocking until they are there.
            if (d != &a && !EndsWithIgnoreCase(d->path, ".fbx") && !d->isSprite) d->Load(a.guid);
        }
        // The pending marks go before `done`, so that code called from it does not find a load
        // still in progress.
        a.RemoveLoader(type_);
        a.isLoading = false;
        done(self, a.loadedInfo->obj);
        return;
    }
    // A sequence, so the group of dependencies added first ends before the bundle step is reached.
    if (!requiredOperation_) requiredOperation_ = std::make_shared<ZubSequenceOperation>();
    if (!a.dependencies.empty()) {
        auto parallel = std::make_shared<ZubParallelOperation>();
        for (ZubAssetInfo* d : a.dependencies) {
            if (d->guid == a.guid) continue;
            if (IsSceneBundle(*d->bundle)) {
                engine::LogWarning("Wrong Dependency: Asset " + a.name + "(" + a.guid + ") depends on Scene " +
                                   d->name);
                continue;
            }
            if (d->hasLoaded()) {
                // Nothing to wait for, but the reference is still needed: without it, another
                // release could remove the dependency while this asset uses it.
                d->AddSource(a.guid);
                continue;
            }
            // Its pending load already waits for this asset: waiting back would hold both for ever.
            if (d->isLoading && d->Awaits(a)) continue;
            // With the scene rules off, this call does not return null, so the result is added
            // without a test.
            parallel->Add(LoadDependencyAsync(*d, a.guid, false));
            // Must be filled in before the required operation runs below, because each dependency
            // consults Awaits in its own RunLoad. For A needing B and B needing A: A lists B here,
            // B then starts, finds that A awaits it, and goes on without waiting.
            if (std::find(a.awaited_.begin(), a.awaited_.end(), d) == a.awaited_.end()) a.awaited_.push_back(d);
        }
        requiredOperation_->Add(parallel);
    }
    requiredOperation_->Add(a.bundle->LoadAsync(true));
    // The handlers keep this load by plain pointer and the operation weakly, so the load has to
    // live as long as `self`.
    requiredTokens_ = Await(
        self, *requiredOperation_, [this, fetch, done](ZubOperation& o) { OnRequired(o, fetch, done); },
        [this](ZubOperation& o, const std::string& m) {
            Unsubscribe(*requiredOperation_, requiredTokens_);
            // The list describes waits in progress. An entry left behind would make Awaits report
            // a wait that has ended, and a later load would skip a dependency it should wait for.
            assetInfo_->awaited_.clear();
            assetInfo_->isLoading = false;
            Fail(o, "Failed to load asset " + AssetAt(*assetInfo_) + ". \n" + m);
        });
    ZubRunGuarded(*requiredOperation_);
}

void ZubAssetLoad::OnRequired(ZubOperation& self, Fetch fetch, Done done) {
    Unsubscribe(*requiredOperation_, requiredTokens_);
    ZubAssetInfo& a = *assetInfo_;
    a.awaited_.clear();
    // A completed sequence does not prove that the bundle is open now, as it may have been closed
    // since. The handle is therefore tested before it is used.
    if (!a.bundle->bundle) {
        a.isLoading = false;
        a.RemoveLoader(type_);
        Fail(self, "Failed to load asset " + AssetAt(a));
        return;
    }
    request_ = fetch(*a.bundle->bundle, a.guid);
    // `keep` holds the operation until the engine answers, since the caller may drop it while the
    // fetch is running.
    request_->AddCompleted([this, keep = self.shared_from_this(), done](engine::AsyncRequest& r) {
        OnFetched(*keep, static_cast<engine::AssetBundleRequest&>(r), done);
    });
}

void ZubAssetLoad::OnFetched(ZubOperation& self, engine::AssetBundleRequest& request, Done done) {
    ZubAssetInfo& a = *assetInfo_;
    // Cleared ahead of the tests below, so that both failures and the success leave no load marked
    // as pending.
    a.isLoading = false;
    a.RemoveLoader(type_);
    if (!request.isDone()) {
        Fail(self, "Failed to load asset " + AssetAt(a));
        return;
    }
    const engine::Handle<engine::Object>& obj = request.asset();
    // The request finished but gave no object. The message names the requested type, which the
    // message above does not.
    if (!obj) {
        Fail(self, "Load null object of (" + typeName_ + ") " + a.name + "(" + a.guid + ")");
        return;
    }
    a.loadedInfo = ZubLoadedAssetInfo{&a, obj};
    ZubLoadedAssetLibrary::Add(*a.loadedInfo);
    ZubLog::Info("[ASYNC] Loaded asset(" + typeName_ + ") '" + a.name + "' (" + a.guid + ") from bundle '" +
                 a.bundle->name + "'");
    // Called last, so a listener finds the asset recorded and registered.
    done(self, obj);
}

void ZubAssetLoad::Fail(ZubOperation& self, const std::string& message) { self.Error(message); }

}  // namespace detail

// Scene load

ZubLoadSceneOperation::ZubLoadSceneOperation(ZubAssetInfo& asset, engine::LoadSceneMode mode, std::string source)
    : library_(KeepAlive(asset.library())),
      assetInfo_(&asset),
      requiredOperation_(std::make_shared<ZubSequenceOperation>()),
      loadSceneMode_(mode),
      source_(std::move(source)) {
    // Set on construction, so other loads see the scene as loading before this operation runs. The
    // handlers set up in Run clear it.
    asset.isLoading = true;
    if (!asset.dependencies.empty()) {
        // Scene dependencies load one after another, where an asset load starts its dependencies
        // together.
        auto dependencies = std::make_shared<ZubSequenceOperation>();
        for (ZubAssetInfo* d : asset.dependencies) {
            if (d->guid == asset.guid || d->isLoading) continue;
            // Null stands for a dependency in a scene bundle, which a scene load leaves out.
            if (ZubOperationPtr op = detail::LoadDependencyAsync(*d, asset.guid, true)) dependencies->Add(op);
        }
        requiredOperation_->Add(dependencies);
    }
    requiredOperation_->Add(asset.bundle->LoadAsync(true));
}

std::string ZubLoadSceneOperation::ToString() const {
    return "LoadScene: " + assetInfo_->ToString() + " (" + assetInfo_->guid + ") @ '" + assetInfo_->bundle->name + "'";
}

std::shared_ptr<ZubUnloadSceneOperation> ZubLoadSceneOperation::UnloadAsync() {
    // The scene's own GUID stands for a direct caller, as in the other release paths.
    return assetInfo_->UnloadSceneAsync(assetInfo_->guid);
}

void ZubLoadSceneOperation::Run() {
    if (!BeginRun()) return;
    requiredTokens_ = Await(
        *this, *requiredOperation_,
        [](ZubLoadSceneOperation& o) {
            Unsubscribe(*o.requiredOperation_, o.requiredTokens_);
            ZubAssetInfo& a = *o.assetInfo_;
            if (!a.bundle->bundle) {
                a.isLoading = false;
                o.Error("Failed to install scene " + AssetAt(a));
                return;
            }
            // The scene is opened under its GUID, and ZubUnloadSceneOperation looks it up again
            // under the same text. Both places must change together.
            o.sceneLoader_ = a.bundle->bundle->LoadSceneAsync(a.guid, o.loadSceneMode_);
            o.sceneLoader_->AddCompleted(Holding(o, [](ZubLoadSceneOperation& op, engine::AsyncRequest& r) {
                ZubAssetInfo& s = *op.assetInfo_;
                s.isLoading = false;
                if (!r.isDone()) {
                    op.Error("Failed to install scene " + AssetAt(s));
                    return;
                }
                // The empty object has two effects: hasLoaded() stays false, so scenes need a test
                // of `loadedInfo` itself, while the record still counts in the bundle's
                // hasLoadedAssets(). No registry entry is made, as there is no object to key it
                // by.
                s.loadedInfo = ZubLoadedAssetInfo{&s, nullptr};
                ZubLog::Info("[ASYNC] Loaded scene '" + s.name + "' (" + s.guid + ") from bundle '" + s.bundle->name +
                             "'");
                op.Complete();
            }));
        },
        [](ZubLoadSceneOperation& o, const std::string& m) {
            Unsubscribe(*o.requiredOperation_, o.requiredTokens_);
            // Cleared before the error is raised, so a listener may try the scene again at once.
            o.assetInfo_->isLoading = false;
            o.Error("Failed to load asset " + AssetAt(*o.assetInfo_) + ". \n" + m);
        });
    ZubRunGuarded(*requiredOperation_);
}

// Asset release

ZubOperationPtr ZubAssetInfo::UnloadAsync(const std::string& source) {
    // A source that holds no reference gets an operation that does nothing. As in the synchronous
    // Unload, this is where the release of a cycle ends.
    if (source != guid && sourceTable.count(source) == 0) return std::make_shared<ZubVoidOperation>();
    if (IsSceneBundle(*bundle)) return UnloadSceneAsync(source);
    // A warning only: the operation is still returned, and its Run completes without releasing
    // anything.
    if (!loadedInfo) engine::LogWarning("Asset [" + name + "](" + guid + ") is not loaded");
    return std::make_shared<ZubUnloadAssetOperation>(*this, source);
}

std::shared_ptr<ZubLoadSceneOperation> ZubAssetInfo::LoadSceneAsync(engine::LoadSceneMode mode,
                                                                    const std::string& source) {
    return std::make_shared<ZubLoadSceneOperation>(*this, mode, source);
}

std::shared_ptr<ZubUnloadSceneOperation> ZubAssetInfo::UnloadSceneAsync(const std::string& source) {
    return std::make_shared<ZubUnloadSceneOperation>(*this, source);
}

ZubUnloadAssetOperation::ZubUnloadAssetOperation(ZubAssetInfo& asset, std::string source)
    : library_(KeepAlive(asset.library())), assetInfo_(&asset), source_(std::move(source)) {}

std::string ZubUnloadAssetOperation::ToString() const {
    const ZubAssetInfo& a = *assetInfo_;
    return "UnloadAsset: " + a.name + " (" + a.guid + ") @ '" + a.bundle->name + "'";
}

namespace {
// Runs `post` as the last step of `owner`: complete with it, fail with its message.
template <class Op>
void RunPost(Op& owner, ZubParallelOperation& post) {
    // Subscribed before the run, because with no dependencies `post` may finish immediately and
    // its end would be missed.
    Await(
        owner, post, [](Op& o) { o.Complete(); }, [](Op& o, const std::string& m) { o.Error(m); });
    ZubRunGuarded(post);
}
}  // namespace

void ZubUnloadAssetOperation::Run() {
    if (!BeginRun()) return;
    ZubAssetInfo& a = *assetInfo_;
    if (!a.hasLoaded()) {
        Complete();
        return;
    }
    a.RemoveSource(source_);
    // Another dependant or direct caller still holds the asset, so this release ends after giving
    // back its own reference.
    if (!a.Released()) {
        Complete();
        return;
    }
    // Comes before the reset because the registry finds the entry through the record's object.
    ZubLoadedAssetLibrary::Remove(*a.loadedInfo);
    a.loadedInfo.reset();
    ZubLog::Info("[ASYNC] Unloaded asset '" + a.name + "' (" + a.guid + ") from bundle '" + a.bundle->name + "'");
    postOperation_ = std::make_shared<ZubParallelOperation>();
    // Each dependency loses this asset as its source and goes in turn if that was its last. The
    // bundle stays open here, unlike in the synchronous Unload; closing it is left to the bundle
    // operations.
    for (ZubAssetInfo* d : a.dependencies) postOperation_->Add(d->UnloadAsync(a.guid));
    RunPost(*this, *postOperation_);
}

// Bundle close

ZubUnloadBundleOperation::ZubUnloadBundleOperation(ZubBundleInfo& bundle, bool unloadDependency)
    : library_(KeepAlive(bundle.library())), bundleInfo_(&bundle), unloadDependency_(unloadDependency) {
    // Given back on construction, just as Create takes it on construction, so the count does not
    // depend on when the operation runs.
    if (!unloadDependency_) --bundle.referenceCount;
}

void ZubUnloadBundleOperation::Run() {
    if (!BeginRun()) return;
    ZubBundleInfo& b = *bundleInfo_;
    if (!b.hasLoaded()) {
        ZubLog::Warning("Bundle '" + b.name + "' is not loaded");
        Complete();
        return;
    }
    // Tested at run time, since an asset may have been loaded while this operation waited. Scene
    // bundles skip the test and close even with records present.
    if (!IsSceneBundle(b) && (b.hasLoadedAssets() || b.referenceBundleLoadedCount() > 0)) {
        Complete();
        return;
    }
    b.fullLoaded = false;
    request_ = b.bundle->UnloadAsync(false);
    // Dropped at once, so hasLoaded() is false while the engine is still closing and a new load
    // asks for a fresh handle instead of using this one.
    b.bundle = nullptr;
    b.state = ZubBundleState::Unloading;
    request_->AddCompleted(Holding(*this, [](ZubUnloadBundleOperation& o, engine::AsyncRequest&) {
        ZubBundleInfo& bundle = *o.bundleInfo_;
        // A new open may have started during the close and set the state to Loading or Loaded.
        // Writing Downloaded without this test would overwrite it.
        if (bundle.state == ZubBundleState::Unloading) bundle.state = ZubBundleState::Downloaded;
        ZubLog::Info("[ASYNC] Unloaded bundle '" + bundle.name + "'");
        o.Complete();
    }));
}

// Scene release

ZubUnloadSceneOperation::ZubUnloadSceneOperation(ZubAssetInfo& asset, std::string source)
    : library_(KeepAlive(asset.library())), assetInfo_(&asset), source_(std::move(source)) {}

std::string ZubUnloadSceneOperation::ToString() const {
    const ZubAssetInfo& a = *assetInfo_;
    return "UnloadScene: " + a.name + " (" + a.guid + ") @ '" + a.bundle->name + "'";
}

void ZubUnloadSceneOperation::Run() {
    if (!BeginRun()) return;
    ZubAssetInfo& a = *assetInfo_;
    // Tests the record and not hasLoaded(), which is false for a scene even when it is loaded.
    if (!a.loadedInfo) {
        Complete();
        return;
    }
    engine::AssetSystem* system = engine::AssetSystem::current();
    const engine::SceneInfo scene = system != nullptr ? system->GetSceneByName(a.guid) : engine::SceneInfo{};
    // Ends as complete, not as an error, so a parent waiting for several releases is not failed by
    // a scene the engine does not know. The record is kept in this case.
    if (!scene.IsValid()) {
        engine::LogError("Invalid Scene when unload scene: " + a.name);
        Complete();
        return;
    }
    a.loadedInfo.reset();
    // The engine knows the scene but does not have it loaded, so there is nothing to wait for and
    // the dependencies are released directly.
    if (!scene.isLoaded) {
        ClearDependencies();
        return;
    }
    request_ = system->UnloadSceneAsync(a.guid);
    request_->AddCompleted(
        Holding(*this, [](ZubUnloadSceneOperation& o, engine::AsyncRequest&) { o.ClearDependencies(); }));
}

// Reached directly or from the engine's answer, after the scene's record has been dropped in both
// cases.
void ZubUnloadSceneOperation::ClearDependencies() {
    ZubAssetInfo& a = *assetInfo_;
    ZubLog::Info("[ASYNC] Unloaded scene '" + a.name + "' (" + a.guid + ") from bundle '" + a.bundle->name + "'");
    postOperation_ = std::make_shared<ZubParallelOperation>();
    postOperation_->Add(std::make_shared<ZubUnloadBundleOperation>(*a.bundle, true));
    for (ZubAssetInfo* d : a.dependencies) {
        if (d->guid == a.guid) continue;
        // Scene dependencies go straight to UnloadSceneAsync, which makes no source check; the
        // others must have this scene as a source or nothing happens to them.
        postOperation_->Add(IsSceneBundle(*d->bundle) ? ZubOperationPtr(d->UnloadSceneAsync(a.guid))
                                                      : d->UnloadAsync(a.guid));
    }
    postOperation_->Add(std::make_shared<ZubUnloadBundleOperation>(*a.bundle, true));
    // A failed release ends this operation with its message rather than escaping
    // from an engine callback, where nothing would ever finish it.
    RunPost(*this, *postOperation_);
}

// Library-wide

std::shared_ptr<ZubParallelOperation> ZubAssetLibrary::LoadAllBundle() {
    auto all = std::make_shared<ZubParallelOperation>();
    // False counts each open as one made for a dependency, and the dependency step is left out
    // because all bundles are being opened anyway.
    for (ZubBundleInfo* b : bundlesInOrder()) all->Add(ZubLoadBundleOperation::Create(*b, false));
    // The listener owns the library, so the report can still walk the bundles if the instance was
    // replaced in the meantime.
    all->complete.Add([library = shared_from_this()](ZubOperation&) {
        std::vector<std::string> order;
        std::map<std::string, int> counts;
        for (ZubBundleInfo* b : library->bundlesInOrder()) {
            if (!b->bundle) continue;
            for (const std::string& n : b->bundle->GetAllAssetNames()) {
                // The increment yields the old count, so a name enters `order` at its first
                // sighting. If one bundle lists a and b and another lists a, the counts are a 2
                // and b 1, and just a is reported. `order` is needed because the map would sort
                // the names.
                if (counts[n]++ == 0) order.push_back(n);
            }
        }
        for (const std::string& n : order) {
            if (counts[n] > 1) engine::Log("[Dup] -- " + n + " -- Repeated [" + std::to_string(counts[n]) + "] time");
        }
    });
    ZubOperationScheduler::instance().EnqueueOperation(all, false);
    return all;
}

void ZubAssetLibrary::UnloadUnnecessaryBundlesAsync() {
    ZubOperationScheduler& scheduler = ZubOperationScheduler::instance();
    for (ZubBundleInfo* b : bundlesInOrder()) {
        // Picks the candidates now, while the closing operation tests again when it runs, so a
        // bundle that has gained an asset by then stays open unless it is a scene bundle.
        if (b->hasLoaded() && !b->hasLoadedAssets()) {
            scheduler.EnqueueOperation(std::make_shared<ZubUnloadBundleOperation>(*b, true), false);
        }
    }
    scheduler.EnqueueOperation(std::make_shared<ZubGcOperation>(), false);
}

}  // namespace qor
