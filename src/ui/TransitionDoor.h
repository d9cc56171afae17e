#pragma once
// The screen-change curtain: two doors close over the screen with a tip line, an action runs behind
// the closed doors, the doors open again.
//
//   mode 0  MakeTransition(a)       main thread; a runs on the main thread
//   mode 1  MakeTransitionAsync(a)  worker thread; a runs on a new worker thread
//   mode 2  MakeTransitionWait(a)   as mode 1, and the doors stay closed until Continue()
//
// A request while a transition is under way is dropped, except a held one (mode 2, the battle
// start) and the queued forms (QueueTransition, QueueTransitionAsync: modes 0 and 1 for a screen
// change that must not be lost, such as the story window's), which wait and run in their order once
// the current transition has ended.

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "core/Delegate.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "ui/UIWindow.h"

namespace engine {
class Animator;
}
class AutoFitText;

class TransitionDoor : public UIWindow {
    UI_CLASS(TransitionDoor, UIWindow)
  public:
    using Work = std::function<void()>;

    static constexpr int kTipCount = 7;
    static const char* const tipsList[kTipCount];
    // The tips' generator (default seed; tests may reseed it).
    static engine::Random& ran();

    // The behaviour on the curtain's instance that takes the animation events.
    class DoorAnim : public engine::Behaviour {
      public:
        DoorAnim();
        TransitionDoor* dr = nullptr;
    };

    int SortOrder() const override { return 10000; }
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override {}

    void MakeTransition(Work action);
    void MakeTransitionAsync(Work action);
    void MakeTransitionWait(Work action);
    // As MakeTransition (main thread) and MakeTransitionAsync (any thread), but behind a running
    // transition instead of dropped.
    void QueueTransition(Work action);
    void QueueTransitionAsync(Work action);
    // Any thread: releases a curtain held by MakeTransitionWait (kept when it comes early).
    void Continue();

    // The bus's SCENE_EVENT.MakeTransition.
    void onMakeTransitionEvent(Action action) {
        MakeTransition([action] { action(); });
    }
    // Animation events.
    void onDoorClosed();
    void onDoorOpen();

    bool busy() const;
    bool held() const { return locked.load(); }
    const std::string& tip() const { return tip_; }

    engine::Animator* animator = nullptr;
    engine::Node* m_tfLeftDoor = nullptr;
    engine::Node* m_tfRightDoor = nullptr;
    AutoFitText* m_fittextTips = nullptr;

  private:
    struct Request {
        Work action;
        int mode = 0;
        bool released = false;  // a Continue() that came before the request started
    };
    void request(Work action, int mode, bool queued = false);
    // Takes the request as the current transition (under the lock).
    void acceptLocked(Request r);
    void closeDoors();
    void openDoors();

    mutable std::mutex m_;
    bool cooldown = false;
    int mode = 0;
    Work a;
    std::atomic<bool> locked{false};
    std::deque<Request> waiting_;
    std::string tip_;
    Delegate<Action> listener_;
};
