/*
 * Runs one screen change at a time as a loop between requests and animation events. An accepted
 * request shows the window, OnShow tells the animator to close the doors, the closing event runs
 * the action, and the opening event ends the transition or starts the next waiting one. The mutex
 * guards the current request and the queue, while the hold flag is atomic so that the worker can
 * poll it without the lock.
 */
#include "ui/TransitionDoor.h"

#include "core/EventCenter.h"
#include "core/Log.h"
#include "core/Loom.h"
#include "core/ThreadOwner.h"
#include "engine/Animator.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "ui/UIManager.h"
#include "ui/widgets/AutoFitText.h"

const char* const TransitionDoor::tipsList[kTipCount] = {
    "如果出现了BUG，请不要感到惊讶。",
    "【循环技能】可以多次释放。",
    "【后手方】第一个死亡角色会额外行动一次。",
    "战斗结束时，角色的【技能冷却】并不会重置。",
    "【地形】的BUFF不可被清除，除非角色离开地形。",
    "角色在场上，可以移动与交换位置。",
    "攻击力为0的随从不会攻击。",
};

engine::Random& TransitionDoor::ran() {
    static engine::Random r;
    return r;
}

TransitionDoor::DoorAnim::DoorAnim() {
    addMethod("onDoorClose", [this] {
        // The pointer is null until OnInit sets it, so an earlier event is ignored.
        if (dr) dr->onDoorClosed();
    });
    addMethod("onDoorOpen", [this] {
        if (dr) dr->onDoorOpen();
    });
}

void TransitionDoor::OnInit(engine::Node* instance) {
    animator = instance->getComponent<engine::Animator>();
    m_tfLeftDoor = FindChild("m_tfLeftDoor");
    m_tfRightDoor = FindChild("m_tfRightDoor");
    m_fittextTips = FindChildComponent<AutoFitText>("m_tfLeftDoor/m_fittextTips");
    auto* anim = instance->getComponent<DoorAnim>();
    if (!anim) anim = instance->addComponent<DoorAnim>();
    anim->dr = this;
    if (animator) animator->setBool("open", true);
    // OnInit runs on every load. The check prevents a second registration, and OnDestroy empties
    // the delegate so that the next load registers again.
    if (listener_.empty()) {
        listener_ = Delegate<Action>(this, &TransitionDoor::onMakeTransitionEvent);
        EventCenter::Instance().AddEventListener<Action>(EventCenter::SCENE_EVENT::MakeTransition, listener_);
    }
}

void TransitionDoor::OnDestroy() {
    if (!listener_.empty()) {
        EventCenter::Instance().RemoveEventListener<Action>(EventCenter::SCENE_EVENT::MakeTransition,
                                                            listener_);
        listener_ = {};
    }
}

void TransitionDoor::OnShow() {
    if (animator) animator->setBool("open", false);
}

bool TransitionDoor::busy() const {
    std::lock_guard<std::mutex> lk(m_);
    return cooldown;
}

void TransitionDoor::MakeTransition(Work action) {
    request(std::move(action), 0);
}
void TransitionDoor::MakeTransitionAsync(Work action) {
    request(std::move(action), 1);
}
void TransitionDoor::MakeTransitionWait(Work action) {
    request(std::move(action), 2);
}
void TransitionDoor::QueueTransition(Work action) {
    request(std::move(action), 0, true);
}
void TransitionDoor::QueueTransitionAsync(Work action) {
    request(std::move(action), 1, true);
}

void TransitionDoor::acceptLocked(Request r) {
    cooldown = true;
    a = std::move(r.action);
    mode = r.mode;
    // Only mode 2 holds the doors, and a request whose Continue came while it waited starts with
    // the hold already off.
    locked.store(r.mode == 2 && !r.released);
}

void TransitionDoor::request(Work action, int m, bool queued) {
    {
        std::lock_guard<std::mutex> lk(m_);
        if (cooldown) {
            // The battle start and the queued forms must not be lost: they run after the current one.
            if (m == 2 || queued) waiting_.push_back({std::move(action), m, false});
            return;
        }
        acceptLocked({std::move(action), m, false});
    }
    // The lock is released by now. Mode 0 on the main thread shows the curtain within this call;
    // every other case is queued, because the window belongs to the main thread.
    if (m == 0 && Loom::isMainThread())
        closeDoors();
    else
        Loom::QueueOnMainThread([this] { closeDoors(); });
}

void TransitionDoor::closeDoors() {
    UIManager::Instance().ShowWindow<TransitionDoor>();
    tip_ = tipsList[ran().Next(kTipCount)];
    if (m_fittextTips) m_fittextTips->setText(tip_);
}

void TransitionDoor::Continue() {
    std::lock_guard<std::mutex> lk(m_);
    // Each call releases one curtain: the current one if it is held, else the first waiting mode 2
    // request not yet released. With two such requests waiting, the first call marks the first and
    // the next call the second. A call that finds none is not remembered, since acceptLocked sets
    // the flag afresh.
    if (cooldown && mode == 2 && locked.load()) {
        locked.store(false);
        return;
    }
    for (auto& r : waiting_)
        if (r.mode == 2 && !r.released) {
            r.released = true;
            return;
        }
    locked.store(false);
}

void TransitionDoor::onDoorClosed() {
    int m;
    Work work;
    {
        // The action is copied out so that it runs without the lock; it may itself request a
        // transition or call Continue, which both take this mutex.
        std::lock_guard<std::mutex> lk(m_);
        m = mode;
        work = a;
    }
    if (m == 0) {
        // A failing action still lets the doors open, so later transitions are not all dropped.
        if (work) engine::Engine::guard("transition", work);
        openDoors();
        return;
    }
    auto clock = engine::clockPtr();
    ThreadOwner::process().spawn("curtain", [this, work, m, clock](std::stop_token stop) {
        if (work) engine::Engine::guard("transition", work);
        // If Continue came during the action, the loop is not entered. Otherwise the flag is read
        // again after each 100 ms sleep, and a stop request also ends the wait.
        if (m == 2)
            while (locked.load() && clock->sleepMsOrStop(100, stop)) {
            }
        Loom::QueueOnMainThread([this] { openDoors(); });
    });
}

void TransitionDoor::openDoors() {
    // Unused resources stay cached: the store holds every resource for the whole run.
    if (animator) animator->setBool("open", true);
}

void TransitionDoor::onDoorOpen() {
    bool next = false;
    {
        // Ending one transition and accepting the next happen under one lock, so no new request
        // can slip in ahead of the queue.
        std::lock_guard<std::mutex> lk(m_);
        cooldown = false;
        if (!waiting_.empty()) {
            Request r = std::move(waiting_.front());
            waiting_.pop_front();
            acceptLocked(std::move(r));
            next = true;
        }
    }
    // The window is hidden before closeDoors shows it again, because OnShow is what tells the
    // animator to close the doors.
    UIManager::Instance().HideWindow<TransitionDoor>();
    if (next) closeDoors();
}
