/*
 * Hands background work either to the process's threads or to a locked queue that its owner drains
 * by hand.
 */
#include "server/TaskRunner.h"

#include "core/ThreadOwner.h"

namespace server {

void ThreadTaskRunner::post(std::function<void()> task) {
    ThreadOwner::process().post(std::move(task));
}

std::shared_ptr<TaskRunner> ThreadTaskRunner::shared() {
    static std::shared_ptr<TaskRunner> r = std::make_shared<ThreadTaskRunner>();
    return r;
}

void ManualTaskRunner::post(std::function<void()> task) {
    std::lock_guard<std::mutex> lk(m_);
    tasks_.push_back(std::move(task));
}

bool ManualTaskRunner::runOne() {
    std::function<void()> t;
    {
        std::lock_guard<std::mutex> lk(m_);
        if (tasks_.empty()) return false;
        t = std::move(tasks_.front());
        tasks_.pop_front();
    }
    // Runs after the lock is released, so the task can itself call post without deadlocking on m_.
    t();
    return true;
}

// The limit stops tasks that keep posting new ones.
int ManualTaskRunner::runAll(int max) {
    int n = 0;
    while (n < max && runOne()) ++n;
    return n;
}

size_t ManualTaskRunner::pending() const {
    std::lock_guard<std::mutex> lk(m_);
    return tasks_.size();
}

}  // namespace server
