#pragma once
// A player for a story level, keyed on what the story waits for: it taps the story window's line and
// the overlay's bubble when they wait for a tap, presses the ready button when the overlay waits for
// the round's end (or for nothing) and the battle screen offers it, taps through the reward window
// and leaves the result window once the overlay has nothing left to say. One step a frame, through
// the event system. (Placing cards and the detail window come with the battle display's shop strip.)

#include <functional>
#include <string>
#include <thread>

#include "StorySettled.h"
#include "client/ChessBoard.h"
#include "client/ChessGrid.h"
#include "client/GameEnd.h"
#include "client/GameQueue.h"
#include "client/InformationCard.h"
#include "client/Minor.h"
#include "client/UIInGame.h"
#include "core/EventCenter.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Ui.h"
#include "menus/common/GetObject.h"
#include "story/Dialogue.h"
#include "story/StoryDialogue.h"
#include "ui/TransitionDoor.h"
#include "ui/UIManager.h"

namespace storytest {

class StoryResponder {
  public:
    explicit StoryResponder(engine::Engine& e) : eng_(e) {}

    // What it did, for a failure's message: one letter a step (l line, b bubble, r ready, g reward,
    // x result window left).
    std::string trail;

    // Plays frames until done() holds (or the guard, only a guard against a hang, runs out); answers
    // done().
    bool playUntil(const std::function<bool()>& done, int guard = 2000000) {
        for (int i = 0; i < guard && !done(); ++i) {
            step();
            eng_.runFrames(1);
            std::this_thread::yield();
        }
        return done();
    }

  private:
    template <class W>
    static W* showing() {
        W* w = UIManager::Instance().FindWindow<W>();
        return w && w->IsShowing() ? w : nullptr;
    }
    void click(engine::Node* n) {
        const engine::Vec2 p = n->worldRect().center();
        eng_.input().pointerPressCanvas(p);
        eng_.runFrames(1);
        eng_.input().pointerReleaseCanvas(p);
    }
    void step() {
        auto& ui = UIManager::Instance();
        if (TransitionDoor* door = ui.FindWindow<TransitionDoor>(); door && door->IsShowing()) return;
        Dialogue* overlay = ui.FindWindow<Dialogue>();
        if (overlay && overlay->waitingForTap() && overlay->IsShowing()) {
            click(overlay->m_btnTalk->node());
            trail += 'b';
            return;
        }
        const bool overlayIdle = !overlay || !overlay->playing();
        if (auto* reward = showing<GetObject>()) {
            if (++rewardFrames_ % 40 == 0) {  // each gain plays in before it takes a tap
                click(reward->m_btnContinue->node());
                trail += 'g';
            }
            return;
        }
        if (auto* result = showing<client::GameEnd>()) {
            if (overlayIdle) {
                click(result->m_btnBack->node());
                trail += 'x';
            }
            return;
        }
        if (auto* hud = showing<client::UIInGame>()) {
            // The ready button, when the overlay waits for the round's end (or for nothing) and leaves
            // the screen free.
            const Dialogue::Awaited a = overlay ? overlay->awaited() : Dialogue::Awaited{};
            const bool roundEndAwaited =
                a.kind == Dialogue::Awaited::Message && a.pattern.rfind("Controller|type:roundEnd", 0) == 0;
            const bool blocked = overlay && overlay->m_btnBlocker->node()->activeSelf();
            if ((overlayIdle || roundEndAwaited) && !blocked && hud->m_goTimer->localScale().x > 0 &&
                hud->m_goTimer->anchoredPosition() == client::UIInGame::kTimerBetweenFights &&
                client::GameQueue::Instance().isClear()) {
                click(hud->m_btnReadyForFight->node());
                trail += 'r';
            }
            return;
        }
        if (auto* story = showing<StoryDialogue>();
            story && story->playing.load() && !story->GoOn.load() && !story->m_textDialogue->text.empty()) {
            click(story->m_btnDialogue->node());
            trail += 'l';
        }
    }

    engine::Engine& eng_;
    int rewardFrames_ = 0;
};

}  // namespace storytest
