#pragma once
// The game's log. Any thread may call it; each line is handed to the main thread (through Loom) and
// pushed, with the time of day of that moment, to the developer console's sink. Warnings also go to
// standard error at once; errors go to the engine's error log (which copies them to standard error),
// so the error window sees them.
//
//   Message(x)       "[" time "] " x          shown
//   Assertion(x)     "[WARN " time "] " x     hidden
//   Error(x)         "[ERROR " time "] " x    hidden, then x to the engine's error log
//   DebugMessage(x)  "[" time "] " x          hidden, pushed at once on the calling (main) thread
//
// Without a live dispatcher (a program or test with no engine) lines are pushed on the calling
// thread, so nothing waits for a frame that never comes.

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
    // Hands the line to the receiver, or buffers it while there is none. A line pushed while the
    // receiver is running on the same thread (the console logging while it takes a line) is not
    // handed over re-entrantly: it is buffered and handed over once the receiver has returned.
    void push(LogLine line);
    // Takes every line pushed so far.
    std::vector<LogLine> drain();
    // Every line pushed from now on goes to f instead of the buffer (the console, once it exists);
    // lines already buffered are handed over first. An empty f goes back to buffering. While a
    // dispatcher is alive, Log pushes only on the main thread, so f is called there.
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
