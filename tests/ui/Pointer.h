#pragma once
// The pointer's moves as a player's mouse makes them, through the engine's input (canvas points), a
// frame after each, and what a window test asks of the screen before it moves: one set for the
// fixtures and for the players that drive whole games.

#include "engine/Engine.h"
#include "engine/EventSystemCore.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "ui/UIManager.h"

namespace uitest {

// Press and release at a canvas point, a frame each.
inline void click(engine::Engine& e, engine::Vec2 p) {
    e.input().pointerPressCanvas(p);
    e.runFrames(1);
    e.input().pointerReleaseCanvas(p);
    e.runFrames(1);
}
// A click at the centre of the node's rectangle.
inline void click(engine::Engine& e, const engine::Node* n) {
    click(e, n->worldRect().center());
}

// A drag: press, moves in steps (a frame each), a pause of frames over the target (trigger contacts
// come on the fixed step), release.
inline void gesture(engine::Engine& e, engine::Vec2 from, engine::Vec2 to, int moves = 4, int pause = 3) {
    e.input().pointerPressCanvas(from);
    e.runFrames(1);
    for (int i = 1; i <= moves; ++i) {
        e.input().pointerMoveCanvas(from + (to - from) * (double(i) / moves));
        e.runFrames(1);
    }
    e.runFrames(pause);
    e.input().pointerReleaseCanvas(to);
    e.runFrames(1);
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
