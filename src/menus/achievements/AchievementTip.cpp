/*
 * Turns unlock events into pop-ups played strictly one after another. The listener copies the
 * texts of an unlock on the firing thread and passes them to the main thread, which plays them at
 * once or queues them behind the one playing. The end of each animation returns through
 * achieveEnd, which starts the next or hides the window. The queue and the playing flag have no
 * lock, so they must stay on the main thread.
 */
#include "menus/achievements/AchievementTip.h"

#include "core/EventCenter.h"
#include "core/Loom.h"
#include "engine/Animator.h"
#include "engine/Ui.h"
#include "menus/achievements/Achievement.h"
#include "ui/UIManager.h"

namespace client {

AchievementTip::Events::Events() {
    addMethod("achieveEnd", [this] {
        if (tip) tip->achieveEnd();
    });
}

void AchievementTip::OnInit(engine::Node* instance) {
    m_animator = instance->getComponent<engine::Animator>();
    m_textName = FindChildComponent<engine::Text>("AchievementInfo/m_textName");
    m_textInfo = FindChildComponent<engine::Text>("AchievementInfo/m_textInfo");
    m_textTime = FindChildComponent<engine::Text>("AchievementInfo/m_goIsFinish/m_textTime");
    m_goReward = FindChild("AchievementInfo/m_goReward");
    m_goIsFinish = FindChild("AchievementInfo/m_goIsFinish");
    if (m_goReward) m_goReward->setActive(false);
    auto* events = instance->getComponent<Events>();
    if (!events) events = instance->addComponent<Events>();
    events->tip = this;
    m_waiting.clear();
    m_playing = false;
    // OnDestroy empties the subscriptions, so a later OnInit subscribes again, while a repeated
    // OnInit can't make each unlock arrive twice.
    if (subscriptions_.empty())
        subscriptions_.add<Achievement*>(EventCenter::USERINFO_EVENT::GetAchievement,
                                         {this, &AchievementTip::onGetAchievement});
}

void AchievementTip::OnDestroy() {
    subscriptions_.clear();
    m_animator = nullptr;
    m_textName = m_textInfo = m_textTime = nullptr;
    m_goReward = m_goIsFinish = nullptr;
}

void AchievementTip::onGetAchievement(Achievement* a) {
    if (!a) return;
    // The texts are copied now because the lambda may run later; it holds no pointer to the
    // achievement.
    Shown s{a->m_achievementsinfo().Display, a->Description(), a->m_achievedata().Time};
    Loom::QueueOnMainThreadIfAsync([this, s] {
        if (m_playing) {
            m_waiting.push_back(s);
            return;
        }
        play(s);
    });
}

void AchievementTip::play(const Shown& s) {
    m_playing = true;
    if (m_textName) m_textName->setText(s.name);
    if (m_textInfo) m_textInfo->setText(s.info);
    if (m_textTime) m_textTime->setText(s.time);
    if (m_animator)
        m_animator->setTrigger("achieve");
    else
        achieveEnd();  // without its controller nothing would end the pop-up
}

// Without an animator, play and achieveEnd call each other until the queue is empty; each round
// removes one entry, so this ends.
void AchievementTip::achieveEnd() {
    if (!m_waiting.empty()) {
        // Copied before the pop, which destroys the front element.
        Shown next = m_waiting.front();
        m_waiting.pop_front();
        play(next);
        return;
    }
    m_playing = false;
    if (IsShowing()) UIManager::Instance().HideWindow<AchievementTip>();
}

}  // namespace client
