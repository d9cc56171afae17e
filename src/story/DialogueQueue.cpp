/*
 * Runs queued steps one at a time from the engine's fixed update, with a cool-down in between and
 * optional wait flags that hold a step at the head.
 */
#include "story/DialogueQueue.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/Log.h"
#include "core/MonoUpdateManager.h"

DialogueQueue::DialogueQueue() {
    MonoUpdateManager::Instance().AddFixUpdateListener({this, &DialogueQueue::tick});
}

DialogueQueue::~DialogueQueue() {
    MonoUpdateManager::Instance().RemoveFixUpdateListener({this, &DialogueQueue::tick});
}

void DialogueQueue::clearQueue() {
    m_runnable.clear();
    ++clears_;
}

void DialogueQueue::releaseToGameEnd() {
    const Task& head = m_runnable.front();
    if (!head.waituntil || head.waituntil->load() || head.gameEnd || !release_ || !release_()) return;
    auto end = std::find_if(m_runnable.begin(), m_runnable.end(), [](const Task& t) { return t.gameEnd; });
    if (end == m_runnable.end()) return;
    m_runnable.erase(m_runnable.begin(), end);
}

void DialogueQueue::tick() {
    if (m_runnable.empty()) return;
    // Done before the cool-down test, so a stuck wait gives way even while the queue idles; the
    // cool-down itself still runs out.
    releaseToGameEnd();
    if (cooldown > 0) {
        --cooldown;
        return;
    }
    const Task step = m_runnable.front();  // the action may add or clear steps
    cooldown = step.timecost;
    const uint64_t clears = clears_;
    if (step.run) {
        try {
            step.run();
        } catch (const std::exception& e) {
            Log::Error(std::string("Error in Queue: ") + e.what());
        } catch (...) {
            Log::Error("Error in Queue: unknown exception");
        }
    }
    // A cleared queue may already hold new steps added by the same action, and popping would drop
    // one that never ran.
    if (clears != clears_ || m_runnable.empty()) return;  // the step interrupted the queue
    if (!step.waituntil || step.waituntil->load()) m_runnable.pop_front();
}
