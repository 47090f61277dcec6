#pragma once
// The asynchronous side of the asset library: operations that open and close
// bundles, load and release assets and open and close scenes. An asset load runs
// a required sequence (its dependencies in parallel, then its bundle) and then one
// engine fetch; a release updates the counts first and then releases the
// dependencies in parallel. Nothing here queues itself except the library-wide
// LoadAllBundle and UnloadUnnecessaryBundlesAsync; the loader interface queues
// the rest on the scheduler.
//
// Failures end the operation with a message, never by an exception inside an
// engine callback: an open that yields no bundle fails with "Failed to load
// bundle '<name>'" and leaves the bundle Downloaded; a fetch that yields no
// object fails with "Load null object of (…) …(…)" and makes no record.
#include <memory>
#include <string>
#include <typeindex>

#include "assets/runtime/zub_asset_library.h"
#include "assets/runtime/zub_operation.h"
#include "platform/engine/base/async_request.h"
#include "platform/engine/base/engine_log.h"

namespace qor {

class ZubLoadBundleOperation final : public ZubTypedOperation<engine::Handle<engine::AssetBundle>> {
public:
    // Made through ZubBundleInfo::LoadAsync or LoadAllBundle: it becomes the
    // bundle's loader and, opened as a dependency, raises its referenceCount.
    static std::shared_ptr<ZubLoadBundleOperation> Create(ZubBundleInfo& bundle, bool loadDependency);
    ZubLoadBundleOperation(ZubBundleInfo& bundle, bool loadDependency);

    ZubOperationType type() const override { return ZubOperationType::Load; }
    void Run() override;
    // "LoadBundle: <bundle name>".
    std::string ToString() const override { return "LoadBundle: " + bundleInfo_->name; }
    // Finishes a pending engine open now (a synchronous open meets it).
    void FinishNow();

private:
    void OnOpened(engine::AssetBundleCreateRequest& request);
    void ClearLoader();
    void DependencyStep();

    std::shared_ptr<ZubAssetLibrary> library_;
    ZubBundleInfo* bundleInfo_;
    std::shared_ptr<engine::AssetBundleCreateRequest> loadRequest_;
    std::shared_ptr<ZubParallelOperation> bundleLoadSequence_;
    bool loadDependency_;
};

namespace detail {
// The shared work of asset loads of every type; the typed operation supplies the
// engine fetch and the type check.
class ZubAssetLoad {
public:
    ZubAssetLoad(ZubAssetInfo& asset, std::string source, std::type_index type, std::string typeName);
    std::string Text() const;

protected:
    using Fetch = std::shared_ptr<engine::AssetBundleRequest> (*)(engine::AssetBundle&, const std::string&);
    using IsType = bool (*)(const engine::Handle<engine::Object>&);
    using Done = void (*)(ZubOperation&, const engine::Handle<engine::Object>&);
    void RunLoad(ZubOperation& self, IsType isType, Fetch fetch, Done done);

    std::shared_ptr<ZubAssetLibrary> library_;
    ZubAssetInfo* assetInfo_;
    std::string source_;

private:
    void OnRequired(ZubOperation& self, Fetch fetch, Done done);
    void OnFetched(ZubOperation& self, engine::AssetBundleRequest& request, Done done);
    void Fail(ZubOperation& self, const std::string& message);

    std::type_index type_;
    std::string typeName_;
    std::shared_ptr<ZubSequenceOperation> requiredOperation_;
    std::shared_ptr<engine::AssetBundleRequest> request_;
    std::pair<int, int> requiredTokens_{0, 0};
};

// The dependency load of a scene or asset, typed by the dependency's path and flag.
ZubOperationPtr LoadDependencyAsync(ZubAssetInfo& dependency, const std::string& source, bool sceneRules);
}  // namespace detail

template <class T>
class ZubLoadAssetOperation final : public ZubAssetOperation<T>, private detail::ZubAssetLoad {
public:
    ZubLoadAssetOperation(ZubAssetInfo& asset, std::string source)
        : detail::ZubAssetLoad(asset, std::move(source), typeid(T), TypeName()) {}

    // Demangled once per type, not per load.
    static const std::string& TypeName() {
        static const std::string name = ZubTypeName(typeid(T));
        return name;
    }

