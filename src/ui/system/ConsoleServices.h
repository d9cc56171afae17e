#pragma once
// What the developer console asks of subsystems that come later: the player economy's coin change
// (true when the change was made, false when the economy refused it) and the reward window. Each is
// unset until its owner connects it; the console then reports the command as unavailable.

#include <functional>

struct ConsoleServices {
    std::function<bool(int amount)> changeCoin;
    std::function<void()> showRewards;

    static ConsoleServices& instance();
};
