/*
 * Fills the story's window table and the battle display's showMainMenu hook with the concrete menu
 * windows, so that both reach them by name or callback. Running it again assigns the same entries
 * anew.
 */
#include "menus/MenuWindows.h"

#include "client/BattleHooks.h"
#include "menus/CollectionMainMenu.h"
#include "menus/DeckEditMenu.h"
#include "menus/MainMenu.h"
#include "menus/Toolbar.h"
#include "story/StoryServices.h"
#include "ui/UIManager.h"

void connectMenuWindows() {
    auto& table = storyServices().menuWindows;
    table["MainMenu"] = StoryServices::windowOf<MainMenu>();
    table["Toolbar"] = StoryServices::windowOf<Toolbar>();
    table["CollectionMainMenu"] = StoryServices::windowOf<CollectionMainMenu>();
    table["DeckEditMenu"] = StoryServices::windowOf<DeckEditMenu>();
    client::BattleHooks::instance().showMainMenu = [] { UIManager::Instance().ShowWindow<MainMenu>(); };
}
