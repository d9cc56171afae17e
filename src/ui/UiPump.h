#pragma once
// Per-frame and per-fixed-step callbacks for the UI's plain objects (the window manager's Escape
// routing, the error collector, the music fades), run by one hidden behaviour on an object kept
// across scenes. The behaviour is made on first use in the running engine, and again in a new engine.
//
//   UiPump::addUpdate(this, [this] { route(); });        // every frame until removeUpdate(this)
//   UiPump::runForEveryTick(60, [](int k) {...}, done);  // k = 1..60 on the next 60 fixed steps

#include <functional>
#include <vector>

#include "engine/Node.h"

class UiPump : public engine::Behaviour {
public:
    using Step = std::function<void()>;

    // The live pump of the running engine (made when there is none); null without an engine.
    static UiPump* current();

    // Frame callbacks keyed by their owner; one per owner (a second add replaces the first).
    static void addUpdate(const void* owner, Step f);
    static void removeUpdate(const void* owner);
    // Calls action(1) .. action(ticks) on the next `ticks` fixed steps, then callback once.
    static void runForEveryTick(int ticks, std::function<void(int)> action, Step callback = {});

    void update() override;
    void fixedUpdate() override;

private:
    struct Runner {
        int ticks = 1, count = 0;
        std::function<void(int)> action;
        Step callback;
    };
    std::vector<std::pair<const void*, Step>> updates_;
    std::vector<std::shared_ptr<Runner>> runners_;
};
