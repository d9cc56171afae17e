/*
 * Keeps the counters under one mutex and writes each accepted change to its row while holding it.
 * Events fire after the unlock, so a listener can read the counters without deadlocking on the
 * non-recursive mutex. Coins and achievement points share changeStored(), while experience is
 * worked out here and stored as a finished value.
 */
#include "ui/system/EcoController.h"

#include <limits>

#include "core/EventCenter.h"
#include "core/Loom.h"
#include "data/GameDatabase.h"
#include "ui/ConfirmBox.h"

namespace {
// Level 0 costs 40 and level 3 costs 70; the loop in ChangeExp() repeats this step of 10 and must
// match it.
int costOf(int level) {
    return level * 10 + 40;
}
bool withinCounter(long long v) {
    return v >= 0 && v <= std::numeric_limits<int>::max();
}
}  // namespace

// The cost is computed from m_level, so m_level must stay declared before m_upgradecost: members
// initialise in declaration order.
EcoController::EcoController()
    : m_coin(GameDatabase::LoadEco("coin")),
      m_exp(GameDatabase::LoadEco("exp")),
      m_level(GameDatabase::LoadEco("level")),
      m_upgradecost(costOf(m_level)),
      m_achievepoint(GameDatabase::LoadEco("achievepoint")) {}

std::string EcoController::notEnoughCoins(long long need, int have) {
    return "您的金币不足噢！\n需要: " + std::to_string(need) + "  拥有: " + std::to_string(have);
}

// The caller must hold m_. The sum is taken in long long, so 2147483647 + 1 is refused instead of
// overflowing.
bool EcoController::changeStored(int& counter, const char* row, int change) {
    const long long sum = static_cast<long long>(counter) + change;
    if (!withinCounter(sum)) return false;
    // The row first: when it refuses (it holds less than the counter, say), the counter stays too.
    if (!GameDatabase::changeEco(row, change)) return false;
    counter = static_cast<int>(sum);
    return true;
}

bool EcoController::ChangeCoin(int change) {
    {
        std::unique_lock<std::mutex> lk(m_);
        if (static_cast<long long>(m_coin) + change < 0) {
            // Widened before negating, because INT_MIN has no positive counterpart in int.
            const std::string text = notEnoughCoins(-static_cast<long long>(change), m_coin);
            lk.unlock();
            Loom::QueueOnMainThreadIfAsync([text] { ConfirmBox::SendMessage(text); });
            return false;
        }
        if (!changeStored(m_coin, "coin", change)) return false;
    }
    EventCenter::Instance().EventTrigger(EventCenter::USERINFO_EVENT::CoinChange, change);
    return true;
}

void EcoController::ChangeExp(int change) {
    {
        std::lock_guard<std::mutex> lk(m_);
        // Wide arithmetic: a large gain levels up many times without passing through a wrapped value.
        long long exp = static_cast<long long>(m_exp) + change;
        long long cost = m_upgradecost;
        long long level = m_level;
        // Exactly reaching the cost does not level up. From level 0, 100 experience leaves 60 at
        // level 1 (cost 50), then 10 at level 2 (cost 60).
        while (exp > cost) {
            exp -= cost;
            cost += 10;
            level += 1;
        }
        m_exp = static_cast<int>(exp);
        m_upgradecost = static_cast<int>(cost);
        m_level = static_cast<int>(level);
        GameDatabase::SetEco("exp", m_exp);
        GameDatabase::SetEco("level", m_level);
    }
    EventCenter::Instance().EventTrigger(EventCenter::USERINFO_EVENT::ExpChange, change);
}

bool EcoController::ChangeAchievePoint(int change) {
    {
        std::lock_guard<std::mutex> lk(m_);
        if (!changeStored(m_achievepoint, "achievepoint", change)) return false;
    }
    EventCenter::Instance().EventTrigger(EventCenter::USERINFO_EVENT::AchievePointChange, change);
    return true;
}

EcoController::Counters EcoController::counters() const {
    std::lock_guard<std::mutex> lk(m_);
    return {m_coin, m_exp, m_level, m_upgradecost, m_achievepoint};
}
