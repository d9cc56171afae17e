// The travel window as a player meets it, drawn under SDL's offscreen driver: the climb's eight tiles,
// one open, under the notice that the mode is in development.

#include "ScreenshotFixture.h"
#include "StoryFixture.h"
#include "data/GameDatabase.h"
#include "story/TravelChapterUI.h"
#include "story/levels/StoryLevels.h"

namespace storytest {
namespace {

using TravelShots = uitest::ScreenshotTest<StoryTest>;

TEST_F(TravelShots, TheTravelWindowUnderItsNotice) {
    registerStoryLevels();
    storyServices().menuWindows.erase("TravelChapterUI");
    GameDatabase::SetBasicInformation("TravelSeed", "424242");
    ui().ShowWindow<TravelChapterUI>();
    ui().FindWindow<TravelChapterUI>()->SetProgress(2);
    take("story_travel");
    EXPECT_GT(count({-300, -60, 600, 120}, white), 300);  // the notice's line
    EXPECT_GT(count({-880, -150, 1760, 300}, [](SDL_Color c) { return c.r + c.g + c.b > 300; }),
              3000);  // tiles
}

}  // namespace
}  // namespace storytest
