#pragma once
// A running engine on a manual clock with the dispatcher of the first scene, and the log's sink
// and the engine log's lines captured.

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/Log.h"
#include "core/Loom.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"

class CoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::setClock(clock);
        engine::EngineLog::setEchoToStderr(false);
        eng = std::make_unique<engine::Engine>(clock);
        Loom::clearQueues();
        loom = eng->createObject("Loom")->addComponent<Loom>();
        LogSink::instance().setReceiver({});
        LogSink::instance().drain();
        token = engine::EngineLog::subscribe([this](const engine::LogEntry& e) {
            std::lock_guard<std::mutex> lk(m);
            engineLines.push_back(e);
        });
    }
    void TearDown() override {
        engine::EngineLog::unsubscribe(token);
        engine::EngineLog::setEchoToStderr(true);
        LogSink::instance().setReceiver({});
        eng.reset();
        Loom::clearQueues();
    }

    // Runs frames until pred holds; worker threads get the processor in between (no sleeping).
    template <class P>
    void pumpUntil(P pred) {
        while (!pred()) {
            eng->runFrames(1);
            std::this_thread::yield();
        }
    }

    std::vector<LogLine> sinkLines() { return LogSink::instance().drain(); }
    std::vector<engine::LogEntry> engineLog() {
        std::lock_guard<std::mutex> lk(m);
        return engineLines;
    }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::unique_ptr<engine::Engine> eng;
    Loom* loom = nullptr;
    std::mutex m;
    std::vector<engine::LogEntry> engineLines;
    int token = 0;
};