    ZubOperationType type() const override { return ZubOperationType::Load; }
    void Run() override {
        RunLoad(
            *this, [](const engine::Handle<engine::Object>& o) { return static_cast<bool>(o.As<T>()); },
            [](engine::AssetBundle& b, const std::string& guid) { return b.LoadAssetAsync<T>(guid); },
            [](ZubOperation& self, const engine::Handle<engine::Object>& o) {
                static_cast<ZubLoadAssetOperation&>(self).Complete(o.As<T>());
            });
    }
    // "LoadAsset: <type> <name> (<guid>) @ '<bundle name>'".
    std::string ToString() const override { return Text(); }
};

template <class T>
std::shared_ptr<ZubAssetOperation<T>> ZubAssetInfo::LoadAsync(const std::string& source) {
    AddSource(source);
    const std::type_index type(typeid(T));
    if (isLoading) {
        if (ZubOperationPtr pending = FindLoader(type)) return std::static_pointer_cast<ZubAssetOperation<T>>(pending);
        engine::LogError(ZubLoadAssetOperation<T>::TypeName() + " " + name + "(" + guid +
                         ")预加载类型错误，无法匹配预加载器");
    }
    auto op = std::make_shared<ZubLoadAssetOperation<T>>(*this, source);
    isLoading = true;
    SetLoader(type, op);
    return op;
}

class ZubLoadSceneOperation final : public ZubOperation {
public:
    ZubLoadSceneOperation(ZubAssetInfo& asset, engine::LoadSceneMode mode, std::string source);

    ZubOperationType type() const override { return ZubOperationType::Load; }
    void Run() override;
    // "LoadScene: <asset text> (<guid>) @ '<bundle name>'".
    std::string ToString() const override;
    // Releases the scene this operation opens, by its GUID.
    std::shared_ptr<ZubUnloadSceneOperation> UnloadAsync();

private:
    std::shared_ptr<ZubAssetLibrary> library_;
    ZubAssetInfo* assetInfo_;
    std::shared_ptr<engine::AsyncRequest> sceneLoader_;
    std::shared_ptr<ZubSequenceOperation> requiredOperation_;
    engine::LoadSceneMode loadSceneMode_;
    std::string source_;
    std::pair<int, int> requiredTokens_{0, 0};
};

class ZubUnloadAssetOperation final : public ZubOperation {
public:
    ZubUnloadAssetOperation(ZubAssetInfo& asset, std::string source);
    ZubOperationType type() const override { return ZubOperationType::Unload; }
    void Run() override;
    // "UnloadAsset: <name> (<guid>) @ '<bundle name>'".
    std::string ToString() const override;

private:
    std::shared_ptr<ZubAssetLibrary> library_;
    ZubAssetInfo* assetInfo_;
    std::shared_ptr<ZubParallelOperation> postOperation_;
    std::string source_;
};

class ZubUnloadBundleOperation final : public ZubOperation {
public:
    ZubUnloadBundleOperation(ZubBundleInfo& bundle, bool unloadDependency);
    ZubOperationType type() const override { return ZubOperationType::Unload; }
    void Run() override;
    // "UnloadBundle: <bundle name>".
    std::string ToString() const override { return "UnloadBundle: " + bundleInfo_->name; }

private:
    std::shared_ptr<ZubAssetLibrary> library_;
    ZubBundleInfo* bundleInfo_;
    std::shared_ptr<engine::AsyncRequest> request_;
    bool unloadDependency_;
};

class ZubUnloadSceneOperation final : public ZubOperation {
public:
    ZubUnloadSceneOperation(ZubAssetInfo& asset, std::string source);
    ZubOperationType type() const override { return ZubOperationType::Unload; }
    void Run() override;
    // "UnloadScene: <name> (<guid>) @ '<bundle name>'".
    std::string ToString() const override;

private:
    void ClearDependencies();

    std::shared_ptr<ZubAssetLibrary> library_;
    ZubAssetInfo* assetInfo_;
    std::shared_ptr<engine::AsyncRequest> request_;
    std::shared_ptr<ZubParallelOperation> postOperation_;
    std::string source_;
};

}  // namespace qor
