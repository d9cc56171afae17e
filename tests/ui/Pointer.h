#pragma once
// The pointer's moves as a player's mouse makes them, through the engine's input (canvas points), a
// frame after each, and what a window test asks of the screen before it moves: one set for the
// fixtures and for the players that drive whole games.

#include <functional>

#include "engine/Engine.h"
#include "engine/EventSystemCore.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "ui/UIManager.h"

namespace uitest {

// One frame of the game as the caller runs it (a driver that paces its frames passes its own); none: a
// frame of the engine.
using Frame = std::function<void()>;

inline void step(engine::Engine& e, const Frame& frame) {
    if (frame)
        frame();
    else
        e.runFrames(1);
}

// Press and release at a canvas point, a frame each.
inline void click(engine::Engine& e, engine::Vec2 p, const Frame& frame = {}) {
    e.input().pointerPressCanvas(p);
    step(e, frame);
    e.input().pointerReleaseCanvas(p);
    step(e, frame);
}
// A click at the centre of the node's rectangle.
inline void click(engine::Engine& e, const engine::Node* n, const Frame& frame = {}) {
    click(e, n->worldRect().center(), frame);
}

// A drag: press, moves in steps (a frame each), a pause of frames over the target (trigger contacts
// come on the fixed step), release.
inline void gesture(engine::Engine& e, engine::Vec2 from, engine::Vec2 to, int moves = 4, int pause = 3,
                    const Frame& frame = {}) {
    e.input().pointerPressCanvas(from);
    step(e, frame);
    for (int i = 1; i <= moves; ++i) {
        e.input().pointerMoveCanvas(from + (to - from) * (double(i) / moves));
        step(e, frame);
    }
    for (int i = 0; i < pause; ++i) step(e, frame);
    e.input().pointerReleaseCanvas(to);
    step(e, frame);
}

// Whether a press at the canvas point would reach the node (nothing drawn over it there takes it).
inline bool reaches(const engine::Engine& e, const engine::Node* n, engine::Vec2 at) {
    for (engine::Node* hit = e.events().raycastScreen(e.input().canvasToScreen(at)); hit; hit = hit->parent())
        if (hit == n) return true;
    return false;
}

// The window of class W while it shows, else none.
template <class W>
W* showing() {
    W* w = UIManager::Instance().FindWindow<W>();
    return w && w->IsShowing() ? w : nullptr;
}

}  // namespace uitest
