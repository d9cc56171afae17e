#pragma once
// The game's log. Lines go to the developer console's sink; warnings and errors also to standard
// error, and errors to the engine's log (so the error window sees them).

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

struct LogLine {
    std::string text;  // with its prefix and time stamp
    bool hidden;       // the console keeps hidden lines but does not show them
};

// Lines wait here until the console takes them.
class LogSink {
public:
    static LogSink& instance();
    void push(LogLine line);
    // Takes every line pushed so far.
    std::vector<LogLine> drain();
    // Every line pushed from now on goes to f instead of the buffer (the console, once it exists);
    // lines already buffered are handed over first. An empty f goes back to buffering.
    void setReceiver(std::function<void(const LogLine&)> f);
    size_t size() const;

private:
    mutable std::mutex m_;
    std::deque<LogLine> lines_;
    std::function<void(const LogLine&)> receiver_;
    static constexpr size_t kMaxBuffered = 5000;
};

class Log {
public:
    static void Message(const std::string& str);
    static void Assertion(const std::string& str);
    static void Error(const std::string& str);
    static void DebugMessage(const std::string& str);
    // The local time of day as the console shows it ("HH:MM:SS").
    static std::string TimeNow();
};
