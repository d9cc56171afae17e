#include "core/Log.h"

#include <cstdio>
#include <ctime>

#include "core/Loom.h"
#include "engine/EngineLog.h"
#include "engine/LocalTime.h"

namespace {
// Set while this thread is inside the sink's receiver.
thread_local bool t_inReceiver = false;

// On the main thread (or on the caller's, without a dispatcher).
void handToMainThread(std::function<void()> action) {
    if (Loom::hasDispatcher())
        Loom::QueueOnMainThreadIfAsync(std::move(action));
    else
        action();
}

// prefix + the time of day + "] " + text. Built by appending: GCC 12 at -O3 reports a false
// -Wrestrict on a literal + a temporary string.
std::string stamped(const char* prefix, const std::string& str) {
    const std::string time = Log::TimeNow();
    std::string line;
    line.reserve(std::char_traits<char>::length(prefix) + time.size() + 2 + str.size());
    line.append(prefix).append(time).append("] ").append(str);
    return line;
}
}  // namespace

LogSink& LogSink::instance() {
    static LogSink* s = new LogSink;  // never freed: threads may log during exit
    return *s;
}

void LogSink::push(LogLine line) {
    std::function<void(const LogLine&)> r;
    std::deque<LogLine> batch;
    {
        std::lock_guard<std::mutex> lk(m_);
        if (!receiver_ || t_inReceiver) {
            lines_.push_back(std::move(line));
            if (lines_.size() > kMaxBuffered) lines_.pop_front();
            return;
        }
        r = receiver_;
        batch.swap(lines_);  // what waited comes first
    }
    batch.push_back(std::move(line));
    struct Mark {
        Mark() { t_inReceiver = true; }
        ~Mark() { t_inReceiver = false; }
    } mark;
    for (auto& l : batch) r(l);
    // Lines the receiver logged while it ran, handed over once; what they log in turn waits for
    // the next push, so a receiver that always logs cannot loop.
    std::deque<LogLine> nested;
    {
        std::lock_guard<std::mutex> lk(m_);
        nested.swap(lines_);
    }
    for (auto& l : nested) r(l);
}

std::vector<LogLine> LogSink::drain() {
    std::lock_guard<std::mutex> lk(m_);
    std::vector<LogLine> out(lines_.begin(), lines_.end());
    lines_.clear();
    return out;
}

void LogSink::setReceiver(std::function<void(const LogLine&)> f) {
    std::deque<LogLine> old;
    {
        std::lock_guard<std::mutex> lk(m_);
        receiver_ = f;
        if (f) old.swap(lines_);
    }
    for (auto& l : old) push(std::move(l));
}

size_t LogSink::size() const {
    std::lock_guard<std::mutex> lk(m_);
    return lines_.size();
}

std::string Log::TimeNow() {
    return engine::localNow().longTime();
}

void Log::Message(const std::string& str) {
    handToMainThread([str] { LogSink::instance().push({stamped("[", str), false}); });
}

void Log::Assertion(const std::string& str) {
    std::fprintf(stderr, "[WARN] %s\n", str.c_str());  // at once: the console keeps warnings hidden
    handToMainThread([str] { LogSink::instance().push({stamped("[WARN ", str), true}); });
}

void Log::Error(const std::string& str) {
    std::string stack = engine::stackTrace(2);  // where the error was raised, not where it is delivered
    handToMainThread([str, stack = std::move(stack)] {
        LogSink::instance().push({stamped("[ERROR ", str), true});
        engine::EngineLog::write(engine::LogType::Error, str, stack);  // also copies it to standard error
    });
}

void Log::DebugMessage(const std::string& str) {
    LogSink::instance().push({stamped("[", str), true});
}
