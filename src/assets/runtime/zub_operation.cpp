/*
 * Drives operations from Initiated through Running to Complete or Error and tells their listeners
 * how they ended. Parallel and sequence operations subscribe to their children before starting
 * them, so a child may finish inside its own Run, and from then on the children's callbacks move
 * the parent on. Children are shared: one that is already Running is joined, not started again.
 * The first child failure to reach a parent ends it with the same message.
 */
#include "assets/runtime/zub_operation.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>

#include "foundation/errors/assert.h"
#include "platform/engine/assets/asset_system.h"
#include "platform/engine/base/application.h"

namespace qor {

std::string ZubTypeName(const std::type_info& type) {
    int status = 0;
    char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // A failed demangle leaves the raw type name as the result. The text is copied before the
    // buffer, which the caller owns, is freed.
    std::string name = status == 0 && raw != nullptr ? raw : type.name();
    std::free(raw);
    // Template arguments keep their namespaces; only the outer name loses them.
    const std::size_t angle = name.find('<');
    // The search starts at the angle bracket and goes backwards: for "qor::Box<engine::Texture>"
    // it finds the "::" at 3, not the one inside the argument, and leaves "Box<engine::Texture>".
    const std::size_t colon = name.rfind("::", angle);
    if (colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

// Turns a standard exception from Run into the Error ending, so listeners hear of it. An operation
// that finished before throwing keeps its result.
void ZubRunGuarded(ZubOperation& operation) {
    try {
        operation.Run();
    } catch (const std::exception& e) {
        if (!operation.finished()) operation.Error(e.what());
    }
}

std::string ZubOperation::ToString() const { return ZubTypeName(typeid(*this)); }

bool ZubOperation::BeginRun() {
    if (finished()) return false;
    status = ZubOperationStatus::Running;
    return true;
}

void ZubOperation::Complete() {
    // A listener may drop the last other reference to this operation.
    const std::shared_ptr<ZubOperation> keep = weak_from_this().lock();
    // Set before the listeners run, because a parent's handler counts this child through
    // isCompleted().
    status = ZubOperationStatus::Complete;
    complete.InvokeAndClear(*this);
    complete.Clear();
    error.Clear();
    Cleanup();
}

void ZubOperation::Error(const std::string& message) {
    const std::shared_ptr<ZubOperation> keep = weak_from_this().lock();
    status = ZubOperationStatus::Error;
    // Stored as well as sent: a parent that meets this child after its listeners were told reads
    // the message from here.
    errorMessage_ = message;
    error.InvokeAndClear(*this, message);
    complete.Clear();
    error.Clear();
    DropTypedListeners();
    Cleanup();
}

void ZubVoidOperation::Run() {
    if (!BeginRun()) return;
    if (!callback_) {
        Complete();
        return;
    }
    std::weak_ptr<ZubOperation> self = weak_from_this();
    // Moved to a local so that whatever the callback captured is not held by the operation after
    // Run.
    Callback callback = std::move(callback_);
    // The weak reference means that a late answer to an operation already dropped does nothing.
    callback([self] {
        if (auto op = self.lock()) op->Complete();
    });
}

namespace {

std::string JoinTexts(const std::vector<ZubOperationPtr>& operations) {
    std::string text;
    for (std::size_t i = 0; i < operations.size(); ++i) {
        if (i > 0) text += ", ";
        text += operations[i]->ToString();
    }
    return text;
}

// True for an empty list, so a parallel or sequence operation without children completes as soon
// as it runs.
bool AllComplete(const std::vector<ZubOperationPtr>& operations) {
    for (const auto& op : operations) {
        if (!op->isCompleted()) return false;
    }
    return true;
}

// Subscribes `owner`'s handlers to `child` through a weak reference.
template <class OnComplete>
std::pair<int, int> SubscribeChild(ZubOperation& owner, ZubOperation& child, OnComplete onComplete) {
    // Weak, so a child's listener list does not keep its parent alive.
    std::weak_ptr<ZubOperation> self = owner.weak_from_this();
    QOR_ASSERT(!self.expired(), "operations are held by shared_ptr");
    const int c = child.complete.Add([self, onComplete](ZubOperation&) {
        if (auto op = self.lock()) onComplete(*op);
    });
    const int e = child.error.Add([self](ZubOperation&, const std::string& message) {
        if (auto op = self.lock()) op->Error(message);
    });
    return {c, e};
}

}  // namespace

ZubParallelOperation::ZubParallelOperation(std::vector<ZubOperationPtr> operations)
    : operations_(std::move(operations)) {}

void ZubParallelOperation::Add(ZubOperationPtr operation) { operations_.push_back(std::move(operation)); }

bool ZubParallelOperation::CheckAllCompleted() const { return AllComplete(operations_); }

void ZubParallelOperation::Run() {
    if (!BeginRun()) return;
    if (CheckAllCompleted()) {
        Complete();
        return;
    }
    tokens_.assign(operations_.size(), {0, 0});
    // Index loop: a child finishing inside its Run may finish this operation too.
    for (std::size_t i = 0; i < operations_.size() && !finished(); ++i) {
        // This copy keeps the child alive while it runs, whatever its callbacks do to this
        // operation.
        ZubOperationPtr child = operations_[i];
        if (child->isCompleted()) continue;
        if (child->status == ZubOperationStatus::Error) {
            Error(child->errorMessage());
            return;
        }
        // Must precede the child's Run, or an ending inside it would be missed. The finished()
        // test in the loop also protects this index, since Cleanup empties tokens_.
        tokens_[i] = SubscribeChild(*this, *child,
                                    [](ZubOperation& op) { static_cast<ZubParallelOperation&>(op).OnChildComplete(); });
        if (child->status == ZubOperationStatus::Initiated) ZubRunGuarded(*child);
    }
    // Children that were already Complete, or that finished others, leave nothing to wait for.
    if (!finished() && CheckAllCompleted()) Complete();
}

void ZubParallelOperation::OnChildComplete() {
    if (!finished() && CheckAllCompleted()) Complete();
}

// Detaches from children that are still running, for instance after a sibling failed, so their
// later endings do not reach this operation. A token of 0 marks a child that was never subscribed
// to.
void ZubParallelOperation::Cleanup() {
    for (std::size_t i = 0; i < tokens_.size() && i < operations_.size(); ++i) {
        if (tokens_[i].first != 0) operations_[i]->complete.Remove(tokens_[i].first);
        if (tokens_[i].second != 0) operations_[i]->error.Remove(tokens_[i].second);
    }
    tokens_.clear();
}

std::string ZubParallelOperation::ToString() const { return "Parallel: (" + JoinTexts(operations_) + ")"; }

ZubSequenceOperation::ZubSequenceOperation(std::vector<ZubOperationPtr> operations) {
    for (auto& op : operations) Add(std::move(op));
}

// Keeps the first place of an operation added twice: A, B, A gives A, B.
void ZubSequenceOperation::Add(ZubOperationPtr operation) {
    for (const auto& op : operations_) {
        if (op == operation) return;
    }
    operations_.push_back(std::move(operation));
}

bool ZubSequenceOperation::CheckAllCompleted() const { return AllComplete(operations_); }

std::pair<int, int> ZubSequenceOperation::progress() const {
    int done = 0;
    for (const auto& op : operations_) done += op->isCompleted() ? 1 : 0;
    return {done, static_cast<int>(operations_.size())};
}

void ZubSequenceOperation::Run() {
    if (!BeginRun()) return;
    // StartNext increments before it reads, so the first child visited is index 0.
    currentIndex_ = -1;
    // A child that has failed already can never complete: nothing waits for it.
    for (const auto& op : operations_) {
        if (op->status == ZubOperationStatus::Error) {
            Error(op->errorMessage());
            return;
        }
    }
    if (CheckAllCompleted()) {
        Complete();
        return;
    }
    StartNext();
}

void ZubSequenceOperation::Subscribe(std::size_t index) {
    // Grows with children added since the last call and keeps the tokens already held.
    if (tokens_.size() < operations_.size()) tokens_.resize(operations_.size(), {0, 0});
    // Joined once: a second walk over a running child must not double its handlers.
    if (tokens_[index].first != 0) return;
    tokens_[index] = SubscribeChild(*this, *operations_[index], [](ZubOperation& op) {
        auto& sequence = static_cast<ZubSequenceOperation&>(op);
        if (sequence.CheckAllCompleted()) {
            sequence.Complete();
        } else {
            sequence.StartNext();
        }
    });
}

// Continues from currentIndex_ to the first Initiated child. With Complete, Running, Initiated,
// one walk skips index 0, joins index 1 and starts index 2. Callers check first that not all
// children are complete.
void ZubSequenceOperation::StartNext() {
    if (!engine::Application::isPlaying()) return;
    while (true) {
        ++currentIndex_;
        const auto index = static_cast<std::size_t>(currentIndex_);
        // Past the end, only joined children are still pending, and their handlers finish the
        // sequence.
        if (index >= operations_.size()) return;
        ZubOperationPtr child = operations_[index];
        switch (child->status) {
            case ZubOperationStatus::Initiated:
                Subscribe(index);
                ZubRunGuarded(*child);
                // The walk must stop here: a child that completed inside Run has already called
                // StartNext through its handler and moved currentIndex_.
                return;
            case ZubOperationStatus::Running: Subscribe(index); break;
            case ZubOperationStatus::Complete: break;
            case ZubOperationStatus::Error: Error(child->errorMessage()); return;
        }
    }
}

std::string ZubSequenceOperation::ToString() const { return "Sequence: [" + JoinTexts(operations_) + "]"; }

void ZubGcOperation::Run() {
    if (!BeginRun()) return;
    engine::AssetSystem* system = engine::AssetSystem::current();
    if (system == nullptr) {
        Complete();
        return;
    }
    std::shared_ptr<engine::AsyncRequest> request = system->UnloadUnusedAssetsAsync();
    // The request keeps this operation until the engine answers.
    request->AddCompleted([op = shared_from_this()](engine::AsyncRequest&) {
        // Looked up again because the system may have gone by the time the engine answers. The
        // collection is requested before Complete, so listeners run after the request.
        if (engine::AssetSystem* s = engine::AssetSystem::current()) s->RequestGarbageCollection();
        op->Complete();
    });
    request_ = request;
}

}  // namespace qor
