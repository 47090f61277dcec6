/*
 * Starts queued loads and carries each one to its end. Queue subscribes OnHandleCompleted, files
 * the handle as pending and runs ProcessPendingHandles, which moves handles in flight and calls
 * DoLoad. The library's answer reaches Arrived or Fail; raising `completed` there leads back to
 * OnHandleCompleted, which frees the slot and starts the next load. These calls can nest when a
 * load ends inside DoLoad. They all share one Queues object without a lock, so they must not run
 * on several threads at once.
 */
#include "data/load/qor_addressables.h"

#include <algorithm>
#include <exception>
#include <map>
#include <utility>
#include <vector>

#include "assets/files/zub_settings.h"
#include "foundation/log/qor_logger.h"
#include "platform/engine/assets/asset_system.h"
#include "platform/engine/base/engine_log.h"
#include "runtime/loop/qor_build_info.h"

namespace qor {

namespace {

// A handle is in at most one of the three lists. Its place_ tells whether that is pending
// (Waiting) or current (InFlight), and Withdraw relies on it.
struct Queues {
    // Keyed by {priority, queue sequence}: the stable min-queue.
    std::map<std::pair<std::int32_t, std::uint64_t>, std::shared_ptr<QorAddressablesHandle>> pending;
    std::vector<std::shared_ptr<QorAddressablesHandle>> current;
    // Released while loading: kept until their result arrives and is given back.
    std::vector<std::shared_ptr<QorAddressablesHandle>> abandoned;
    // Makes every key unique and breaks ties: handles of priority 500, 0 and 500 with sequences 0,
    // 1 and 2, waiting together, start in the order 1, 0, 2.
    std::uint64_t nextSequence = 0;
    std::int32_t loadingCapacity = QorAddressables::kDefaultLoadingCapacity;
    std::string fromUrl;
    std::string toUrl;
};

// Built on first use, so it does not depend on the order of static initialisation.
Queues& Q() {
    static Queues queues;
    return queues;
}

// "a\b" becomes "a/b/", and an empty text becomes "/".
std::string WithSlashes(std::string url) {
    std::replace(url.begin(), url.end(), '\\', '/');
    if (url.empty() || url.back() != '/') url += '/';
    return url;
}

// The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
// again. `from` must not be empty, as an empty text is found everywhere; WithSlashes ensures that.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Ends the keeping of an abandoned handle; the result keeps it alive meanwhile.
std::shared_ptr<QorAddressablesHandle> Forget(QorAddressablesHandle& handle) {
    auto& kept = Q().abandoned;
    const auto it = std::find_if(kept.begin(), kept.end(), [&](const auto& h) { return h.get() == &handle; });
    if (it == kept.end()) return nullptr;
    // Moved out before the erase, which could otherwise destroy the handle while its own method is
    // still running.
    auto held = std::move(*it);
    kept.erase(it);
    return held;
}

}  // namespace

// The caller must hold a shared_ptr of its own: Withdraw drops the queue's reference before
// shared_from_this is called.
void QorAddressablesHandle::Release() {
    if (released_) return;
    released_ = true;
    if (!ended_) {
        // True only for a load in flight, which has a result still to come and a slot to pass on.
        // A waiting handle just leaves the queue.
        if (QorAddressables::Withdraw(*this)) {
            Q().abandoned.push_back(shared_from_this());
            QorAddressables::ProcessPendingHandles();
        }
        return;
    }
    // A failed load brought nothing to give back.
    if (!failed_) ReleaseLoaded();
}

void QorAddressablesHandle::LeaveQueue() {
    // A handle in flight keeps its slot; only a waiting one is taken out.
    if (place_ == Place::Waiting) QorAddressables::Withdraw(*this);
}

void QorAddressablesHandle::Arrived() {
    if (ended_) return;
    // Set before `completed` is raised, so a listener that calls Release finds the handle ended
    // and its result goes back at once.
    ended_ = true;
    if (!released_) return completed.Invoke(*this);
    // Released while loading: what arrives goes straight back.
    const auto keep = Forget(*this);
    ReleaseLoaded();
}

void QorAddressablesHandle::Fail(const std::string& message) {
    if (ended_) return;
    ended_ = true;
    failed_ = true;
    // In the run's log and error count, so a run and its replay can be compared.
    QorLogger::Log(QorLogType::Error, {"QOR"}, nullptr, "Asset load failed: '" + key_ + "': " + message);
    if (!released_) return completed.Invoke(*this);
    // Nothing arrived, so this only ends the keeping; the local holds the handle until the method
    // returns.
    const auto keep = Forget(*this);
}

void QorAddressablesSceneHandle::DoLoad() {
    handle_ = ZubLoader::LoadSceneAsync(key(), loadSceneMode_);
    // An operation that has already ended is answered here, without waiting for its callbacks.
    if (handle_->isCompleted()) return Arrived();
    if (handle_->status == ZubOperationStatus::Error) return Fail(handle_->errorMessage());
    // The handle owns the operation and the operation owns these callbacks, so a shared_ptr in
    // them would form a cycle and keep the handle alive.
    std::weak_ptr<QorAddressablesHandle> weak = weak_from_this();
    handle_->complete.Add([weak](ZubOperation&) {
        if (auto self = weak.lock()) static_cast<QorAddressablesSceneHandle&>(*self).Arrived();
    });
    handle_->error.Add([weak](ZubOperation&, const std::string& message) {
        if (auto self = weak.lock()) static_cast<QorAddressablesSceneHandle&>(*self).Fail(message);
    });
}

std::string QorAddressablesSceneHandle::WaitForCompletion() {
    if (loadedNow_ || handle_) return key();
    // Out of the queue first, or a later round could start the same scene again.
    LeaveQueue();
    ZubLoader::LoadScene(key(), loadSceneMode_);
    // Set before Arrived, because listeners may ask isDone or release the handle, and
    // ReleaseLoaded chooses its way by this flag.
    loadedNow_ = true;
    Arrived();
    return key();
}

void QorAddressablesSceneHandle::ReleaseLoaded() {
    // The library's synchronous open keeps no record for its release to find, so
    // the scene it opened is closed the same way, by the engine.
    if (loadedNow_) {
        if (engine::AssetSystem* system = engine::AssetSystem::current()) (void)system->UnloadSceneAsync(key());
        return;
    }
    (void)ZubLoader::UnloadSceneAsync(key());
}

// The load may end inside Queue, with `completed` raised before the caller has the handle, so
// callers look at isDone() and failed() before they subscribe.
std::shared_ptr<QorAddressablesSceneHandle> QorAddressables::LoadSceneAsync(const std::string& key,
                                                                            engine::LoadSceneMode mode,
                                                                            std::int32_t priority) {
    auto handle = std::make_shared<QorAddressablesSceneHandle>(key, mode, priority);
    Queue(handle);
    return handle;
}

void QorAddressables::Queue(const std::shared_ptr<QorAddressablesHandle>& handle) {
    Queues& q = Q();
    // The token lets OnHandleCompleted remove this subscription again.
    handle->queueToken_ = handle->completed.Add([](QorAddressablesHandle& h) { OnHandleCompleted(h); });
    handle->sequence_ = q.nextSequence++;
    handle->place_ = QorAddressablesHandle::Place::Waiting;
    q.pending.emplace(std::pair{handle->priority, handle->sequence_}, handle);
    ProcessPendingHandles();
}

void QorAddressables::ProcessPendingHandles() {
    Queues& q = Q();
    // Both conditions are read afresh each turn, since DoLoad can complete and run a nested round
    // that changes the lists.
    while (std::ssize(q.current) < q.loadingCapacity && !q.pending.empty()) {
        // This local reference keeps the handle alive to the end of the turn, even if its
        // completion takes it out of `current`.
        std::shared_ptr<QorAddressablesHandle> handle = std::move(q.pending.begin()->second);
        q.pending.erase(q.pending.begin());
        // In flight before DoLoad, so a load that completes inside it frees its slot.
        handle->place_ = QorAddressablesHandle::Place::InFlight;
        q.current.push_back(handle);
        try {
            handle->DoLoad();
        } catch (const std::exception& e) {
            // One outcome wherever the start runs (in the caller's queueing or in
            // another handle's completion, inside the library's run): this handle
            // fails alone, logged, and completes with no result.
            Withdraw(*handle);
            // The slot is free by now, so the Withdraw in OnHandleCompleted finds no place and
            // changes nothing.
            handle->Fail(e.what());
        }
        // With capacity 3 and priorities 500, 1000 and 1000 waiting, the first two start and the
        // third waits for another round, though a slot is free.
        if (handle->priority >= static_cast<std::int32_t>(QorAddressablesPriority::Streaming)) break;
    }
}

void QorAddressables::OnHandleCompleted(QorAddressablesHandle& handle) {
    handle.completed.Remove(handle.queueToken_);
    // Must come before the new round: at capacity 1 the finished handle would still fill the only
    // slot and nothing would start.
    Withdraw(handle);
    ProcessPendingHandles();
}

bool QorAddressables::Withdraw(QorAddressablesHandle& handle) {
    Queues& q = Q();
    const auto place = handle.place_;
    // Cleared at once, so a second call for the same handle does nothing and returns false.
    handle.place_ = QorAddressablesHandle::Place::None;
    if (place == QorAddressablesHandle::Place::Waiting) {
        // The key can be rebuilt exactly because priority is const and sequence_ is set only in
        // Queue.
        q.pending.erase({handle.priority, handle.sequence_});
    } else if (place == QorAddressablesHandle::Place::InFlight) {
        std::erase_if(q.current, [&](const auto& h) { return h.get() == &handle; });
        return true;
    }
    return false;
}

bool QorAddressables::SetLoadingCapacity(std::int32_t capacity) {
    if (capacity < 1) {
        engine::LogError("Loading capacity must be 1 or more, not " + std::to_string(capacity) + "; it stays " +
                         std::to_string(Q().loadingCapacity));
        return false;
    }
    // No load is started or stopped here. Lowered from 3 to 1 with three in flight, the next start
    // waits until all three have left.
    Q().loadingCapacity = capacity;
    return true;
}
std::int32_t QorAddressables::loadingCapacity() { return Q().loadingCapacity; }
const std::string& QorAddressables::fromUrl() { return Q().fromUrl; }
const std::string& QorAddressables::toUrl() { return Q().toUrl; }
std::size_t QorAddressables::pendingCount() { return Q().pending.size(); }
std::size_t QorAddressables::currentCount() { return Q().current.size(); }

void QorAddressables::ReplaceUpdateServerUrl(const std::string& from, const std::string& to) {
    Queues& q = Q();
    // Kept as the caller wrote them, without the slash changes made below.
    q.fromUrl = from;
    q.toUrl = to;
    if (from.empty()) {
        QorBuildInfoUtility::ReloadBuildInfo();
        q.fromUrl.clear();
        q.toUrl.clear();
        return;
    }
    // The trailing slash makes whole path parts match: "host/game" is sought as "host/game/" and
    // leaves "host/game2/" alone.
    const std::string f = WithSlashes(from);
    const std::string t = WithSlashes(to);
    ReplaceAll(ZubSettings::instance().remoteConfigUrl, f, t);
    // There may be no build version, and then only the library's address is rewritten.
    if (QorBuildVersion* version = QorBuildInfoUtility::mutableVersion()) ReplaceAll(version->configUrl, f, t);
    engine::Log("ReplaceUpdateServerUrl From " + f + " to " + t);
}

}  // namespace qor
