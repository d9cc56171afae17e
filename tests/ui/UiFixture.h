#pragma once
// A running engine on a manual clock with the dispatcher of the first scene, the fixture templates
// before the shipped ones, the UI's classes registered, and the UI's singletons started afresh.
// Log lines are captured: the sink's lines (until a console takes them) and the engine log's.

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Pointer.h"
#include "core/EventCenter.h"
#include "core/Log.h"
#include "core/Loom.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "ui/AudioController.h"
#include "ui/BugglyMgr.h"
#include "ui/UIManager.h"
#include "ui/system/SystemRegistry.h"

namespace uitest {

inline std::string fixtures() {
    return std::string(QUORVANE_SOURCE_DIR) + "/tests/fixtures/ui";
}

class UiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::setClock(clock);
        engine::EngineLog::setEchoToStderr(false);
        registerUiSystemClasses();
        auto roots = engine::ResourceStore::defaultRoots();
        roots.insert(roots.begin(), fixtures());
        engine::resources().setRoots(roots);
        eng = std::make_unique<engine::Engine>(clock);
        auto out = std::make_unique<engine::NullAudioOutput>();
        audio = out.get();
        eng->setAudioOutput(std::move(out));
        Loom::clearQueues();
        eng->createObject("Loom")->addComponent<Loom>();
        EventCenter::Instance().Clear();
        LogSink::instance().setReceiver([this](const LogLine& l) {
            std::lock_guard<std::mutex> lk(m);
            sink.push_back(l);
        });
        token = engine::EngineLog::subscribe([this](const engine::LogEntry& e) {
            std::lock_guard<std::mutex> lk(m);
            engineLines.push_back(e);
        });
        UIManager::ResetForTests();
        AudioController::ResetForTests();
    }
    void TearDown() override {
        UIManager::ResetForTests();
        engine::EngineLog::unsubscribe(token);
        LogSink::instance().setReceiver({});
        eng.reset();
        Loom::clearQueues();
        EventCenter::Instance().Clear();
        engine::EngineLog::setEchoToStderr(true);
    }

    UIManager& ui() { return UIManager::Instance(); }
    engine::Input& input() { return eng->input(); }

    // Frames until pred holds; worker threads get the processor in between. The limit is only a
    // guard against a hang: threads may need many frames to be scheduled on a loaded machine.
    template <class P>
    bool pumpUntil(P pred, int maxFrames = 1000000) {
        for (int i = 0; i < maxFrames && !pred(); ++i) {
            eng->runFrames(1);
            std::this_thread::yield();
        }
        return pred();
    }

    // Whether a captured sink line or engine log line contains the text.
    bool logged(const std::string& part) {
        std::lock_guard<std::mutex> lk(m);
        for (auto& l : sink)
            if (l.text.find(part) != std::string::npos) return true;
        for (auto& e : engineLines)
            if (e.text.find(part) != std::string::npos) return true;
        return false;
    }
    int countLogged(const std::string& part) {
        std::lock_guard<std::mutex> lk(m);
        int n = 0;
        for (auto& l : sink) n += l.text.find(part) != std::string::npos;
        return n;
    }
    int engineErrors() {
        std::lock_guard<std::mutex> lk(m);
        int n = 0;
        for (auto& e : engineLines) n += e.type == engine::LogType::Error;
        return n;
    }
    void clearLogs() {
        std::lock_guard<std::mutex> lk(m);
        sink.clear();
        engineLines.clear();
    }
    void pressEscape() {
        input().tapKey(engine::Key::Escape);
        eng->runFrames(1);
    }
    // Clicks at a canvas point (press and release in one frame each).
    void click(engine::Vec2 p) { uitest::click(*eng, p); }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::unique_ptr<engine::Engine> eng;
    engine::NullAudioOutput* audio = nullptr;
    std::mutex m;
    std::vector<LogLine> sink;
    std::vector<engine::LogEntry> engineLines;
    int token = 0;
};

}  // namespace uitest
