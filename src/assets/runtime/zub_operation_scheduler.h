#pragma once
// The one scheduler of the library's operations: four first-in first-out queues
// (prior, load, normal, unload) drained once per engine frame, after the frame's
// regular updates, on two lanes. The prior lane runs one prior operation at a
// time; the main lane runs batches of up to five operations (unloads weigh two).
// Unloads start only after a frame step finds the main lane idle with nothing but
// unloads waiting (`withoutUnload` false); from then on until the lane is next
// found idle they are drawn behind any other work.
//
// Operations that finish inside their Run start the next batch in a loop, not by
// recursion, so a long queue of such operations drains in one step.
#include <cstddef>
#include <deque>
#include <string>

#include "assets/runtime/zub_operation.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/object.h"

namespace qor {

class ZubOperationScheduler final : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "ZubTaskScheduler";

    class PriorityQueue {
    public:
        void Enqueue(ZubOperationPtr operation, bool prior);
        // The head of the first non-empty queue in the order prior, load, normal,
        // unload (unload only when `withoutUnload` is false); null when none.
        ZubOperationPtr Dequeue(bool withoutUnload);
        std::size_t Count() const { return CountWithoutUnload() + unload_.size(); }
        std::size_t CountWithoutUnload() const { return prior_.size() + load_.size() + normal_.size(); }
        std::size_t CountPrior() const { return prior_.size(); }

    private:
        std::deque<ZubOperationPtr> prior_;
        std::deque<ZubOperationPtr> load_;
        std::deque<ZubOperationPtr> unload_;
        std::deque<ZubOperationPtr> normal_;
    };

    bool withoutUnload = false;

    // The scheduler, made on first use (and again when its object has gone) on an
    // engine object "ZubTaskScheduler" in the asset system's persistent scene, or
    // the active scene without one. Throws InvalidOperationError when there is no
    // scene at all. Valid until that object is destroyed.
    static ZubOperationScheduler& instance();

    // Queues the operation; it starts at a later frame step or when the main lane
    // next frees.
    void EnqueueOperation(ZubOperationPtr operation, bool prior);

    // One frame step of both lanes (the object's late update calls it).
    void FrameStep();

    const PriorityQueue& pendingOperations() const { return pending_; }
    const ZubOperationPtr& currentOperation() const { return current_; }
    const ZubOperationPtr& currentPriorOperation() const { return currentPrior_; }

protected:
    void OnLateUpdate() override { FrameStep(); }
    // Nothing queued can run once the object is gone: the operations, and the
    // libraries and bundles they hold, go now rather than at the program's exit,
    // after the interface's registries that their template objects still call.
    void OnDestroyed() override { pending_ = PriorityQueue(); }

private:
    void StartNextBatch();
    void StartNextBatchOnce();
    void OnMainFinished(ZubOperation& operation, const std::string* error);
    void OnPriorFinished(ZubOperation& operation, const std::string* error);

    PriorityQueue pending_;
    ZubOperationPtr current_;
    ZubOperationPtr currentPrior_;
    std::pair<int, int> mainTokens_{0, 0};
    std::pair<int, int> priorTokens_{0, 0};
    bool starting_ = false;
    bool startAgain_ = false;
};

}  // namespace qor
