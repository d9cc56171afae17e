#include "menus/LotteryDraws.h"

#include <algorithm>

int LotteryDraws::Next(int n) {
    std::lock_guard<std::mutex> lk(m_);
    if (n <= 0) return 0;
    if (script_) return std::clamp(script_(n), 0, n - 1);
    return random_.Next(n);
}

void LotteryDraws::script(Script s) {
    std::lock_guard<std::mutex> lk(m_);
    script_ = std::move(s);
}
