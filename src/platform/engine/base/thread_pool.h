#pragma once
// The platform's pool of worker threads: a fixed number of threads started once,
// which run one batch of indexed tasks at a time together with the calling thread.
//
//   pool.Run(count, [&](std::size_t i) { Step(items[i]); });   // returns when all ended
//
// Which thread runs which index is not fixed, so tasks must write only their own
// data; the caller merges results after Run returns, in index order.
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace qor::engine {

class ThreadPool {
public:
    // Starts `workers` threads (none: Run does everything on the calling thread).
    explicit ThreadPool(int workers);
    // Stops and joins the threads; must not run while a Run is in progress.
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    // The program's pool, started on first use with one thread less than the
    // machine has cores (at most 7), so a batch runs on at most 8 threads.
    static ThreadPool& Shared();

    int workerCount() const { return static_cast<int>(threads_.size()); }

    // Runs task(i) once for every i in [0, count) and returns when all have ended.
    // Every index runs even when some fail; the failure of the lowest failing index
    // is then rethrown. One batch at a time: a task must not call Run.
    void Run(std::size_t count, const std::function<void(std::size_t)>& task);

private:
    struct Batch;
    void Work();
    static void Drain(Batch& batch);

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    Batch* batch_ = nullptr;  // guarded by mutex_; set only while Run waits for it
    std::size_t generation_ = 0;
    int busy_ = 0;
    bool stop_ = false;
};

}  // namespace qor::engine
