/*
 * Moves queued operations into two lanes and watches them until they finish. A frame step fills an
 * idle lane, and the main lane also refills itself from its finish listener, so work can go on
 * between frames. A lane stores its operation and listener tokens before Run, because an operation
 * may finish inside Run and call straight back. Failures are logged and dropped, and the lane
 * moves on. The unload rule is set in the frame step, when the main lane is idle, and holds for
 * the batches drawn until the next such step.
 */
#include "assets/runtime/zub_operation_scheduler.h"

#include "assets/files/zub_log.h"
#include "foundation/errors/errors.h"
#include "platform/engine/assets/asset_system.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/scene.h"

namespace qor {

namespace {

// Kept as a handle rather than a plain pointer, so that instance() can tell when the object has
// gone.
engine::Handle<ZubOperationScheduler>& Stored() {
    static engine::Handle<ZubOperationScheduler> scheduler;
    return scheduler;
}

// A batch closes once its weight reaches this, so the last operation may carry it past: three
// unloads weigh 6, as do four loads and one unload.
constexpr int kBatchWeight = 5;

}  // namespace

// The operation must not be null, as its type is read here. A prior operation is not sorted by
// type, so a prior unload is not held back by withoutUnload.
void ZubOperationScheduler::PriorityQueue::Enqueue(ZubOperationPtr operation, bool prior) {
    if (prior) {
        prior_.push_back(std::move(operation));
        return;
    }
    switch (operation->type()) {
        case ZubOperationType::Load: load_.push_back(std::move(operation)); break;
        case ZubOperationType::Unload: unload_.push_back(std::move(operation)); break;
        default: normal_.push_back(std::move(operation)); break;
    }
}

ZubOperationPtr ZubOperationScheduler::PriorityQueue::Dequeue(bool withoutUnload) {
    for (std::deque<ZubOperationPtr>* q : {&prior_, &load_, &normal_, &unload_}) {
        // The unload queue is last in the order, so leaving the loop here skips no other queue.
        if (q == &unload_ && withoutUnload) break;
        if (q->empty()) continue;
        ZubOperationPtr op = std::move(q->front());
        q->pop_front();
        return op;
    }
    return nullptr;
}

ZubOperationScheduler& ZubOperationScheduler::instance() {
    engine::Handle<ZubOperationScheduler>& stored = Stored();
    if (!stored) {
        engine::AssetSystem* system = engine::AssetSystem::current();
        engine::Scene* scene = system != nullptr ? &system->persistentScene() : engine::Scene::active();
        if (scene == nullptr) throw InvalidOperationError("There is no scene to hold the operation scheduler.");
        stored = scene->CreateObject(kObjectName)->AddComponent<ZubOperationScheduler>();
    }
    return *stored;
}

void ZubOperationScheduler::EnqueueOperation(ZubOperationPtr operation, bool prior) {
    if (operation) pending_.Enqueue(std::move(operation), prior);
}

namespace {

// Subscribes a lane's handlers through a weak reference to the scheduler.
template <class F>
std::pair<int, int> SubscribeLane(ZubOperationScheduler& scheduler, ZubOperation& op, F handler) {
    // The lock can succeed on an object the engine has already destroyed while someone still holds
    // it, hence the second test. The handler gets a null message for a completion.
    std::weak_ptr<engine::Object> self = engine::Handle<engine::Object>::Of(scheduler).shared();
    const int c = op.complete.Add([self, handler](ZubOperation& o) {
        if (auto s = self.lock(); s && !s->destroyed()) handler(static_cast<ZubOperationScheduler&>(*s), o, nullptr);
    });
    const int e = op.error.Add([self, handler](ZubOperation& o, const std::string& message) {
        if (auto s = self.lock(); s && !s->destroyed()) handler(static_cast<ZubOperationScheduler&>(*s), o, &message);
    });
    return {c, e};
}

void LogOperationError(const std::string& message) { ZubLog::Error("Operation error: " + message); }

}  // namespace

void ZubOperationScheduler::FrameStep() {
    if (!currentPrior_ && pending_.CountPrior() > 0) {
        // The main lane draws from the prior queue too, so further prior operations may start in a
        // batch below during the same step.
        ZubOperationPtr op = pending_.Dequeue(false);
        // A finished operation frees the lane at once instead of holding it for ever.
        if (op->status == ZubOperationStatus::Error) {
            LogOperationError(op->errorMessage());
        } else if (!op->isCompleted()) {
            currentPrior_ = op;
            priorTokens_ = SubscribeLane(
                *this, *op,
                [](ZubOperationScheduler& s, ZubOperation& o, const std::string* e) { s.OnPriorFinished(o, e); });
            // The local op keeps the operation alive through Run, since OnPriorFinished may reset
            // currentPrior_ meanwhile.
            if (op->status == ZubOperationStatus::Initiated) ZubRunGuarded(*op);
        }
    }
    if (!current_) {
        // With two loads and one unload waiting this is true: the loads are drawn and the unload
        // stays until an idle step counts no other work.
        withoutUnload = pending_.CountWithoutUnload() > 0;
        StartNextBatch();
    }
}

void ZubOperationScheduler::StartNextBatch() {
    // Reached when an operation finishes inside its Run and OnMainFinished calls back in; the flag
    // hands the next batch to the loop already running below.
    if (starting_) {
        startAgain_ = true;
        return;
    }
    starting_ = true;
    do {
        startAgain_ = false;
        StartNextBatchOnce();
    } while (startAgain_ && !current_);
    starting_ = false;
}

void ZubOperationScheduler::StartNextBatchOnce() {
    while (pending_.Count() > 0 && (!withoutUnload || pending_.CountWithoutUnload() > 0)) {
        if (pending_.Count() > 1) {
            auto batch = std::make_shared<ZubParallelOperation>();
            int weight = 0;
            while (pending_.Count() > 0) {
                ZubOperationPtr op = pending_.Dequeue(withoutUnload);
                // Null here means that only held-back unloads are left, so the batch goes out as
                // it is.
                if (!op) break;
                weight += op->type() == ZubOperationType::Unload ? 2 : 1;
                batch->Add(std::move(op));
                if (weight >= kBatchWeight) break;
            }
            current_ = batch;
        } else {
            // The loop condition has ruled out a lone unload that must wait, so the queue can be
            // read without the restriction.
            current_ = pending_.Dequeue(false);
        }
        if (current_->isCompleted()) {
            current_.reset();
            continue;
        }
        if (current_->status == ZubOperationStatus::Error) {
            LogOperationError(current_->errorMessage());
            current_.reset();
            continue;
        }
        ZubOperationPtr op = current_;
        mainTokens_ = SubscribeLane(*this, *op, [](ZubOperationScheduler& s, ZubOperation& o, const std::string* e) {
            s.OnMainFinished(o, e);
        });
        // A running operation is joined, never run a second time.
        if (op->status == ZubOperationStatus::Initiated) ZubRunGuarded(*op);
        return;
    }
}

void ZubOperationScheduler::OnMainFinished(ZubOperation& operation, const std::string* error) {
    // A call from an operation that no longer holds the lane must not free it for the current one.
    if (current_.get() != &operation) return;
    operation.complete.Remove(mainTokens_.first);
    operation.error.Remove(mainTokens_.second);
    if (error != nullptr) LogOperationError(*error);
    // The lane has to be empty before the refill, because the loop in StartNextBatch repeats only
    // while current_ is null.
    current_.reset();
    StartNextBatch();
}

void ZubOperationScheduler::OnPriorFinished(ZubOperation& operation, const std::string* error) {
    if (currentPrior_.get() != &operation) return;
    operation.complete.Remove(priorTokens_.first);
    operation.error.Remove(priorTokens_.second);
    currentPrior_.reset();
    if (error != nullptr) LogOperationError(*error);
}

}  // namespace qor
