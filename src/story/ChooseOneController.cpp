/*
 * Keeps a queue of reward rounds and draws the offers for each. AddRound extends the running
 * total, RoundChoose advances to the next round and draws, and ChooseOneItem applies the pick to
 * the pool of that round. A pick must therefore come before the next RoundChoose call.
 */
#include "story/ChooseOneController.h"

#include <algorithm>

#include "core/EventCenter.h"

engine::Random ChooseOneController::m_random;

void ChooseOneController::AddRound(const std::vector<ChooseItem>& items, bool removeafterchoose,
                                   int itemnums) {
    AddRound(items, 1, removeafterchoose, itemnums);
}

void ChooseOneController::AddRound(const std::vector<ChooseItem>& items, int num, bool removeafterchoose,
                                   int itemnums) {
    if (num < 1) return;
    m_rounds.push_back(Round{items, num, itemnums, removeafterchoose});
    m_totalround += num;
    // Cumulative ends: adding 2 rounds, then 1, stores {2, 3}. Round 2 then finds index 0 and
    // round 3 finds index 1.
    m_roundindexs.push_back(m_totalround);
}

std::vector<ChooseItem> ChooseOneController::RoundChoose(bool& reachend) {
    if (m_nowround >= m_totalround) {
        m_roundindexs.clear();
        m_rounds.clear();
        m_nowround = m_totalround = 0;
        m_currentRound = -1;
        reachend = true;
        return {};
    }
    reachend = false;
    ++m_nowround;
    const auto it = std::find_if(m_roundindexs.begin(), m_roundindexs.end(),
                                 [&](int last) { return last >= m_nowround; });
    m_currentRound = static_cast<int>(it - m_roundindexs.begin());
    // The draw erases from a copy, so one round cannot draw the same entry twice while the stored
    // pool stays whole. A pool of 2 with m_itemnums 3 yields 2 offers.
    std::vector<ChooseItem> pool = m_rounds[static_cast<size_t>(m_currentRound)].m_items;
    std::vector<ChooseItem> offers;
    for (int i = 0; i < m_rounds[static_cast<size_t>(m_currentRound)].m_itemnums && !pool.empty(); ++i) {
        const auto k = static_cast<size_t>(m_random.Next(static_cast<int>(pool.size())));
        offers.push_back(pool[k]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return offers;
}

void ChooseOneController::ChooseOneItem(const ChooseItem& item) {
    // The index is -1 before the first round and after the end, when there is no pool to change.
    if (m_currentRound >= 0 && m_currentRound < static_cast<int>(m_rounds.size())) {
        Round& r = m_rounds[static_cast<size_t>(m_currentRound)];
        if (r.m_removeAfterChoose) {
            // Only the first equal entry goes; duplicates stay available.
            auto it = std::find(r.m_items.begin(), r.m_items.end(), item);
            if (it != r.m_items.end()) r.m_items.erase(it);
        }
    }
    if (!item.minor) return;
    EventCenter::Instance().EventTrigger(
        item.isCard() ? EventCenter::GAME_EVENT::ChooseOneMinor : EventCenter::GAME_EVENT::ChooseOneSkill,
        *item.minor);
}
