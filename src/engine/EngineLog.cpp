/*
 * Passes log entries to subscribers. Once a main thread is set, write delivers its entries at once
 * and queues those of other threads, and pump sends the queue on. The subscriber table, the queue
 * and the main thread's id share one mutex, which is released before subscribers run.
 */
#include "engine/EngineLog.h"

#include <execinfo.h>

#include <atomic>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

namespace engine {

namespace {
struct State {
    std::mutex m;
    std::map<int, EngineLog::Subscriber> subs;
    int next = 1;
    std::deque<LogEntry> pending;
    std::thread::id main{};
    bool hasMain = false;
    std::atomic<bool> echo{true};
};
State& state() {
    static State* s = new State;  // lives to the very end: threads may log during exit
    return *s;
}

// Copies the subscribers and calls them without the lock, so one may write, subscribe or
// unsubscribe from within its call; the change counts from the next entry.
void deliver(const LogEntry& e) {
    std::vector<EngineLog::Subscriber> subs;
    {
        std::lock_guard<std::mutex> lk(state().m);
        for (auto& [k, s] : state().subs) subs.push_back(s);
    }
    for (auto& s : subs) {
        try {
            s(e);
        } catch (...) {
            // a subscriber that throws is not allowed to break logging
        }
    }
}
}  // namespace

std::string stackTrace(int skip) {
    void* frames[32];
    const int n = backtrace(frames, 32);
    char** names = backtrace_symbols(frames, n);
    std::string out;
    if (names) {
        for (int i = skip; i < n; ++i) {
            out += names[i];
            out += '\n';
        }
        // backtrace_symbols puts the array and its strings in one malloc'd block, so this single
        // free covers both.
        free(names);
    }
    return out;
}

int EngineLog::subscribe(Subscriber s) {
    std::lock_guard<std::mutex> lk(state().m);
    const int t = state().next++;
    state().subs.emplace(t, std::move(s));
    return t;
}

void EngineLog::unsubscribe(int token) {
    std::lock_guard<std::mutex> lk(state().m);
    state().subs.erase(token);
}

void EngineLog::write(LogType type, std::string text, std::string stack) {
    State& s = state();
    if (type != LogType::Info && s.echo.load()) {
        // Indexed by LogType, so the order must match the enum.
        static const char* tags[] = {"info", "warning", "error", "exception"};
        std::fprintf(stderr, "[%s] %s\n", tags[static_cast<int>(type)], text.c_str());
    }
    LogEntry e{type, std::move(text), std::move(stack)};
    {
        std::lock_guard<std::mutex> lk(s.m);
        // Until a main thread is set, entries go out at once on whatever thread wrote them.
        if (s.hasMain && std::this_thread::get_id() != s.main) {
            s.pending.push_back(std::move(e));
            return;
        }
    }
    deliver(e);
}

void EngineLog::setMainThread(std::thread::id id) {
    std::lock_guard<std::mutex> lk(state().m);
    state().main = id;
    state().hasMain = true;
}

void EngineLog::pump() {
    std::deque<LogEntry> batch;
    {
        std::lock_guard<std::mutex> lk(state().m);
        batch.swap(state().pending);
    }
    for (auto& e : batch) deliver(e);
}

void EngineLog::setEchoToStderr(bool on) {
    state().echo.store(on);
}

}  // namespace engine
