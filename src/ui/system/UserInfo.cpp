/*
 * Copies the counters of EcoController into the bar's texts and level slider. OnInit finds the
 * controls, subscribes and fills the displays once; after that each event refreshes the display it
 * concerns. OnDestroy ends the subscriptions and sets the controls to null, which the Update
 * methods test before they write.
 */
#include "ui/system/UserInfo.h"

#include <algorithm>
#include <string>

#include "core/EventCenter.h"
#include "core/Loom.h"
#include "engine/Controls.h"
#include "engine/Ui.h"
#include "ui/system/EcoController.h"

using Events = EventCenter::USERINFO_EVENT;

void UserInfo::OnInit(engine::Node*) {
    m_textCoin = FindChildComponent<engine::Text>("Coin/text/m_textCoin");
    m_textAchieve = FindChildComponent<engine::Text>("AchievePoint/text/m_textAchieve");
    m_sliderLevel = FindChildComponent<engine::Slider>("m_sliderLevel");
    m_textLevelUp = FindChildComponent<engine::Text>("m_sliderLevel/m_textLevelUp");
    m_textLevelNow = FindChildComponent<engine::Text>("m_sliderLevel/m_textLevelNow");
    listen();
    // Events report only later changes, so the present values are drawn here. Listening starts
    // first, so a change that comes during the filling is not missed.
    UpdateCoin();
    UpdateAchievePoint();
    UpdateLevel();
}

void UserInfo::OnDestroy() {
    subscriptions_.clear();
    m_textCoin = m_textAchieve = m_textLevelUp = m_textLevelNow = nullptr;
    m_sliderLevel = nullptr;
}

void UserInfo::listen() {
    // Keeps a repeated OnInit from adding the handlers a second time.
    if (!subscriptions_.empty()) return;
    subscriptions_.add<int>(Events::CoinChange, {this, &UserInfo::onCoinChange});
    subscriptions_.add<int>(Events::ExpChange, {this, &UserInfo::onExpChange});
    subscriptions_.add<int>(Events::AchievePointChange, {this, &UserInfo::onAchievePointChange});
}

// The bar is never freed (windows live for the run), so queued refreshes may keep `this`; each one
// finds the controls gone when the instance was destroyed meanwhile.
void UserInfo::onCoinChange(int) {
    Loom::QueueOnMainThreadIfAsync([this] { UpdateCoin(); });
}
void UserInfo::onExpChange(int) {
    Loom::QueueOnMainThreadIfAsync([this] { UpdateLevel(); });
}
void UserInfo::onAchievePointChange(int) {
    Loom::QueueOnMainThreadIfAsync([this] { UpdateAchievePoint(); });
}

void UserInfo::UpdateCoin() {
    if (m_textCoin) m_textCoin->setText(std::to_string(EcoController::Instance().coin()));
}

void UserInfo::UpdateAchievePoint() {
    if (m_textAchieve) m_textAchieve->setText(std::to_string(EcoController::Instance().achievepoint()));
}

void UserInfo::UpdateLevel() {
    // Experience, cost and level come from one call, so the slider and both texts show the same
    // reading.
    const auto c = EcoController::Instance().counters();
    const int exp = c.exp, cost = c.upgradecost;
    // With 30 of 120 the bar stands at 0.25, and experience above the cost is held at 1. A cost of
    // 0 or less gives an empty bar instead of a division by zero.
    if (m_sliderLevel) m_sliderLevel->setValue(cost > 0 ? std::clamp(double(exp) / cost, 0.0, 1.0) : 0.0);
    if (m_textLevelUp) m_textLevelUp->setText(std::to_string(exp) + "/" + std::to_string(cost));
    if (m_textLevelNow) m_textLevelNow->setText("LV." + std::to_string(c.level));
}
