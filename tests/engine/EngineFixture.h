/*
 * Gives each test its own engine, driven by hand, and a list of what it logs. The EngineTest
 * constructor prepares the shared registry, resource roots and log before a test body can
 * instantiate a template, and the destructor takes back the log settings. Pointer helpers post an
 * input and then run one frame, so its effect can be checked as soon as they return. The
 * behaviours only count calls or hold references for the tests to compare.
 */
#pragma once
// Shared set-up of the engine tests: a manual clock, an engine, the fixture templates as the only
// resource roots, the test behaviours registered, and a log recorder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/Fields.h"
#include "engine/Input.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Ui.h"

namespace enginetest {

inline std::string fixtures() {
    return std::string(QUORVANE_SOURCE_DIR) + "/tests/fixtures/engine";
}

struct CardBehaviour : engine::Behaviour {
    int cost = 0;
    std::string title;
    std::vector<std::string> tags;
    engine::Image* art = nullptr;
    engine::NodeRef label;
    engine::TemplateRef cellTemplate;
    int runtimeOnly = 0;  // not serialized
    int triggerEnters = 0, triggerExits = 0;
    engine::NodeRef lastOther;
    // The names listed here are the ones under which values are found in a template. The trigger
    // counters, lastOther and runtimeOnly are left out, so loading never touches them.
    void fields(engine::FieldVisitor& v) override {
        v.field("cost", cost);
        v.field("title", title);
        v.field("tags", tags);
        v.field("art", art);
        v.field("label", label);
        v.field("cellTemplate", cellTemplate);
    }
    void onTriggerEnter2D(engine::BoxCollider2D* other) override;
    void onTriggerExit2D(engine::BoxCollider2D* other) override;
};

// Hides the card (its parent) when the animation event "OnHidden" comes.
struct CardHider : engine::Behaviour {
    int calls = 0;
    CardHider() {
        // It acts on the parent, so this component must sit on a child of the card. The card is
        // scaled to 0, not deactivated, so its animation can go on.
        addMethod("OnHidden", [this] {
            ++calls;
            node()->parent()->setLocalScale(0.0);
        });
    }
};

struct WindowCloser : engine::Behaviour {
    int closes = 0;
    WindowCloser() {
        addMethod("Close", [this] { ++closes; });
    }
};

struct HolderBehaviour : engine::Behaviour {
    engine::NodeRef target;
    void fields(engine::FieldVisitor& v) override { v.field("target", target); }
};

inline void registerTestBehaviours() {
    auto& r = engine::components();
    // The registry outlives a single test, while this runs for each one. The first name stands for
    // all four, so new behaviours belong below this check.
    if (r.has("CardBehaviour")) return;
    r.add<CardBehaviour>("CardBehaviour");
    r.add<CardHider>("CardHider");
    r.add<WindowCloser>("WindowCloser");
    r.add<HolderBehaviour>("HolderBehaviour");
}

struct EngineTest : ::testing::Test {
    // Must be declared before eng, which receives it when the members are initialized in order.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::Engine eng{clock};
    std::vector<engine::LogEntry> logs;
    int token = 0;

    EngineTest() {
        registerTestBehaviours();
        engine::resources().setRoots({fixtures() + "/main", fixtures() + "/extra"});
        engine::EngineLog::setEchoToStderr(false);
        // The callback holds this and writes to logs, so the subscription must not outlive the
        // fixture.
        token = engine::EngineLog::subscribe([this](const engine::LogEntry& e) { logs.push_back(e); });
    }
    ~EngineTest() override {
        // Members are destroyed in reverse order, logs before eng. Without this step, a message
        // logged while the engine shuts down would be written to a destroyed vector.
        engine::EngineLog::unsubscribe(token);
        engine::EngineLog::setEchoToStderr(true);
    }
    int count(engine::LogType t) const {
        int n = 0;
        for (auto& e : logs) n += e.type == t;
        return n;
    }
    // Looks for the part anywhere in the text of an entry, whatever its type.
    bool logged(const std::string& part) const {
        for (auto& e : logs)
            if (e.text.find(part) != std::string::npos) return true;
        return false;
    }
    // A root canvas of the reference size.
    engine::Node* rootCanvas() {
        engine::Node* c = eng.createObject("Root Canvas");
        c->setSize({engine::kReferenceWidth, engine::kReferenceHeight});
        c->addComponent<engine::Canvas>();
        return c;
    }
    engine::Input& input() { return eng.input(); }
    // The point is in canvas units with the origin at the centre, not in pixels. Two inputs within
    // one frame need the calls on input() directly, because each helper runs a frame.
    void press(engine::Vec2 p) {
        input().pointerPressCanvas(p);
        eng.runFrames(1);
    }
    void moveTo(engine::Vec2 p) {
        input().pointerMoveCanvas(p);
        eng.runFrames(1);
    }
    void release(engine::Vec2 p) {
        input().pointerReleaseCanvas(p);
        eng.runFrames(1);
    }
};

}  // namespace enginetest
