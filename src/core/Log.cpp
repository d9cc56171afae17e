#include "core/Log.h"

#include <cstdio>
#include <ctime>

#include "engine/EngineLog.h"

LogSink& LogSink::instance() {
    static LogSink* s = new LogSink;
    return *s;
}

void LogSink::push(LogLine line) {
    std::function<void(const LogLine&)> r;
    {
        std::lock_guard<std::mutex> lk(m_);
        if (!receiver_) {
            lines_.push_back(std::move(line));
            if (lines_.size() > kMaxBuffered) lines_.pop_front();
            return;
        }
        r = receiver_;
    }
    r(line);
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
    for (auto& l : old) f(l);
}

size_t LogSink::size() const {
    std::lock_guard<std::mutex> lk(m_);
    return lines_.size();
}

std::string Log::TimeNow() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[16];
    std::strftime(buf, sizeof buf, "%H:%M:%S", &tm);
    return buf;
}

void Log::Message(const std::string& str) { LogSink::instance().push({"[" + TimeNow() + "] " + str, false}); }

void Log::Assertion(const std::string& str) {
    LogSink::instance().push({"[WARN " + TimeNow() + "] " + str, true});
    std::fprintf(stderr, "[WARN] %s\n", str.c_str());
}

void Log::Error(const std::string& str) {
    LogSink::instance().push({"[ERROR " + TimeNow() + "] " + str, true});
    engine::EngineLog::error(str);  // also echoes to standard error
}

void Log::DebugMessage(const std::string& str) { LogSink::instance().push({"[" + TimeNow() + "] " + str, true}); }
