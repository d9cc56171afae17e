#pragma once
// The player's economy outside battles: coins, experience with its level, and achievement points.
// The counters start from the Economy rows at creation (a missing row throws, which stops start-up),
// every change is written through to its row, and each accepted change is announced on the bus:
//
//   USERINFO_EVENT.CoinChange          coins, with the change
//   USERINFO_EVENT.ExpChange           experience, with the change
//   USERINFO_EVENT.AchievePointChange  achievement points, with the change
//
// A coin or achievement-point change is made on the row first; the counter follows only when the
// row accepted it, so a refused change leaves both as they were. A result below 0 or above INT_MAX
// is refused (false, no event). Spending more coins than owned also shows the notice box, on the main
// thread (a call from another thread hands the box over to it).
//
// Any thread may call; the counters are under one lock, and the events fire outside it.

#include <mutex>
#include <string>

#include "core/Singleton.h"

class EcoController : public Singleton<EcoController> {
  public:
    // Reads the rows "coin", "exp", "level" and "achievepoint"; throws sqlite::Error when one is missing.
    EcoController();

    // Adds change coins (negative to spend). False, with the notice box, when the coins would go below
    // 0; false without a box when they would pass INT_MAX or the row refused the change.
    bool ChangeCoin(int change);
    // Adds experience, levelling up while it is above the cost of the next level; stores "exp" and "level".
    void ChangeExp(int change);
    // Adds achievement points; false (nothing changed, no box) when they would leave 0 .. INT_MAX or the
    // row refused.
    bool ChangeAchievePoint(int change);

    // The counters (m_coin, m_exp, m_level, m_upgradecost, m_achievepoint). The setters change the
    // counter only: nothing is stored and nothing announced.
    int coin() const { return get(m_coin); }
    int exp() const { return get(m_exp); }
    int level() const { return get(m_level); }
    int upgradecost() const { return get(m_upgradecost); }
    int achievepoint() const { return get(m_achievepoint); }
    void setCoin(int v) { set(m_coin, v); }
    void setExp(int v) { set(m_exp, v); }
    void setLevel(int v) { set(m_level, v); }
    void setUpgradecost(int v) { set(m_upgradecost, v); }
    void setAchievepoint(int v) { set(m_achievepoint, v); }

    // All five counters read at one moment (the level bar shows experience over cost from one change).
    struct Counters {
        int coin, exp, level, upgradecost, achievepoint;
    };
    Counters counters() const;

    // The notice text of a spend that the coins do not cover.
    static std::string notEnoughCoins(long long need, int have);

  private:
    // Adds change to a counter and its row when the sum stays within 0 .. INT_MAX and the row accepts.
    bool changeStored(int& counter, const char* row, int change);
    int get(const int& counter) const {
        std::lock_guard<std::mutex> lk(m_);
        return counter;
    }
    void set(int& counter, int v) {
        std::lock_guard<std::mutex> lk(m_);
        counter = v;
    }

    mutable std::mutex m_;
    int m_coin = 0;
    int m_exp = 0;
    int m_level = 0;
    int m_upgradecost = 40;
    int m_achievepoint = 0;
};
