#pragma once
// Everything the story reaches outside its own folder, in one place: the battle client below it, the
// single-player server (only the level packs' library links the rules server and fills those two
// entries), and the windows of the menus above it, shown and hidden by class name from a table the
// menus fill. An entry left unset does nothing (and answers "no result", "idle", "not under way").
// Tests replace entries with doubles, so a story runs without a battle.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/UIManager.h"

namespace server {
class AIEnemy;
class GamePacks;
}  // namespace server

struct StoryServices {
    using Work = std::function<void()>;

    // The battle client.
    std::function<int()> battleResult;                  // 1 won, -1 lost, 0 not decided
    Work clearBattleResult;                             // back to 0 before a story battle
    std::function<bool()> displayQueueClear;            // the battle display has caught up
    std::function<bool()> battleUnderWay;               // the ready notice came, no result yet
    std::function<void(Work hook)> setFightFinishHook;  // run once when the result window is left
    std::function<void(const std::vector<std::string>&)> setFixedDeck;  // card class names, no hero

    // The single-player server.
    std::function<void(const std::shared_ptr<server::AIEnemy>&, const std::shared_ptr<server::GamePacks>&)>
        loadBattle;
    Work connectBattle;

    // Windows above the story ("MainMenu", "Toolbar", "CollectionMainMenu", "DeckEditMenu", ...), by
    // class name, filled by the menus. show(), hide() and destroy() also reach
    // the story's own windows and those below it ("AllChapters", "Dialogue", "UserInfo", ...); an entry
    // here takes their place, and an unknown name does nothing.
    struct MenuWindow {
        Work show, hide, destroy;
    };
    // The table entry of a window class: shown through the window manager, hidden only while it
    // shows, destroyed only while it exists.
    template <class T>
    static MenuWindow windowOf() {
        return {[] { UIManager::Instance().ShowWindow<T>(); },
                [] {
                    auto& ui = UIManager::Instance();
                    if (T* w = ui.FindWindow<T>(); w && w->IsShowing()) ui.HideWindow<T>();
                },
                [] {
                    auto& ui = UIManager::Instance();
                    if (ui.FindWindow<T>()) ui.DestroyWindow<T>();
                }};
    }
    std::map<std::string, MenuWindow> menuWindows;

    int result() const { return battleResult ? battleResult() : 0; }
    bool queueClear() const { return displayQueueClear ? displayQueueClear() : true; }
    bool underWay() const { return battleUnderWay ? battleUnderWay() : false; }
    void show(const std::string& window) const;
    void hide(const std::string& window) const;
    void destroy(const std::string& window) const;
};

// The story's services (main thread and the story's script thread read them; set them before use).
StoryServices& storyServices();
