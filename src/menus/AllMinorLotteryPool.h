#pragma once
// The lottery's pool: a rarity drawn by percent (by default 60, 30, 8 and 2 for rarity 1 to 4), then
// a card of that rarity, each card of the source equally likely within its rarity.

#include <array>
#include <string>

#include "menus/NormalLotteryPool.h"

class AllMinorLotteryPool : public NormalLotteryPool {
  public:
    explicit AllMinorLotteryPool(std::string source = "Classic");
    AllMinorLotteryPool(std::array<int, 4> rarevalue, std::string source);

    std::optional<std::string> GetRandom() override;

    const NormalLotteryPool& pool(int rare) const { return m_pools.at(rare - 1); }

  private:
    // Every card of the source joins the pool of its rarity with weight 1.
    void initPool();

    std::array<int, 4> m_rarevalue{60, 30, 8, 2};
    std::string m_sourcename;
    std::array<NormalLotteryPool, 4> m_pools;
};
