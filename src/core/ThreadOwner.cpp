#include "core/ThreadOwner.h"

#include <pthread.h>

#include <algorithm>
#include <exception>

#include "core/Log.h"
#include "engine/EngineLog.h"

namespace {

thread_local std::stop_token t_stop;

void nameThread(const std::string& name) {
    pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
}

// Runs f; an exception goes to the engine's error log.
template <class F>
void guarded(const std::string& where, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        engine::EngineLog::exception(where + ": " + e.what(), engine::stackTrace(2));
    } catch (...) {
        engine::EngineLog::exception(where + ": unknown exception", engine::stackTrace(2));
    }
}

}  // namespace

struct ThreadOwner::Worker {
    std::stop_source stop;
    std::thread thread;
    std::thread::id id;           // set before the owner lists it
    std::shared_ptr<Thread> job;  // the dedicated job it runs (under the owner's lock)
    bool done = false;            // the loop has returned (under the owner's lock)
    ~Worker() {
        if (thread.joinable()) thread.join();  // only an owner going away with a thread still busy
    }
};

// --- Thread ---

void ThreadOwner::Thread::join() {
    std::unique_lock<std::mutex> lk(m_);
    if (runner_ == std::this_thread::get_id()) return;
    cv_.wait(lk, [&] { return finished_; });
}

bool ThreadOwner::Thread::finished() const {
    std::lock_guard<std::mutex> lk(m_);
    return finished_;
}

void ThreadOwner::Thread::finish() {
    {
        std::lock_guard<std::mutex> lk(m_);
        finished_ = true;
    }
    cv_.notify_all();
}

// --- ThreadOwner ---

ThreadOwner& ThreadOwner::process() {
    static ThreadOwner* owner = new ThreadOwner;  // never freed: threads may ask for it during exit
    return *owner;
}

ThreadOwner::~ThreadOwner() {
    stopAll();
}

std::stop_token ThreadOwner::currentStopToken() {
    return t_stop;
}

void ThreadOwner::post(std::function<void()> work) {
    enqueue(Item{std::move(work), nullptr, nullptr});
}

std::shared_ptr<ThreadOwner::Thread> ThreadOwner::spawn(std::string name,
                                                        std::function<void(std::stop_token)> body) {
    auto job = std::make_shared<Thread>(std::move(name));
    enqueue(Item{nullptr, job, std::move(body)});
    return job;
}

void ThreadOwner::enqueue(Item item) {
    std::shared_ptr<Worker> fresh;
    {
        std::lock_guard<std::mutex> lk(m_);
        // Pooled work is dropped while stopping (what it holds goes after the lock is released); a
        // dedicated job still runs, stopped, so that whoever waits for it is released.
        if (stopping_ && !item.job) return;
        if (stopping_) item.job->requestStop();  // it runs at once, told to stop, within the stop under way
        items_.push_back(std::move(item));
        if (static_cast<int>(items_.size()) > idle_) {
            fresh = std::make_shared<Worker>();
            workers_.push_back(fresh);
            Worker* w = fresh.get();  // the owner keeps it until it has joined its thread
            w->thread = std::thread([this, w] { workerLoop(*w); });
            w->id = w->thread.get_id();
        }
    }
    if (!fresh) cv_.notify_one();
}

void ThreadOwner::workerLoop(Worker& w) {
    nameThread("pool");
    const std::stop_token stop = w.stop.get_token();
    std::unique_lock<std::mutex> lk(m_);
    while (true) {
        ++idle_;
        const bool got = cv_.wait(lk, stop, [&] { return !items_.empty(); });
        --idle_;
        if (!got) break;
        Item item = std::move(items_.front());
        items_.pop_front();
        w.job = item.job;
        lk.unlock();
        runItem(w, item);
        item = Item{};  // what it holds goes before the thread counts as free again
        lk.lock();
        w.job.reset();
    }
    w.done = true;
    lk.unlock();
    cv_.notify_all();
}

void ThreadOwner::runItem(Worker& w, Item& item) {
    if (!item.job) {
        t_stop = w.stop.get_token();
        guarded("pooled work", item.work);
        t_stop = {};
        return;
    }
    Thread& job = *item.job;
    {
        std::lock_guard<std::mutex> lk(job.m_);
        job.runner_ = std::this_thread::get_id();
    }
    nameThread(job.name());
    t_stop = job.stop_.get_token();
    guarded("thread " + job.name(), [&] { item.body(t_stop); });
    item.body = nullptr;
    t_stop = {};
    nameThread("pool");
    job.finish();
}

size_t ThreadOwner::stopAll(std::chrono::milliseconds guard) {
    const auto deadline = std::chrono::steady_clock::now() + guard;
    std::vector<std::shared_ptr<Worker>> workers;
    std::deque<Item> dropped;
    std::vector<std::shared_ptr<Thread>> waiting;
    {
        std::lock_guard<std::mutex> lk(m_);
        stopping_ = true;
        // Dedicated jobs not yet started still run (stopped), so that waiters on them are released.
        for (auto& it : items_)
            if (it.job) waiting.push_back(it.job);
        auto pooled = std::stable_partition(items_.begin(), items_.end(),
                                            [](const Item& i) { return i.job != nullptr; });
        std::move(pooled, items_.end(), std::back_inserter(dropped));
        items_.erase(pooled, items_.end());
    }
    dropped.clear();
    // Stops are requested outside the lock: their callbacks may hand work to the owner.
    for (auto& job : waiting) job->requestStop();
    size_t busy = 0;
    // Threads started while stopping (a job started by a stopped one) are stopped in the same pass.
    while (true) {
        std::vector<std::shared_ptr<Worker>> batch;
        std::vector<std::shared_ptr<Thread>> jobs;
        {
            std::lock_guard<std::mutex> lk(m_);
            for (auto& w : workers_) {
                if (w->id == std::this_thread::get_id()) continue;
                if (std::find(workers.begin(), workers.end(), w) != workers.end()) continue;
                batch.push_back(w);
                if (w->job) jobs.push_back(w->job);
            }
            if (batch.empty()) {
                stopping_ = false;
                return busy;
            }
        }
        workers.insert(workers.end(), batch.begin(), batch.end());
        for (auto& w : batch) w->stop.request_stop();
        for (auto& job : jobs) job->requestStop();
        cv_.notify_all();
        for (auto& w : batch) {
            std::unique_lock<std::mutex> lk(m_);
            if (!cv_.wait_until(lk, deadline, [&] { return w->done; })) {
                const std::string name = w->job ? w->job->name() : std::string("pool");
                lk.unlock();
                Log::Error("thread " + name + " did not end at exit");
                ++busy;
                continue;
            }
            lk.unlock();
            w->thread.join();
            lk.lock();
            workers_.erase(std::remove(workers_.begin(), workers_.end(), w), workers_.end());
        }
    }
}

size_t ThreadOwner::threadCount() const {
    std::lock_guard<std::mutex> lk(m_);
    return workers_.size();
}

size_t ThreadOwner::idleWorkers() const {
    std::lock_guard<std::mutex> lk(m_);
    return static_cast<size_t>(idle_);
}
