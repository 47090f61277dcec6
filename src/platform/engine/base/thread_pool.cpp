/*
 * Runs a batch of indexed tasks on the workers and the calling thread together. Run posts the
 * batch under the mutex and wakes the workers; each thread then claims indices from a shared
 * counter until none are left. Run withdraws the batch and waits for the busy workers before it
 * returns, because the batch lives on its stack.
 */
#include "platform/engine/base/thread_pool.h"

#include <algorithm>
#include <atomic>

namespace qor::engine {

struct ThreadPool::Batch {
    std::size_t count = 0;
    const std::function<void(std::size_t)>* task = nullptr;
    std::atomic<std::size_t> next{0};
    std::mutex failureMutex;
    std::size_t failedIndex = 0;
    std::exception_ptr failure;
};

ThreadPool::ThreadPool(int workers) {
    threads_.reserve(static_cast<std::size_t>(std::max(workers, 0)));
    for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
}

ThreadPool::~ThreadPool() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, so a worker between testing the condition and going to sleep cannot
        // miss the wake-up.
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

ThreadPool& ThreadPool::Shared() {
    // An unknown core count is reported as 0 and taken as 1, which gives no workers; 4 cores give
    // 3 and 16 give 7.
    static ThreadPool pool(static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u)) - 1);
    return pool;
}

void ThreadPool::Drain(Batch& batch) {
    for (;;) {
        // The atomic add gives an index to one thread only. Relaxed order is enough, as the
        // batch's contents reach the workers through the mutex.
        const std::size_t i = batch.next.fetch_add(1, std::memory_order_relaxed);
        if (i >= batch.count) return;
        try {
            (*batch.task)(i);
        } catch (...) {
            const std::lock_guard lock(batch.failureMutex);
            if (!batch.failure || i < batch.failedIndex) {
                batch.failure = std::current_exception();
                batch.failedIndex = i;
            }
        }
    }
}

void ThreadPool::Work() {
    std::size_t seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        // The generation tells a new batch from one this worker has already drained; the batch
        // pointer alone could not while the batch is still posted.
        wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
        if (stop_) return;
        seen = generation_;
        // A thread that wakes after its batch was withdrawn has nothing to do.
        Batch* batch = batch_;
        if (!batch) continue;
        // Counted before the lock is released, so Run cannot see 0 and destroy the batch while
        // this worker uses it.
        ++busy_;
        lock.unlock();
        Drain(*batch);
        lock.lock();
        if (--busy_ == 0) idle_.notify_all();
    }
}

void ThreadPool::Run(std::size_t count, const std::function<void(std::size_t)>& task) {
    if (count == 0) return;
    Batch batch;
    batch.count = count;
    batch.task = &task;
    const bool parallel = !threads_.empty() && count > 1;
    if (parallel) {
        {
            const std::lock_guard lock(mutex_);
            batch_ = &batch;
            ++generation_;
        }
        wake_.notify_all();
    }
    Drain(batch);
    if (parallel) {
        // Withdraw the batch, then wait for the threads that took it.
        std::unique_lock lock(mutex_);
        batch_ = nullptr;
        idle_.wait(lock, [&] { return busy_ == 0; });
    }
    if (batch.failure) std::rethrow_exception(batch.failure);
}

}  // namespace qor::engine
