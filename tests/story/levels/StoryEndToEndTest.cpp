// The fixture level played from its map to its map again, as a player would, through the event
// system: the icon, the description, the scene's lines, a whole battle against the single-player
// server on a free port (the overlay's tutorial: a shop card dragged onto (1, 1), its details opened
// and closed, the ready button), the win lines and the first-clear reward, the result window, the
// scene's end. A replay pays only the replay's experience. Levels 2-1 and 2-2 from the chapter-2 map
// through the deck chooser, with their shipped files and packs: 2-1 won with its escort alive, 2-2
// won in round 1; each pays its first clear.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "StoryEndToEndFixture.h"

namespace storytest {
namespace {

TEST_F(StoryEndToEnd, TheFixtureLevelFromItsMapThroughABattleToItsMapAndAReplay) {
    const int coinsBefore = coins(), yue = copiesOf(50);
    ASSERT_FALSE(GameDatabase::checkLevelUnlocked(2));
    start();
    StoryResponder first(*eng);
    ASSERT_NO_FATAL_FAILURE(playToTheMap(first));
    const std::string& trail = first.trail;
    EXPECT_EQ(client::ClientController::isWin.load(), 1);
    EXPECT_TRUE(GameDatabase::checkLevelUnlocked(2));  // the Unlock row of Level1_2
    EXPECT_EQ(copiesOf(50), yue + 1);                  // an OwnMinors row
    EXPECT_EQ(coins(), coinsBefore + 100);             // the Economy row
    // The tutorial's waits met in order: a shop card dragged onto (1, 1), its details opened and
    // closed, the ready button; then the reward window tapped through.
    EXPECT_TRUE(inOrder(trail, "dicrg")) << trail;
    EXPECT_EQ(mainMenus, 1);
    EXPECT_EQ(eng->sceneName(), "MainMenu");

    start();
    StoryResponder replay(*eng);
    ASSERT_NO_FATAL_FAILURE(playToTheMap(replay));
    EXPECT_EQ(coins(), coinsBefore + 100);  // a replay pays nothing
    EXPECT_EQ(copiesOf(50), yue + 1);
    EXPECT_EQ(replay.trail.find('g'), std::string::npos);
}

// Level 2-1 through the deck chooser: won with the starter deck, as a player who buys what it affords
// before each ready would, the escorted card alive on its cell at the result; its first clear paid.
TEST_F(StoryEndToEnd, Level2_1IsWonThroughTheDeckChooserWithTheEscortAlive) {
    openChapterTwo("Level2_1", 7);
    const int coinsBefore = coins(), xun = copiesOf(43), fireWands = copiesOf(22);
    int escortAtResult = -1;  // 1: the escorted card stood on (2, 1) when the result showed
    start<LevelChooseInC2>("Level2_1");
    StoryResponder player(*eng);
    player.buysOffers = true;
    ASSERT_NO_FATAL_FAILURE(playToTheMap<LevelChooseInC2>(player, [&] {
        auto* result = ui().FindWindow<client::GameEnd>();
        if (escortAtResult < 0 && result && result->IsShowing()) {
            const client::Minor* c = client::ChessBoard::inst()->getGrid(2, 1, true)->minor;
            escortAtResult = c && c->A_cardID() == 43 && !c->destroyed();
        }
    }));
    EXPECT_TRUE(inOrder(player.trail, "ksdrgx")) << player.trail;  // the deck chooser, then the battle
    EXPECT_EQ(client::ClientController::isWin.load(), 1) << player.trail;
    EXPECT_EQ(escortAtResult, 1);
    EXPECT_TRUE(unlocked("Level2_2"));
    EXPECT_EQ(copiesOf(43), xun + 1);
    EXPECT_EQ(copiesOf(22), fireWands + 2);
    EXPECT_EQ(coins(), coinsBefore + 100);
    EXPECT_EQ(engineErrors(), 0) << logText();
}

// Level 2-2 won in round 1 (the opponent has one life), as a player who knows the trick: The_Yue as
// hero, its power used once (the storm has no power for the fight) and a card bought. The overlay,
// waiting behind round 1's end when the game ends, drops its round-2 lines and gives way to the win
// lines and the reward.
TEST_F(StoryEndToEnd, Level2_2WonInRoundOnePaysItsReward) {
    openChapterTwo("Level2_2", 1);
    const int coinsBefore = coins(), yanBao = copiesOf(30);
    std::set<std::string> lines;  // what the overlay said
    start<LevelChooseInC2>("Level2_2");
    StoryResponder player(*eng);
    player.buysOffers = true;
    player.deckSlot = 1;
    player.heroPowerClicks = 1;
    ASSERT_NO_FATAL_FAILURE(playToTheMap<LevelChooseInC2>(player, [&] {
        if (auto* overlay = ui().FindWindow<Dialogue>()) lines.insert(overlay->line());
    }));
    EXPECT_EQ(client::ClientController::isWin.load(), 1) << player.trail;
    EXPECT_EQ(std::count(player.trail.begin(), player.trail.end(), 'r'), 1) << player.trail;  // one fight
    EXPECT_TRUE(inOrder(player.trail, "kspdrbbgx")) << player.trail;
    EXPECT_TRUE(lines.count("哼哼，没有什么是我们解决不了的！"));  // the win lines
    EXPECT_FALSE(lines.count("下回合对方就可以召唤能量体了。"));   // not the lines after round 1
    EXPECT_TRUE(unlocked("Level2_3"));
    EXPECT_EQ(copiesOf(30), yanBao + 1);
    EXPECT_EQ(coins(), coinsBefore + 100);
    EXPECT_EQ(engineErrors(), 0) << logText();
}

}  // namespace
}  // namespace storytest
