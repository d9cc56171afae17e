/*
 * Checks how a log call travels to its outputs: made on the main thread it goes straight into the
 * sink, made on a worker it waits for the next frame, and an error also goes to the engine log.
 * With no receiver the sink buffers lines until they are drained; with one it hands them over,
 * oldest first. The sink is a single instance shared by the process, so the test that runs without
 * the fixture empties it before logging.
 */
#include <regex>
#include <string>

#include "CoreFixture.h"

using LogTest = CoreTest;

namespace {
// Escapes the brackets of the prefix, appends the clock pattern and matches the whole line: prefix
// "[WARN " with text "hello x" accepts "[WARN 12:34:56] hello x". The text goes into the pattern
// unescaped, so a dot or bracket in it would act as regex syntax.
bool stamped(const std::string& line, const std::string& prefix, const std::string& text) {
    return std::regex_match(line, std::regex(std::regex_replace(prefix, std::regex(R"([\[\]])"), R"(\$&)") +
                                             R"(\d\d:\d\d:\d\d\] )" + text));
}
}  // namespace

TEST_F(LogTest, EachFormOnTheMainThreadIsPushedBeforeTheCallReturns) {
    struct Case {
        void (*log)(const std::string&);
        const char* prefix;
        bool hidden;
    };
    const Case cases[] = {
        {&Log::Message, "[", false},
        {&Log::Assertion, "[WARN ", true},
        {&Log::Error, "[ERROR ", true},
        {&Log::DebugMessage, "[", true},
    };
    for (const auto& c : cases) {
        c.log("hello x");
        // Finding one line in each turn relies on sinkLines() taking the lines out; left in, they
        // would add up to four.
        auto lines = sinkLines();
        ASSERT_EQ(lines.size(), 1u) << c.prefix;
        EXPECT_TRUE(stamped(lines[0].text, c.prefix, "hello x")) << lines[0].text;
        EXPECT_EQ(lines[0].hidden, c.hidden) << lines[0].text;
    }
}

TEST_F(LogTest, ErrorAlsoWritesTheBareTextToTheEngineLog) {
    Log::Message("not an error");
    Log::Assertion("not an error either");
    Log::Error("disk on fire");
    auto log = engineLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].type, engine::LogType::Error);
    EXPECT_EQ(log[0].text, "disk on fire");
}

TEST_F(LogTest, WarningsAndErrorsReachStandardError) {
    engine::EngineLog::setEchoToStderr(true);
    testing::internal::CaptureStderr();
    Log::Assertion("hidden warning");
    Log::Error("hidden error");
    Log::Message("plain");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("hidden warning"), std::string::npos);
    EXPECT_NE(err.find("hidden error"), std::string::npos);
    EXPECT_EQ(err.find("plain"), std::string::npos);
}

TEST_F(LogTest, ALineFromAWorkerReachesTheSinkAtTheNextFrameInOrder) {
    std::thread([] {
        Log::Message("one");
        Log::Error("two");
        Log::Message("three");
    }).join();
    // The join has ended the worker, yet nothing has moved: it takes the frame below to bring the
    // lines over.
    EXPECT_TRUE(sinkLines().empty());
    EXPECT_TRUE(engineLog().empty());
    eng->runFrames(1);
    auto lines = sinkLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(stamped(lines[0].text, "[", "one"));
    EXPECT_TRUE(stamped(lines[1].text, "[ERROR ", "two"));
    EXPECT_TRUE(stamped(lines[2].text, "[", "three"));
    EXPECT_EQ(engineLog().size(), 1u);
}

TEST_F(LogTest, AReceiverThatLogsIsNotReentered) {
    std::vector<std::string> got;
    int depth = 0, deepest = 0;
    LogSink::instance().setReceiver([&](const LogLine& l) {
        deepest = std::max(deepest, ++depth);
        got.push_back(l.text);
        Log::Message("echo");  // what a console could do while it takes a line
        --depth;
    });
    Log::Message("first");
    EXPECT_EQ(deepest, 1);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(stamped(got[0], "[", "first"));
    EXPECT_TRUE(stamped(got[1], "[", "echo"));
    // the echo of the echo waits for the next push instead of looping
    Log::Message("second");
    EXPECT_EQ(deepest, 1);
    // Two lines from before, then the waiting echo and "second", then the echo that each of these
    // two logged: 2 + 2 + 2. The echoes of the newest two wait again.
    ASSERT_EQ(got.size(), 6u);
    EXPECT_TRUE(stamped(got[2], "[", "echo"));
    EXPECT_TRUE(stamped(got[3], "[", "second"));
}

TEST_F(LogTest, ReceiverGetsBufferedLinesFirst) {
    Log::Message("early");
    std::vector<std::string> got;
    LogSink::instance().setReceiver([&](const LogLine& l) { got.push_back(l.text); });
    Log::Message("late");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(stamped(got[0], "[", "early"));
    EXPECT_TRUE(stamped(got[1], "[", "late"));
    EXPECT_EQ(LogSink::instance().size(), 0u);
}

TEST(LogWithoutDispatcher, LinesArePushedOnTheCallingThread) {
    ASSERT_FALSE(Loom::hasDispatcher());
    LogSink::instance().drain();
    std::thread([] { Log::Message("no engine"); }).join();
    auto lines = LogSink::instance().drain();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("no engine"), std::string::npos);
}
