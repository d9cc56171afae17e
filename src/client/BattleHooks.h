#pragma once
// What the battle display asks of the subsystems above it (the menus, the story), which fill these in
// at start-up. Each is unset until its owner connects it; an unset one does nothing. All run on the
// main thread.

#include <functional>

namespace client {

struct BattleHooks {
    // Shows the main menu window (a lost link, and the way back from a battle).
    std::function<void()> showMainMenu;
    // When the battle scene starts: puts the menus' windows away (destroys the top bar, the player
    // info bar, the chapter page and the level maps; hides the story window).
    std::function<void()> putAwayMenus;
    // When the battle scene has loaded: runs the overlay script prepared for this battle, if any.
    std::function<void()> runOverlay;
    // On surrender: empties the overlay's queue and interrupts its script.
    std::function<void()> interruptOverlay;

    static BattleHooks& instance();
    // Calls a hook when it is set.
    static void call(const std::function<void()>& hook) {
        if (hook) hook();
    }
};

}  // namespace client
