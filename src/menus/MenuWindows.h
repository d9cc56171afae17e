#pragma once
// The menus' windows as the subsystems below them reach them (start-up, once): "MainMenu", "Toolbar",
// "CollectionMainMenu" and "DeckEditMenu" in the story's window table, and the battle display's way
// back to the main menu.
void connectMenuWindows();
