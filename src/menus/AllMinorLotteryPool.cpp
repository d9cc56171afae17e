/*
 * Loads a source's cards into four pools by rarity, then draws in two stages: a percentage picks
 * the pool, and that pool picks the card.
 */
#include "menus/AllMinorLotteryPool.h"

#include "core/Log.h"
#include "data/GameDatabase.h"

AllMinorLotteryPool::AllMinorLotteryPool(std::string source) : m_sourcename(std::move(source)) {
    initPool();
}

AllMinorLotteryPool::AllMinorLotteryPool(std::array<int, 4> rarevalue, std::string source)
    : m_rarevalue(rarevalue), m_sourcename(std::move(source)) {
    initPool();
}

void AllMinorLotteryPool::initPool() {
    for (const MinorDataPtr& card : GameDatabase::LoadMinors(m_sourcename)) {
        const int rare = card->Rare();
        // The rarity less one indexes the four pools, so other values must not get past here.
        if (rare < 1 || rare > 4) {
            Log::Assertion("抽卡池跳过了稀有度为" + std::to_string(rare) + "的卡牌" + card->Name());
            continue;
        }
        m_pools[rare - 1].Add(card->Name(), 1);
    }
}

std::optional<std::string> AllMinorLotteryPool::GetRandom() {
    const int r = m_random().Next(100);
    int sum = 0;
    for (int i = 0; i < 4; ++i) {
        sum += m_rarevalue[i];
        // With 60, 30, 8 and 2, a roll of 90 passes over the sums 60 and 90 and stops at 98,
        // rarity 3. A roll that the full sum does not exceed gives nullopt.
        if (sum > r) return m_pools[i].GetRandom();
    }
    return std::nullopt;
}
