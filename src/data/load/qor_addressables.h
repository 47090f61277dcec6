#pragma once
// QorAddressables: the one process-wide queue of asynchronous asset and scene
// loads in front of the asset library (ZubLoader). Handles wait in a stable
// min-priority queue (lower values first, equal values in queue order) and at
// most `loadingCapacity` library loads run at once. A streaming handle (priority
// 1000 or more) ends a round of starts, so at most one starts per round. Rounds
// run when a handle is queued and when one completes, which happens inside the
// asset library's per-frame operation run.
//
// Every handle ends exactly once: it completes (raising `completed` with its
// result), fails (raising `completed` with no result, the failure logged with
// its GUID, so its slot is freed), or is released first (then it leaves the
// queue or the in-flight set, and a load still running releases its result
// when it arrives; `completed` is never raised).
#include <cstdint>
#include <memory>
#include <string>

#include "assets/runtime/zub_load_operations.h"
#include "assets/update/zub_loader.h"
#include "platform/engine/assets/asset_bundle.h"
#include "platform/engine/base/callback_list.h"
#include "platform/engine/core/object.h"

namespace qor {

enum class QorAddressablesPriority : std::int32_t { Urgent = 0, Normal = 500, Streaming = 1000 };

class QorAddressablesHandle : public std::enable_shared_from_this<QorAddressablesHandle> {
public:
    QorAddressablesHandle(std::string key, std::int32_t queuePriority)
        : priority(queuePriority), key_(std::move(key)) {}
    virtual ~QorAddressablesHandle() = default;
    QorAddressablesHandle(const QorAddressablesHandle&) = delete;
    QorAddressablesHandle& operator=(const QorAddressablesHandle&) = delete;

    const std::int32_t priority;
    // Raised once, when the load has completed or failed. The queue's own
    // subscription comes first, so later loads have started when callers hear it.
    engine::CallbackList<QorAddressablesHandle&> completed;

    // The asset GUID.
    const std::string& key() const { return key_; }
    // True once the library's operation has completed; false while queued.
    virtual bool isDone() const = 0;
    bool failed() const { return failed_; }
    // In the queue, not started yet.
    bool waiting() const { return place_ == Place::Waiting; }
    bool released() const { return released_; }
    // Begins the library load; throws the library's failure of the arguments,
    // which the queue turns into the handle's failure.
    virtual void DoLoad() = 0;
    // Releases what the load brought, once; see the header comment for a handle
    // that has not completed yet.
    void Release();

protected:
    // The library's answers; both do nothing once the handle has ended.
    void Arrived();
    void Fail(const std::string& message);
    bool ended() const { return ended_; }
    // Out of the queue before it starts (a load done at once instead).
    void LeaveQueue();
    enum class Place { None, Waiting, InFlight };
    // Gives the arrived result back to the library.
    virtual void ReleaseLoaded() = 0;

private:
    friend class QorAddressables;

    std::string key_;
    Place place_ = Place::None;
    std::uint64_t sequence_ = 0;
    int queueToken_ = 0;
    bool ended_ = false;  // arrived or failed
    bool failed_ = false;
    bool released_ = false;
};

// The common base under which asset handles of any type are kept.
class QorAddressablesAssetHandle : public QorAddressablesHandle {
public:
    using QorAddressablesHandle::QorAddressablesHandle;
    // The loaded object; none before it arrives and after a failure.
    virtual engine::Handle<engine::Object> resultTypeless() const = 0;
};

// A load of the asset as an engine T.
template <class T>
class QorAddressablesTypedAssetHandle final : public QorAddressablesAssetHandle {
public:
    using QorAddressablesAssetHandle::QorAddressablesAssetHandle;

    const engine::Handle<T>& result() const { return result_; }
    engine::Handle<engine::Object> resultTypeless() const override { return result_; }
    bool isDone() const override { return loadedNow_ || (handle_ && handle_->isCompleted()); }

    // The library's priority is always 0: the queue decides when a load begins.
    void DoLoad() override {
        handle_ = ZubLoader::LoadAsync<T>(key(), false);
        if (handle_->isCompleted()) return OnLoaded(handle_->value());
        if (handle_->status == ZubOperationStatus::Error) return Fail(handle_->errorMessage());
        std::weak_ptr<QorAddressablesHandle> weak = weak_from_this();
        handle_->complete.Add([weak](ZubAssetOperation<T>& op) {
            if (auto self = weak.lock()) static_cast<QorAddressablesTypedAssetHandle&>(*self).OnLoaded(op.value());
        });
        handle_->ZubOperation::error.Add([weak](ZubOperation&, const std::string& message) {
            if (auto self = weak.lock()) static_cast<QorAddressablesTypedAssetHandle&>(*self).Fail(message);
        });
    }

