#pragma once
// The story's connection to the battle display (start-up, once): the story's services read the battle
// client's result, display queue and "under way" state, leave the fight-finish hook and hand over a
// fixed deck; the deck chooser's confirmation runs the prepared scene (chapter 2 and later); the battle
// display's hooks put the story's windows away when the battle scene starts, run the overlay script
// prepared for the battle and interrupt it on a surrender.
void connectStoryToBattle();
