#pragma once
// A weighted pick among card class names: each name drawn with the chance of its weight in the sum.
// Every pool draws from one shared generator, seeded from the clock once (tests script it through
// NormalLotteryPool::m_random()).

#include <optional>
#include <string>
#include <vector>

#include "menus/LotteryDraws.h"

class NormalLotteryPool {
  public:
    struct LotteryItem {
        std::string minor;  // card class name
        int ratio = 0;      // weight
    };

    virtual ~NormalLotteryPool() = default;

    // Appends a name with its weight.
    void Add(const std::string& name, int ratio);
    // A name by weight; none from an empty pool.
    virtual std::optional<std::string> GetRandom();

    const std::vector<LotteryItem>& items() const { return m_items; }
    int totalsum() const { return m_totalsum; }

    // The generator every pool shares.
    static LotteryDraws& m_random();

  protected:
    std::vector<LotteryItem> m_items;
    int m_totalsum = 0;
};
