#pragma once
// The menus' windows that the story shows and hides by class name (it lies below the menus):
// "MainMenu" and "Toolbar". Start-up calls this once.
void connectMenusToStory();
