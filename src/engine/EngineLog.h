#pragma once
// The engine's log stream: information, warnings, errors and exceptions, each with a text and a
// stack trace, for any number of subscribers. Warnings and errors also go to standard error at once,
// so nothing vanishes even before anyone subscribes. Lines written off the main thread reach the
// subscribers when the main thread next pumps the stream (once a frame).

#include <functional>
#include <string>
#include <thread>

namespace engine {

enum class LogType { Info, Warning, Error, Exception };

struct LogEntry {
    LogType type;
    std::string text;
    std::string stack;
};

// The current call stack as text, one frame a line (empty where it cannot be had).
std::string stackTrace(int skip = 1);

class EngineLog {
  public:
    using Subscriber = std::function<void(const LogEntry&)>;

    static int subscribe(Subscriber s);
    static void unsubscribe(int token);

    static void write(LogType type, std::string text, std::string stack);
    static void info(std::string text) { write(LogType::Info, std::move(text), {}); }
    static void warning(std::string text) { write(LogType::Warning, std::move(text), stackTrace(2)); }
    static void error(std::string text) { write(LogType::Error, std::move(text), stackTrace(2)); }
    static void exception(std::string text, std::string stack) {
        write(LogType::Exception, std::move(text), std::move(stack));
    }

    // The thread whose writes are delivered at once; every other thread's wait for pump().
    static void setMainThread(std::thread::id id);
    // Delivers lines queued by other threads (called on the main thread).
    static void pump();
    // Turns the copy to standard error on or off (on by default).
    static void setEchoToStderr(bool on);
};

}  // namespace engine
