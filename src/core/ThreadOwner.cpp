#include "core/ThreadOwner.h"

#include <pthread.h>

#include <algorithm>
#include <exception>

#include "core/Log.h"
#include "engine/EngineLog.h"

namespace {

thread_local std::stop_token t_stop;

void logEscaped(const std::string& where, const char* what) {
    engine::EngineLog::exception(where + ": " + what, engine::stackTrace(2));
}

// Runs f; an exception goes to the engine's error log.
template <class F>
void guarded(const std::string& where, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        logEscaped(where, e.what());
    } catch (...) {
        logEscaped(where, "unknown exception");
    }
}

}  // namespace

// --- Thread ---

ThreadOwner::Thread::~Thread() {
    if (!thread_.joinable()) return;
    if (thread_.get_id() == std::this_thread::get_id())
        thread_.detach();  // cannot happen: the body holds no share of its own handle
    else
        thread_.join();
}

void ThreadOwner::Thread::join() {
    std::lock_guard<std::mutex> lk(joinLock_);
    if (!thread_.joinable() || thread_.get_id() == std::this_thread::get_id()) return;
    thread_.join();
}

bool ThreadOwner::Thread::finished() const {
    std::lock_guard<std::mutex> lk(m_);
    return finished_;
}

bool ThreadOwner::Thread::waitFinished(std::chrono::steady_clock::time_point deadline) const {
    std::unique_lock<std::mutex> lk(m_);
    return cv_.wait_until(lk, deadline, [&] { return finished_; });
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

void ThreadOwner::start(const std::shared_ptr<Thread>& t, std::function<void(std::stop_token)> body) {
    Thread* self = t.get();  // the owner keeps it until it has joined the thread
    std::lock_guard<std::mutex> lk(self->joinLock_);
    self->thread_ = std::thread([self, body = std::move(body)]() mutable {
        pthread_setname_np(pthread_self(), self->name_.substr(0, 15).c_str());
        t_stop = self->stop_.get_token();
        guarded("thread " + self->name_, [&] { body(t_stop); });
        body = nullptr;  // what it holds goes before the thread counts as finished
        {
            std::lock_guard<std::mutex> lk(self->m_);
            self->finished_ = true;
        }
        self->cv_.notify_all();
    });
    self->id_ = self->thread_.get_id();
}

std::shared_ptr<ThreadOwner::Thread> ThreadOwner::spawn(std::string name,
                                                        std::function<void(std::stop_token)> body) {
    reapFinished();
    auto t = std::make_shared<Thread>(std::move(name));
    start(t, std::move(body));
    std::lock_guard<std::mutex> lk(m_);
    if (stopping_) t->requestStop();
    threads_.push_back(t);
    return t;
}

void ThreadOwner::post(std::function<void()> work) {
    bool needWorker = false;
    {
        std::lock_guard<std::mutex> lk(m_);
        if (stopping_) return;  // dropped: what it holds goes with it (the lock is released first)
        items_.push_back(std::move(work));
        needWorker = static_cast<int>(items_.size()) > idle_;
    }
    if (needWorker) {
        spawn("pool", [this](std::stop_token stop) { workerLoop(std::move(stop)); });
    } else {
        poolCv_.notify_one();
    }
}

void ThreadOwner::workerLoop(std::stop_token stop) {
    while (true) {
        std::function<void()> item;
        {
            std::unique_lock<std::mutex> lk(m_);
            ++idle_;
            const bool got = poolCv_.wait(lk, stop, [&] { return !items_.empty(); });
            --idle_;
            if (!got) return;  // stopped
            item = std::move(items_.front());
            items_.pop_front();
        }
        guarded("pooled work", item);
    }
}

void ThreadOwner::reapFinished() {
    std::vector<std::shared_ptr<Thread>> done;
    {
        std::lock_guard<std::mutex> lk(m_);
        auto split = std::stable_partition(threads_.begin(), threads_.end(),
                                           [](const std::shared_ptr<Thread>& t) { return !t->finished(); });
        done.assign(split, threads_.end());
        threads_.erase(split, threads_.end());
    }
    for (auto& t : done) t->join();
}

size_t ThreadOwner::stopAll(std::chrono::milliseconds guard) {
    const auto deadline = std::chrono::steady_clock::now() + guard;
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lk(m_);
        stopping_ = true;
        dropped.swap(items_);
    }
    dropped.clear();
    std::vector<std::shared_ptr<Thread>> stuck;
    // Threads started while stopping (a socket closed by a stopped thread lingers on one) start
    // stopped and are joined in the same pass.
    while (true) {
        std::vector<std::shared_ptr<Thread>> batch;
        {
            std::lock_guard<std::mutex> lk(m_);
            for (auto& t : threads_)
                if (std::find(stuck.begin(), stuck.end(), t) == stuck.end()) batch.push_back(t);
            if (batch.empty()) {
                stopping_ = false;
                return stuck.size();
            }
        }
        for (auto& t : batch) t->requestStop();
        poolCv_.notify_all();
        for (auto& t : batch) {
            const bool self = t->id_ == std::this_thread::get_id();
            if (self || !t->waitFinished(deadline)) {
                if (!self) Log::Error("thread " + t->name() + " did not end at exit");
                stuck.push_back(t);
                continue;
            }
            t->join();
            std::lock_guard<std::mutex> lk(m_);
            threads_.erase(std::remove(threads_.begin(), threads_.end(), t), threads_.end());
        }
    }
}

size_t ThreadOwner::idleWorkers() const {
    std::lock_guard<std::mutex> lk(m_);
    return static_cast<size_t>(idle_);
}

size_t ThreadOwner::threadCount() const {
    std::lock_guard<std::mutex> lk(m_);
    return threads_.size();
}
