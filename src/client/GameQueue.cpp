/*
 * Runs queued steps one by one from the fixed-step tick, with a countdown between them. Other
 * threads touch only the locked list and the atomic pause flag.
 */
#include "client/GameQueue.h"

#include <exception>

#include "core/Log.h"
#include "core/MonoUpdateManager.h"
#include "engine/EngineLog.h"

namespace client {

GameQueue::GameQueue() {
    MonoUpdateManager::Instance().AddFixUpdateListener({this, &GameQueue::tick});
}

void GameQueue::addAction(Step run, int timecost) {
    std::lock_guard<std::mutex> lk(m_);
    m_runnable.push_back({std::move(run), timecost});
}

bool GameQueue::isClear() const {
    std::lock_guard<std::mutex> lk(m_);
    return m_runnable.empty();
}

size_t GameQueue::waiting() const {
    std::lock_guard<std::mutex> lk(m_);
    return m_runnable.size();
}

void GameQueue::clearQueue() {
    std::lock_guard<std::mutex> lk(m_);
    m_runnable.clear();
}

void GameQueue::resetForTests() {
    clearQueue();
    cooldown = 0;
    m_pause = false;
}

void GameQueue::tick() {
    // A pause also freezes the countdown, so the remaining wait is the same afterwards.
    if (m_pause) return;
    if (cooldown > 0) {
        // After a step of cost 2 the next two ticks only count down and the third runs the next
        // step; cost 0 lets it run on the very next tick.
        --cooldown;
        return;
    }
    Task task;
    {
        // The lock ends before the step runs, so a step may itself call addAction or clearQueue
        // without deadlock.
        std::lock_guard<std::mutex> lk(m_);
        if (m_runnable.empty()) return;
        task = std::move(m_runnable.front());
        m_runnable.pop_front();
    }
    // Set before the run, so a step that throws still holds off the next one.
    cooldown = task.timecost;
    try {
        if (task.run) task.run();
    } catch (const std::exception& e) {
        Log::Error(std::string("Error in Queue: ") + e.what() + " " + engine::stackTrace(1));
    } catch (...) {
        Log::Error("Error in Queue: unknown exception " + engine::stackTrace(1));
    }
}

}  // namespace client
