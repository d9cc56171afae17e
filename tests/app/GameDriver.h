#pragma once
// Plays the game as a player would, on an engine whose clock the caller owns: frames one at a time,
// presses through the engine's pointer events (the shared pointer moves, on these frames) at the
// centre of a window's child, typed text, and
// waits for what the screen shows, each with a guard against a hang (a number of frames, or a moment
// of real time). The headless driver (Headless.cpp) and the in-process playthrough share it.

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "../ui/Pointer.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "ui/TransitionDoor.h"
#include "ui/UIManager.h"

namespace apptest {

class GameDriver {
  public:
    struct Guard {
        long long frames = 1000000;                                // at most this many frames per wait
        std::chrono::steady_clock::time_point deadline = never();  // and never past this moment
        std::chrono::microseconds pause{0};                        // real time between two frames
        static std::chrono::steady_clock::time_point never() {
            return std::chrono::steady_clock::time_point::max();
        }
    };

    GameDriver(engine::Engine& e, Guard guard) : e_(e), guard_(guard) {}

    // One frame of 1/60 s (the engine advances a manual clock), then the pause.
    void frame() {
        e_.runFrames(1);
        if (guard_.pause.count() > 0)
            std::this_thread::sleep_for(guard_.pause);
        else
            std::this_thread::yield();  // the game's threads get the processor
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Frames until pred holds; false (with what was awaited in failure()) once the guard ends it.
    bool until(const std::function<bool()>& pred, const std::string& what) {
        for (long long i = 0; !pred(); ++i) {
            if (i >= guard_.frames || std::chrono::steady_clock::now() > guard_.deadline) {
                failure_ = what;
                return false;
            }
            frame();
        }
        return true;
    }
    const std::string& failure() const { return failure_; }

    // A frame as this driver runs them, for the shared pointer moves (uitest) and hands on a screen.
    uitest::Frame paced() {
        return [this] { frame(); };
    }

    // A press and a release at the centre of the node, a frame each.
    void click(const engine::Node* n) {
        if (n) uitest::click(e_, n, paced());
    }
    // The same on a window's child, when the window shows.
    template <class W>
    bool press(const std::string& path) {
        W* w = uitest::showing<W>();
        engine::Node* n = w ? w->FindChild(path) : nullptr;
        if (!n) {
            failure_ = std::string("no ") + W::kClassName + "/" + path + " to press";
            return false;
        }
        click(n);
        return true;
    }
    // Text typed into the focused field during one frame.
    void type(const std::string& text) {
        e_.input().typeText(text);
        frame();
    }

    // No transition of the curtain under way and the curtain open.
    static bool curtainIdle() {
        auto* door = UIManager::Instance().FindWindow<TransitionDoor>();
        return !door || (!door->busy() && !door->IsShowing());
    }

    engine::Engine& engine() { return e_; }

  private:
    engine::Engine& e_;
    Guard guard_;
    std::string failure_;
};

}  // namespace apptest
