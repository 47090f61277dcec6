#pragma once
// Every asynchronous piece of work of the asset library is an operation: a status,
// completion and error listeners, and a result value. The scheduler
// (zub_operation_scheduler.h) starts them; the combinators here wait for their
// children. Operations are always held by shared_ptr (make them with
// std::make_shared): the combinators and the scheduler subscribe through weak
// references, so a dropped operation is never called back.
//
// Already finished operations are never waited for: a combinator or lane that
// meets a `Complete` one takes it as done, an `Error` one fails at once with its
// message, and a `Running` one is joined, never run twice.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "foundation/errors/errors.h"

namespace qor {

enum class ZubOperationStatus : std::int32_t { Initiated = 0, Running = 1, Complete = 2, Error = 3 };
enum class ZubOperationType : std::int32_t { Null = 0, Load = 1, Unload = 2 };

// Listeners keyed by a token. A call reaches the listeners present when it
// begins; afterwards the list is empty, also of listeners added meanwhile.
template <class... Args>
class ZubListeners {
public:
    using Listener = std::function<void(Args...)>;

    int Add(Listener listener) {
        entries_.push_back({next_, std::move(listener)});
        return next_++;
    }
    void Remove(int token) {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (it->token == token) {
                entries_.erase(std::next(it).base());
                return;
            }
        }
    }
    void Clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }
    void InvokeAndClear(Args... args) {
        std::vector<Entry> now = std::move(entries_);
        entries_.clear();
        for (Entry& e : now) e.listener(args...);
        entries_.clear();
    }

private:
    struct Entry {
        int token;
        Listener listener;
    };
    std::vector<Entry> entries_;
    int next_ = 1;
};

class ZubOperation : public std::enable_shared_from_this<ZubOperation> {
public:
    using CompleteDelegate = std::function<void(ZubOperation&)>;
    using ErrorDelegate = std::function<void(ZubOperation&, const std::string&)>;

    ZubListeners<ZubOperation&> complete;
    ZubListeners<ZubOperation&, const std::string&> error;
    ZubOperationStatus status = ZubOperationStatus::Initiated;
    // The result; empty until a typed completion stores one.
    std::any value;

    ZubOperation() = default;
    ZubOperation(const ZubOperation&) = delete;
    ZubOperation& operator=(const ZubOperation&) = delete;
    virtual ~ZubOperation() = default;

    virtual std::string ToString() const;
    virtual ZubOperationType type() const { return ZubOperationType::Null; }
    virtual void Run() { status = ZubOperationStatus::Running; }
    virtual void Cleanup() {}

    // Both finish whatever the status: listeners in order, both lists emptied, then Cleanup.
    void Complete();
    void Error(const std::string& message);

    bool isCompleted() const { return status == ZubOperationStatus::Complete; }
    bool finished() const { return status >= ZubOperationStatus::Complete; }
    // True when the status is at most `s`.
    bool CheckStatus(ZubOperationStatus s) const { return status <= s; }
    // The message of the last Error, kept for whoever meets the operation later.
    const std::string& errorMessage() const { return errorMessage_; }

protected:
    // The guard every Run opens with: false for a finished operation, otherwise
    // the status becomes Running.
    bool BeginRun();
    // Typed operations drop their own listeners when failing.
    virtual void DropTypedListeners() {}

private:
    std::string errorMessage_;
};

using ZubOperationPtr = std::shared_ptr<ZubOperation>;

// The readable name of a type for messages ("Sprite", "ZubParallelOperation").
std::string ZubTypeName(const std::type_info& type);

// Runs an operation on behalf of a lane or combinator: a failure thrown by its
// Run fails the operation with that message instead of escaping.
void ZubRunGuarded(ZubOperation& operation);

template <class T>
class ZubTypedOperation : public ZubOperation {
public:
    using CompleteDelegate = std::function<void(ZubTypedOperation&)>;

    // The typed listeners, separate from the base list (which the scheduler uses).
    ZubListeners<ZubTypedOperation&> complete;

    // The typed view of the result: none when empty; a value of another type is
    // an invalid cast.
    T value() const {
        const std::any& v = ZubOperation::value;
        if (!v.has_value()) return T{};
        if (const T* t = std::any_cast<T>(&v)) return *t;
        throw InvalidOperationError("Specified cast is not valid.");
    }

    using ZubOperation::Complete;
    // Typed listeners run while the status is still Running, then the base Complete.
    void Complete(T result) {
        ZubOperation::value = std::move(result);
        complete.InvokeAndClear(*this);
        ZubOperation::Complete();
    }

protected:
    void DropTypedListeners() override { complete.Clear(); }
};

// Completes when run, or, with a callback, when the callback calls the finish
// action it is given.
class ZubVoidOperation final : public ZubOperation {
public:
    using Callback = std::function<void(std::function<void()> finish)>;
    ZubVoidOperation() = default;
    explicit ZubVoidOperation(Callback callback) : callback_(std::move(callback)) {}
    void Run() override;

private:
    Callback callback_;
};

// Runs its children together; completes when all are Complete, fails with the
// first child failure.
class ZubParallelOperation final : public ZubOperation {
public:
    ZubParallelOperation() = default;
    explicit ZubParallelOperation(std::vector<ZubOperationPtr> operations);
    // Appends, duplicates included.
    void Add(ZubOperationPtr operation);
    bool CheckAllCompleted() const;
    const std::vector<ZubOperationPtr>& operations() const { return operations_; }

    void Run() override;
    void Cleanup() override;
    std::string ToString() const override;

private:
    void OnChildComplete();
    std::vector<ZubOperationPtr> operations_;
    // Per child: the tokens of our listeners on it, 0 when not subscribed.
    std::vector<std::pair<int, int>> tokens_;
};

// Runs its children one after another, joining children that are already running.
class ZubSequenceOperation final : public ZubOperation {
public:
    ZubSequenceOperation() = default;
    explicit ZubSequenceOperation(std::vector<ZubOperationPtr> operations);
    // Appends unless the list holds the operation already.
    void Add(ZubOperationPtr operation);
    bool CheckAllCompleted() const;
    // (children Complete, children).
    std::pair<int, int> progress() const;
    const std::vector<ZubOperationPtr>& operations() const { return operations_; }

    void Run() override;
    std::string ToString() const override;

private:
    void StartNext();
    void Subscribe(std::size_t index);
    std::vector<ZubOperationPtr> operations_;
    std::vector<std::pair<int, int>> tokens_;
    int currentIndex_ = -1;
};

// Unloads every asset nothing references any more, then asks for a collection.
class ZubGcOperation final : public ZubOperation {
public:
    ZubOperationType type() const override { return ZubOperationType::Unload; }
    void Run() override;

private:
    std::shared_ptr<void> request_;
};

}  // namespace qor
