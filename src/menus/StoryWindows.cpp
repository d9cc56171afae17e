/*
 * Registers two menu windows in the story services' table, each under its class name.
 */
#include "menus/StoryWindows.h"

#include "menus/MainMenu.h"
#include "menus/Toolbar.h"
#include "story/StoryServices.h"

void connectMenusToStory() {
    auto& table = storyServices().menuWindows;
    table["MainMenu"] = StoryServices::windowOf<MainMenu>();
    table["Toolbar"] = StoryServices::windowOf<Toolbar>();
}
