// The fixture level played from its map to its map again, as a player would, through the event
// system: the icon, the description, the scene's lines, a whole battle against the single-player
// server on a free port (the overlay's tutorial, the ready button), the win lines and the first-clear
// reward, the result window, the scene's end. A replay pays only the replay's experience.

#include <gtest/gtest.h>

#include <memory>

#include "StoryEndToEndFixture.h"

namespace storytest {
namespace {

TEST_F(StoryEndToEnd, TheFixtureLevelFromItsMapThroughABattleToItsMapAndAReplay) {
    const int coinsBefore = coins(), yue = copiesOf(50);
    ASSERT_FALSE(GameDatabase::checkLevelUnlocked(2));
    start();
    playToTheMap();
    EXPECT_EQ(server->matchesStarted(), 1u);
    EXPECT_EQ(client::ClientController::isWin.load(), 1);
    EXPECT_TRUE(GameDatabase::checkLevelUnlocked(2));  // the Unlock row of Level1_2
    EXPECT_EQ(copiesOf(50), yue + 1);                  // an OwnMinors row
    EXPECT_EQ(coins(), coinsBefore + 100);             // the Economy row
    EXPECT_NE(trail.find('r'), std::string::npos);     // the ready button was pressed
    EXPECT_NE(trail.find('g'), std::string::npos);     // the reward window was tapped through
    EXPECT_EQ(mainMenus, 1);
    EXPECT_EQ(eng->sceneName(), "MainMenu");

    start();
    playToTheMap();
    EXPECT_EQ(server->matchesStarted(), 2u);
    EXPECT_EQ(coins(), coinsBefore + 100);  // a replay pays nothing
    EXPECT_EQ(copiesOf(50), yue + 1);
    EXPECT_EQ(trail.find('g'), std::string::npos);
}

}  // namespace
}  // namespace storytest
