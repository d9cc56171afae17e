#pragma once
// The story's first level played from the main menu as a new player plays it, every press through
// the engine's pointer events: 单人游戏, chapter 1, Level1_1's icon, its description's start; then its
// story, its tutorial battle, the result and the reward windows, answered by the story's player with
// chapter 1's tutorial player in its hook, until the story has gone on to chapter 1's level map. The
// in-process playthrough test and `quorvane_headless story` share it.

#include <functional>
#include <string>

#include "GameDriver.h"
#include "StoryResponder.h"
#include "StorySettled.h"
#include "TutorialPlayer.h"
#include "client/GameEnd.h"
#include "menus/MainMenu.h"
#include "story/AllChapters.h"
#include "story/LevelChooseInC1.h"
#include "story/LevelDescription.h"

namespace apptest {

// From the main menu to the start of Level1_1.
inline bool startTheFirstLevel(GameDriver& d) {
    auto reached = [&d](auto shown, const char* what) {
        return d.until([&] { return shown() && GameDriver::curtainIdle(); }, what);
    };
    if (!d.press<MainMenu>("buttons/m_btnSinglePlay") ||
        !reached([] { return uitest::showing<AllChapters>(); }, "the chapter page") ||
        !d.press<AllChapters>(std::string(AllChapters::kPrefix) + "MainChapter/m_btnChapter1") ||
        !reached([] { return uitest::showing<LevelChooseInC1>(); }, "chapter 1's map"))
        return false;
    d.click(uitest::showing<LevelChooseInC1>()->instance()->find("Level1_1"));
    return reached([] { return uitest::showing<LevelDescription>(); }, "Level1_1's description") &&
           d.press<LevelDescription>("m_btnStartFight");
}

// Plays the started level until, after its result window, the story shows chapter 1's map and has
// settled; `watch` sees every frame. The players' trails are in `trail` for a failure's message.
inline bool playToChapterOnesMap(GameDriver& d, const std::function<void()>& watch, long long guard,
                                 std::string& trail) {
    storytest::StoryResponder player(d.engine());
    storytest::TutorialPlayer tutorial(d.engine());
    player.player = [&] { return tutorial(); };
    bool resultSeen = false;
    const bool done = player.playUntil(
        [&] {
            if (watch) watch();
            resultSeen |= uitest::showing<client::GameEnd>() != nullptr;
            return resultSeen && !uitest::showing<client::GameEnd>() && uitest::showing<LevelChooseInC1>() &&
                   storytest::storySettled() && GameDriver::curtainIdle();
        },
        static_cast<int>(guard));
    trail = player.trail + " | " + tutorial.trail;
    return done;
}

}  // namespace apptest
