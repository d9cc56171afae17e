#include "server/cards/The_Rui.h"

namespace server {

namespace {
struct Holding {
    explicit Holding(bool& flag) : flag(flag) { flag = true; }
    ~Holding() { flag = false; }
    bool& flag;
};
// A reaction of a The_Rui runs on this thread's call stack. A chain is one synchronous call stack,
// and each match runs its rules on one thread at a time, so this marks exactly the running chain.
thread_local bool t_reactionRunning = false;
}  // namespace

void The_Rui::onEventCallBack(MinorActionEvent& e) {
    Minor* actor = e.getMinor();
    if (actor == this || !sameSide(actor) || e.isCancelled() || !e.isUseSkill()) return;
    if (t_reactionRunning) return;
    Holding guard(t_reactionRunning);
    triggered();
    action();
}

void The_Rui::C_useSkill() {
    if (m_inducing) return;
    Minor* pick = randomAlly();
    for (int i = 0; pick && (pick == this || pick->getcooldownCount() < 0) && i < kRedraws; ++i)
        pick = randomAlly();
    for (int i = 0; pick == this && i < kSelfRedraws; ++i) pick = randomAlly();
    if (!pick || pick == this) return;
    Holding guard(m_inducing);
    affect(pick);
    if (pick->getcooldownCount() >= 1) pick->ChangeCooldown(-1);
    pick->action();
}

bool The_Rui::TriggerUserSkill(int useTime, Minor* target) {
    if (!withinUses(useTime, kHeroUses) || !target || target->getcooldownCount() < 1) return false;
    target->SetCooldown(0);
    return true;
}

}  // namespace server
