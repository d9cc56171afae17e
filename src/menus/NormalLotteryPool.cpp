/*
 * Picks a name by adding up the weights in insertion order until the sum passes a random draw.
 */
#include "menus/NormalLotteryPool.h"

#include <chrono>

#include "engine/LocalTime.h"

void NormalLotteryPool::Add(const std::string& name, int ratio) {
    m_items.push_back({name, ratio});
    m_totalsum += ratio;
}

std::optional<std::string> NormalLotteryPool::GetRandom() {
    if (m_totalsum <= 0) return std::nullopt;
    // Weights 3 and 7 give a draw from 0 to 9: a draw of 2 takes the first name, as 3 > 2, while 3
    // takes the second, as only the sum 10 exceeds it.
    const int r = m_random().Next(m_totalsum);
    int sum = 0;
    for (const LotteryItem& item : m_items) {
        sum += item.ratio;
        if (sum > r) return item.minor;
    }
    return std::nullopt;
}

LotteryDraws& NormalLotteryPool::m_random() {
    static LotteryDraws draws(static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(engine::wallNow().time_since_epoch()).count()));
    return draws;
}
