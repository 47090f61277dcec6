/*
 * Exercises the operation classes and the scheduler that runs them, mostly with operations
 * finished by hand so that the states between Run and the end can be examined. Complete and Error
 * call the listeners of an operation, and combinators and the scheduler rely on such notifications
 * to move on. The scheduler picks up queued work in FrameStep, gathers it into batches and keeps
 * prior work in a lane of its own; when an operation ends, it can start the next waiting load
 * within that same call. The order of Complete, Error, EnqueueOperation and FrameStep in a test
 * therefore decides what is being tested.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/runtime/zub_operation.h"
#include "assets/runtime/zub_operation_scheduler.h"
#include "platform/engine/base/application.h"
#include "platform/engine/core/scene.h"
#include "zub_library_fixture.h"

namespace qor {
namespace {

using engine::LogSeverity;

// Finishes only when the test says so; counts its runs.
class ManualOp final : public ZubOperation {
public:
    explicit ManualOp(ZubOperationType t = ZubOperationType::Null, std::string text = "op") : type_(t), text_(text) {}
    ZubOperationType type() const override { return type_; }
    void Run() override {
        // BeginRun refuses an operation that has already finished, so runs counts accepted runs
        // only: after Error("broken"), another Run leaves it at 0.
        if (!BeginRun()) return;
        ++runs;
    }
    std::string ToString() const override { return text_; }
    int runs = 0;

private:
    ZubOperationType type_;
    std::string text_;
};

// Completes inside its Run and writes its number into a shared log.
class InstantOp final : public ZubOperation {
public:
    // The log is held by reference and must outlive the operation.
    InstantOp(std::vector<int>& order, int n) : order_(order), n_(n) {}
    void Run() override {
        if (!BeginRun()) return;
        // Written before Complete, because listeners run inside that call and may start further
        // work.
        order_.push_back(n_);
        Complete();
    }

private:
    std::vector<int>& order_;
    int n_;
};

std::shared_ptr<ManualOp> Manual(ZubOperationType t = ZubOperationType::Null, std::string text = "op") {
    return std::make_shared<ManualOp>(t, std::move(text));
}

class ZubOperations : public test::ZubLibraryTest {};

// Catches typed listeners that run after the status is Complete, and lists kept after finishing.
TEST_F(ZubOperations, TypedCompletionOrderAndListeners) {
    auto op = std::make_shared<ZubTypedOperation<int>>();
    std::vector<std::string> seen;
    // At this point the value is already 7 but the status is still Running, which gives "typed 7
    // running".
    op->complete.Add([&](ZubTypedOperation<int>& o) {
        seen.push_back("typed " + std::to_string(o.value()) + (o.isCompleted() ? " complete" : " running"));
    });
    // The typed class has its own complete event that hides the base one, so the cast is needed to
    // reach the base listeners. These run once the status is Complete.
    static_cast<ZubOperation&>(*op).complete.Add([&](ZubOperation& o) {
        seen.push_back(std::string("base ") + (o.isCompleted() ? "complete" : "running"));
        // A listener added during the call is neither called nor kept: its text is absent from
        // seen and the list is empty afterwards.
        o.complete.Add([&](ZubOperation&) { seen.push_back("added while called"); });
    });
    // Add returns the id that Remove takes; a removed listener must leave no "x" in the log.
    const int removed = static_cast<ZubOperation&>(*op).complete.Add([&](ZubOperation&) { seen.push_back("x"); });
    static_cast<ZubOperation&>(*op).complete.Remove(removed);
    op->Run();
    op->Complete(7);
    EXPECT_EQ(seen, (std::vector<std::string>{"typed 7 running", "base complete"}));
    EXPECT_EQ(static_cast<ZubOperation&>(*op).complete.size(), 0u);
    EXPECT_EQ(op->value(), 7);
    // Writes a string into the untyped base value, past the typed setter. The typed getter must
    // then throw, whereas a value that was never set reads as 0.
    op->ZubOperation::value = std::string("other");
    EXPECT_THROW((void)op->value(), InvalidOperationError);
    EXPECT_EQ(std::make_shared<ZubTypedOperation<int>>()->value(), 0);

    auto failing = Manual();
    std::string message;
    failing->error.Add([&](ZubOperation&, const std::string& m) { message = m; });
    failing->Error("broken");
    EXPECT_EQ(message, "broken");
    EXPECT_EQ(failing->errorMessage(), "broken");
    EXPECT_EQ(failing->status, ZubOperationStatus::Error);
    failing->Run();
    EXPECT_EQ(failing->runs, 0) << "a finished operation does not run";
}

// Catches combinators that wait on children already finished, or that run a running child again.
TEST_F(ZubOperations, CombinatorsAndFinishedChildren) {
    // Both combinators must pass the same checks, so the body runs once for each.
    for (bool sequence : {false, true}) {
        SCOPED_TRACE(sequence ? "sequence" : "parallel");
        auto make = [&](std::vector<ZubOperationPtr> ops) -> ZubOperationPtr {
            if (sequence) return std::make_shared<ZubSequenceOperation>(std::move(ops));
            return std::make_shared<ZubParallelOperation>(std::move(ops));
        };
        // With no children there is no completion to wait for, so Run itself has to finish the
        // operation.
        ZubOperationPtr empty = make({});
        empty->Run();
        EXPECT_TRUE(empty->isCompleted());

        auto done = Manual();
        done->Complete();
        // The child finished before Run and will not notify again; its status has to be read. It
        // is listed twice to cover duplicates as well.
        ZubOperationPtr allDone = make({done, done});
        allDone->Run();
        EXPECT_TRUE(allDone->isCompleted());

        auto running = Manual();
        running->Run();
        auto next = Manual();
        ZubOperationPtr joined = make({running, next});
        joined->Run();
        EXPECT_EQ(running->runs, 1) << "joined, not run again";
        EXPECT_EQ(next->runs, 1) << "a running child is not waited for before the next starts";
        // The children finish in reverse order, so the first completion must not end the whole
        // while the other child is still running.
        next->Complete();
        EXPECT_FALSE(joined->finished());
        running->Complete();
        EXPECT_TRUE(joined->isCompleted());

        auto failed = Manual();
        failed->Error("child broke");
        auto waiting = Manual();
        // The failing child comes second and the first never finishes, yet the failure must come
        // through during Run, for the sequence too.
        ZubOperationPtr failsAtOnce = make({waiting, failed});
        failsAtOnce->Run();
        EXPECT_EQ(failsAtOnce->status, ZubOperationStatus::Error);
        EXPECT_EQ(failsAtOnce->errorMessage(), "child broke");

        auto late = Manual();
        ZubOperationPtr failsLater = make({late});
        failsLater->Run();
        // Here the child fails after Run has returned, so the error must arrive through its
        // listener.
        late->Error("late failure");
        EXPECT_EQ(failsLater->errorMessage(), "late failure");
    }
    auto a = Manual(ZubOperationType::Null, "a");
    auto b = Manual(ZubOperationType::Null, "b");
    // A sequence drops the repeated child and keeps a and b, while the parallel operation below
    // keeps both copies of a.
    ZubSequenceOperation seq({a, b, a});
    EXPECT_EQ(seq.operations().size(), 2u);
    EXPECT_EQ(seq.ToString(), "Sequence: [a, b]");
    ZubParallelOperation par({a, a});
    EXPECT_EQ(par.ToString(), "Parallel: (a, a)");
    a->Complete();
    // One of the two distinct children is finished, which gives (1, 2) although the sequence
    // itself was never run.
    EXPECT_EQ(seq.progress(), std::make_pair(1, 2));
}

// Catches a sequence that starts children while the application is not playing.
TEST_F(ZubOperations, SequenceWaitsWhileNotPlaying) {
    auto a = Manual();
    auto seq = std::make_shared<ZubSequenceOperation>(std::vector<ZubOperationPtr>{a});
    engine::Application::SetPlaying(false);
    seq->Run();
    // The flag is static, so it is set back as soon as Run returns. The sequence counts as Running
    // even though it has not started its child.
    engine::Application::SetPlaying(true);
    EXPECT_EQ(a->runs, 0);
    EXPECT_EQ(seq->status, ZubOperationStatus::Running);
}

// Catches a void operation that completes before its owner calls the finish action.
TEST_F(ZubOperations, VoidOperation) {
    std::function<void()> finish;
    // Run hands the finish action to the owner, and the operation stays Running until the owner
    // calls it.
    auto op = std::make_shared<ZubVoidOperation>([&](std::function<void()> f) { finish = std::move(f); });
    op->Run();
    EXPECT_EQ(op->status, ZubOperationStatus::Running);
    finish();
    EXPECT_TRUE(op->isCompleted());
}

// Catches batches that mix unloads into waiting loads, overweight batches, and unloads never drawn.
TEST_F(ZubOperations, SchedulerBatches) {
    ZubOperationScheduler& s = Scheduler();
    std::vector<std::shared_ptr<ManualOp>> loads, unloads;
    for (int i = 0; i < 4; ++i) loads.push_back(Manual(ZubOperationType::Load));
    for (int i = 0; i < 3; ++i) unloads.push_back(Manual(ZubOperationType::Unload));
    // The unloads are queued first on purpose: the loads behind them must still be taken first.
    for (auto& u : unloads) s.EnqueueOperation(u, false);
    for (auto& l : loads) s.EnqueueOperation(l, false);
    s.FrameStep();
    // Several operations are run as one parallel operation, so the cast shows whether a batch was
    // formed.
    auto* batch = dynamic_cast<ZubParallelOperation*>(s.currentOperation().get());
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->operations().size(), 4u);
    EXPECT_TRUE(s.withoutUnload);
    // The last of these completions ends the batch and clears the lane within the call, without
    // another step.
    for (auto& l : loads) l->Complete();
    EXPECT_EQ(s.currentOperation(), nullptr) << "with only unloads left the lane waits for the next step";
    for (auto& u : unloads) EXPECT_EQ(u->runs, 0);
    s.FrameStep();
    EXPECT_FALSE(s.withoutUnload);
    batch = dynamic_cast<ZubParallelOperation*>(s.currentOperation().get());
    ASSERT_NE(batch, nullptr);
    // Six still fits in one batch because all three unloads go together, while the loads below
    // stop at five.
    EXPECT_EQ(batch->operations().size(), 3u) << "three unloads weigh six: one batch";
    for (auto& u : unloads) EXPECT_EQ(u->runs, 1);

    // Six loads: five in the first batch, the sixth alone.
    for (auto& u : unloads) u->Complete();
    std::vector<std::shared_ptr<ManualOp>> six;
    for (int i = 0; i < 6; ++i) {
        six.push_back(Manual(ZubOperationType::Load));
        s.EnqueueOperation(six.back(), false);
    }
    s.FrameStep();
    EXPECT_EQ(dynamic_cast<ZubParallelOperation*>(s.currentOperation().get())->operations().size(), 5u);
    for (int i = 0; i < 5; ++i) six[static_cast<std::size_t>(i)]->Complete();
    // The fifth completion starts the sixth load at once. A single operation is not wrapped, so
    // the lane holds it directly.
    EXPECT_EQ(s.currentOperation(), six[5]);
}

// Catches a lane left occupied by an operation that finished before it came up, and a copy run twice.
TEST_F(ZubOperations, SchedulerMeetsFinishedOperations) {
    ZubOperationScheduler& s = Scheduler();
    auto done = Manual(ZubOperationType::Load);
    // Finished before it is queued, so no notification will reach the scheduler; it must look at
    // the status or the lane would stay occupied.
    done->Complete();
    auto failed = Manual(ZubOperationType::Load);
    failed->Error("gone wrong");
    s.EnqueueOperation(done, true);
    s.FrameStep();
    EXPECT_EQ(s.currentPriorOperation(), nullptr) << "a finished prior operation frees its lane";
    s.EnqueueOperation(failed, true);
    s.FrameStep();
    EXPECT_EQ(s.currentPriorOperation(), nullptr);
    // The error was raised before the scheduler knew the operation, and it must still be logged
    // once.
    EXPECT_EQ(Logged(LogSeverity::Error, "[ZUB] Operation error: gone wrong"), 1u);

    auto twice = Manual(ZubOperationType::Load);
    s.EnqueueOperation(twice, false);
    s.FrameStep();
    EXPECT_EQ(s.currentOperation(), twice);
    // The same operation is queued again while it runs. Completing it brings up the second copy,
    // which is by then finished and must be passed over.
    s.EnqueueOperation(twice, false);
    twice->Complete();
    EXPECT_EQ(s.currentOperation(), nullptr) << "the completed copy is skipped";
    EXPECT_EQ(twice->runs, 1);

    auto running = Manual(ZubOperationType::Load);
    running->Run();
    s.EnqueueOperation(running, true);
    s.FrameStep();
    EXPECT_EQ(s.currentPriorOperation(), running);
    EXPECT_EQ(running->runs, 1) << "a running operation is joined";
    running->Complete();
    EXPECT_EQ(s.currentPriorOperation(), nullptr);

    auto bad = Manual(ZubOperationType::Load);
    s.EnqueueOperation(bad, false);
    auto after = Manual(ZubOperationType::Load);
    s.FrameStep();
    // Queued after the step so that the two loads do not share a batch, where one failure would
    // fail the batch as a whole.
    s.EnqueueOperation(after, false);
    // No step follows: the failure itself must log once and start the next operation.
    bad->Error("lane failure");
    EXPECT_EQ(Logged(LogSeverity::Error, "[ZUB] Operation error: lane failure"), 1u);
    EXPECT_EQ(s.currentOperation(), after) << "the lane goes on after a failure";
}

// Catches recursion through operations that finish inside Run, and a lost queue order.
TEST_F(ZubOperations, InstantOperationsDrainInOneTickInOrder) {
    // Large enough that starting each operation from inside the completion of the one before would
    // exhaust the stack.
    constexpr int kCount = 100000;
    std::vector<int> order;
    order.reserve(kCount);
    ZubOperationScheduler& s = Scheduler();
    for (int i = 0; i < kCount; ++i) s.EnqueueOperation(std::make_shared<InstantOp>(order, i), false);
    Tick();
    // The size is asserted before the indexing below, and the loop asserts too, so a lost order
    // stops at the first wrong entry.
    ASSERT_EQ(order.size(), static_cast<std::size_t>(kCount));
    for (int i = 0; i < kCount; ++i) ASSERT_EQ(order[static_cast<std::size_t>(i)], i);
    EXPECT_EQ(s.pendingOperations().Count(), 0u);
    EXPECT_EQ(s.currentOperation(), nullptr);
}

// Catches a scheduler that does not live on its own persistent object.
TEST_F(ZubOperations, SchedulerObject) {
    ZubOperationScheduler& s = Scheduler();
    EXPECT_EQ(&s, &Scheduler());
    EXPECT_EQ(s.gameObject().name(), "ZubTaskScheduler");
    // Compared by address: the object must sit in the persistent scene itself.
    EXPECT_EQ(&s.gameObject().scene(), &system_->persistentScene());
    auto gc = std::make_shared<ZubGcOperation>();
    EXPECT_EQ(gc->type(), ZubOperationType::Unload);
    s.EnqueueOperation(gc, false);
    // The first tick starts the operation and leaves it waiting; it completes in the second, and
    // the engine must have had one request in total.
    Tick();
    EXPECT_EQ(gc->status, ZubOperationStatus::Running) << "waits for the engine";
    Tick();
    EXPECT_TRUE(gc->isCompleted());
    EXPECT_EQ(system_->gcRequests(), 1);
}

// Catches queued operations kept by a scheduler whose object has gone: they, and
// the libraries and bundles they hold, would live on until the program's exit.
TEST_F(ZubOperations, ADestroyedSchedulerLetsGoOfItsQueue) {
    ZubOperationScheduler& s = Scheduler();
    auto unload = Manual(ZubOperationType::Unload);
    s.EnqueueOperation(unload, false);
    // One owner is this variable and the other the queue, since no step has taken the operation
    // out yet.
    ASSERT_EQ(unload.use_count(), 2);
    // The scheduler belongs to this object, so s is not used after this line. The queue must give
    // up its reference, taking the count from 2 to 1, without running the operation.
    engine::DestroyImmediate(s.gameObject().handle());
    EXPECT_EQ(unload.use_count(), 1);
    EXPECT_EQ(unload->runs, 0);
}

}  // namespace
}  // namespace qor
