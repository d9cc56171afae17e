#pragma once
// Where the lottery's numbers come from: an engine::Random, unless a test scripts the draws.
//
//   LotteryDraws d(seed);
//   int r = d.Next(100);                       // in [0, 100)
//   d.script([](int n) { return n - 1; });     // a test's own draws

#include <cstdint>
#include <functional>
#include <mutex>

#include "engine/Random.h"

class LotteryDraws {
  public:
    using Script = std::function<int(int n)>;

    explicit LotteryDraws(uint64_t seed) : random_(seed) {}
    // A number in [0, n) (0 when n <= 0); a scripted one is brought into that range.
    int Next(int n);
    // Replaces the generator with the script (none: the generator again).
    void script(Script s);

  private:
    std::mutex m_;
    engine::Random random_;
    Script script_;
};
