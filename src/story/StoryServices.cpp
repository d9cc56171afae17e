/*
 * Shows, hides or destroys a window known only by its class name. The three public methods each
 * pass a pointer to the matching MenuWindow member to one shared lookup, which searches the table
 * filled from outside first and the fixed table of this file second, then runs the action it
 * finds.
 */
#include "story/StoryServices.h"

#include "menus/common/GetObject.h"
#include "story/AllChapters.h"
#include "story/Dialogue.h"
#include "story/LevelChooseInC1.h"
#include "story/LevelChooseInC2.h"
#include "story/LevelDescription.h"
#include "story/StoryDialogue.h"
#include "story/TravelChapterUI.h"
#include "ui/BackGround.h"
#include "ui/UIManager.h"
#include "ui/system/UserInfo.h"

// Built on the first call; C++ runs that construction once even if the main and script threads
// arrive together.
StoryServices& storyServices() {
    static StoryServices s;
    return s;
}

namespace {

// The windows the story itself can reach by type: its own and those below it.
const std::map<std::string, StoryServices::MenuWindow>& ownWindows() {
    static const std::map<std::string, StoryServices::MenuWindow> w = {
        {"AllChapters", StoryServices::windowOf<AllChapters>()},
        {"BackGround", StoryServices::windowOf<BackGround>()},
        {"Dialogue", StoryServices::windowOf<Dialogue>()},
        {"GetObject", StoryServices::windowOf<GetObject>()},
        {"LevelChooseInC1", StoryServices::windowOf<LevelChooseInC1>()},
        {"LevelChooseInC2", StoryServices::windowOf<LevelChooseInC2>()},
        {"LevelDescription", StoryServices::windowOf<LevelDescription>()},
        {"StoryDialogue", StoryServices::windowOf<StoryDialogue>()},
        {"TravelChapterUI", StoryServices::windowOf<TravelChapterUI>()},
        {"UserInfo", StoryServices::windowOf<UserInfo>()},
    };
    return w;
}

void call(const StoryServices& s, const std::string& window,
          StoryServices::Work StoryServices::MenuWindow::*op) {
    auto it = s.menuWindows.find(window);
    if (it == s.menuWindows.end()) {
        it = ownWindows().find(window);
        if (it == ownWindows().end()) return;
    }
    // A found entry is final: if "Dialogue" stands in menuWindows with only show set, hiding it
    // does nothing and does not fall back to this file's own entry.
    if (it->second.*op) (it->second.*op)();
}

}  // namespace

void StoryServices::show(const std::string& window) const {
    call(*this, window, &MenuWindow::show);
}
void StoryServices::hide(const std::string& window) const {
    call(*this, window, &MenuWindow::hide);
}
void StoryServices::destroy(const std::string& window) const {
    call(*this, window, &MenuWindow::destroy);
}