    // The library's synchronous load in place of DoLoad, outside the queue; it ends
    // the handle before it returns and fails as DoLoad's start would.
    void LoadNow() {
        try {
            ZubLoader::CheckGuid(key());
            const engine::Handle<engine::Object> loaded = ZubLoader::Load<engine::Object>(key());
            engine::Handle<T> typed = loaded.As<T>();
            if (loaded && !typed) {
                // The reference the load took goes back: nothing will hold the object.
                (void)ZubLoader::UnloadAsync(loaded);
                throw InvalidOperationError("Load null object of (" + ZubLoadAssetOperation<T>::TypeName() + ") " +
                                            key());
            }
            loadedNow_ = true;
            OnLoaded(std::move(typed));
        } catch (const std::exception& e) {
            Fail(e.what());
        }
    }

protected:
    void ReleaseLoaded() override {
        if (result_) (void)ZubLoader::UnloadAsync(result_);
    }

private:
    // Raised before the library marks its operation complete: isDone is still false.
    void OnLoaded(engine::Handle<T> value) {
        if (ended()) return;
        result_ = std::move(value);
        Arrived();
    }

    std::shared_ptr<ZubAssetOperation<T>> handle_;
    engine::Handle<T> result_;
    bool loadedNow_ = false;
};

class QorAddressablesSceneHandle final : public QorAddressablesHandle {
public:
    QorAddressablesSceneHandle(std::string key, engine::LoadSceneMode mode, std::int32_t queuePriority)
        : QorAddressablesHandle(std::move(key), queuePriority), loadSceneMode_(mode) {}

    // The scene asset's GUID.
    const std::string& result() const { return key(); }
    bool isDone() const override { return loadedNow_ || (handle_ && handle_->isCompleted()); }
    void DoLoad() override;
    // Loads the scene at once in the handle's own mode and returns the key. A
    // waiting handle leaves the queue first; one already loading or loaded is
    // not loaded a second time.
    std::string WaitForCompletion();

protected:
    void ReleaseLoaded() override;

private:
    engine::LoadSceneMode loadSceneMode_;
    std::shared_ptr<ZubLoadSceneOperation> handle_;
    bool loadedNow_ = false;
};

class QorAddressables {
public:
    static constexpr std::int32_t kDefaultLoadingCapacity = 1;

    // Queues a load and starts what the capacity allows. A start that fails (an
    // empty or unknown GUID) fails its handle alone, whether it starts in this
    // call or later from the queue: logged, `completed` raised with no result.
    template <class T>
    static std::shared_ptr<QorAddressablesTypedAssetHandle<T>> LoadAssetAsync(const std::string& key,
                                                                              std::int32_t priority) {
        auto handle = std::make_shared<QorAddressablesTypedAssetHandle<T>>(key, priority);
        Queue(handle);
        return handle;
    }
    // The same load done at once, outside the queue (playback): the handle has
    // ended, loaded or failed in the same words, when this returns.
    template <class T>
    static std::shared_ptr<QorAddressablesTypedAssetHandle<T>> LoadAssetNow(const std::string& key,
                                                                            std::int32_t priority) {
        auto handle = std::make_shared<QorAddressablesTypedAssetHandle<T>>(key, priority);
        handle->LoadNow();
        return handle;
    }
    static std::shared_ptr<QorAddressablesSceneHandle> LoadSceneAsync(const std::string& key,
                                                                      engine::LoadSceneMode mode,
                                                                      std::int32_t priority);
    static void Release(QorAddressablesAssetHandle& handle) { handle.Release(); }
    static void UnloadSceneAsync(QorAddressablesSceneHandle& handle) { handle.Release(); }

    // Takes effect at the next start decision (console command, "asset" script command).
    // A capacity below 1 would never start a load again: it is refused with a
    // logged error and false, and the old capacity stays.
    static bool SetLoadingCapacity(std::int32_t capacity);
    static std::int32_t loadingCapacity();
    // Rewrites the asset library's remote configuration address and the build
    // version's one: every `from` becomes `to`, both with forward slashes and a
    // trailing slash. An empty `from` reloads the build version instead.
    static void ReplaceUpdateServerUrl(const std::string& from, const std::string& to);
    static const std::string& fromUrl();
    static const std::string& toUrl();

    static std::size_t pendingCount();
    static std::size_t currentCount();

private:
    friend class QorAddressablesHandle;
    static void Queue(const std::shared_ptr<QorAddressablesHandle>& handle);
    static void ProcessPendingHandles();
    static void OnHandleCompleted(QorAddressablesHandle& handle);
    // Out of the queue or the in-flight set; true when it was in flight.
    static bool Withdraw(QorAddressablesHandle& handle);
};

}  // namespace qor
