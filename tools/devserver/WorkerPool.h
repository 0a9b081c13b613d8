#pragma once
// A few threads for the slow work the game thread must not wait for (the salted password hashes).
// A job runs on one of the threads and hands its result back to the game thread itself (through
// the game server's After); it touches nothing the game thread owns.
//
// The destructor lets the running jobs finish and drops the queued ones, so the pool goes before
// whatever its jobs hand their results to.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace devserver {

class WorkerPool {
public:
    explicit WorkerPool(std::size_t threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Submit(std::function<void()> job);
    // Jobs queued or running.
    std::size_t Pending() const { return pending_.load(); }

private:
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::atomic<std::size_t> pending_{0};
    std::vector<std::thread> threads_;
};

}  // namespace devserver
