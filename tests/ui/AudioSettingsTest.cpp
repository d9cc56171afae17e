// Music choice and fades, sound sources in turn, and the settings window over a test database.

#include <algorithm>

#include "UiFixture.h"
#include "data/GameDatabase.h"
#include "data/TempDataFolder.h"
#include "engine/Controls.h"
#include "engine/Ui.h"
#include "ui/system/GameSetting.h"

namespace uitest {
namespace {

// Steps a running engine and checks what the audio controller and the settings window make of it:
// clips, volumes and the recorded audio calls. Music is asked for by a window-shown event; the
// window's name and the current level choose the piece, and fades advance with fixed steps, so the
// tests count steps exactly. Sounds go straight to PlaySound. The settings tests add a temporary
// database: showing the window turns rows into volumes and a screen size, and hiding it writes the
// controls' values back.
class Audio : public UiTest {
  protected:
    AudioController& ac() { return AudioController::Instance(); }
    engine::AudioSource* music() { return ac().musicSource(); }
    void showWindowNamed(const std::string& name) {
        EventCenter::Instance().EventTrigger(EventCenter::UI_EVENT::OnWindowShow, name);
    }
    // Gives an empty string while no clip is set, so a comparison fails instead of reading through
    // null.
    std::string musicPath() { return music()->clip() ? music()->clip()->path : ""; }
};

TEST_F(Audio, MusicFollowsTheShownWindow) {
    EXPECT_EQ(AudioController::BGMSelect("MainMenu", "Level1_1"), "LinYinMoFa");
    // The story window is the case that needs the level: the same window gives one piece for
    // Level1_2 and another for Level2_1. A window with no piece of its own gives nullopt, not an
    // empty name.
    EXPECT_EQ(AudioController::BGMSelect("StoryDialogue", "Level1_2"), "QingYaoCheng");
    EXPECT_EQ(AudioController::BGMSelect("StoryDialogue", "Level2_1"), "WuHouLvXing");
    EXPECT_EQ(AudioController::BGMSelect("UIInGame", "Level1_1"), "LiGang");
    EXPECT_EQ(AudioController::BGMSelect("ShopUI", "Level1_1"), std::nullopt);

    showWindowNamed("MainMenu");
    eng->runFixedSteps(60);
    EXPECT_EQ(musicPath(), "Music/LinYinMoFa");
    EXPECT_TRUE(music()->isPlaying());
    EXPECT_TRUE(music()->loop);

    // The same piece again changes nothing: no fade.
    showWindowNamed("MainMenu");
    // One step is enough to notice a fade, as its first step would already have taken the volume
    // below 1.
    eng->runFixedSteps(1);
    EXPECT_DOUBLE_EQ(music()->volume(), 1);

    // A new piece: 30 steps down, 30 silent, then it loops at the music volume.
    ac().m_volume = 0.6;
    showWindowNamed("UIInGame");
    eng->runFixedSteps(15);
    // The fade starts from m_volume, not from the source's own volume: 0.6 * 15 / 30 is 0.3, while
    // a start at the 1 seen above would give 0.5 here.
    EXPECT_NEAR(music()->volume(), 0.6 * 15 / 30, 1e-9);
    eng->runFixedSteps(15);
    EXPECT_NEAR(music()->volume(), 0, 1e-9);
    // Steps 31 to 59 stay silent on the old clip; the swap and the jump to full volume both fall
    // on step 60, so one step more or less here breaks the checks.
    eng->runFixedSteps(29);
    EXPECT_EQ(musicPath(), "Music/LinYinMoFa");
    eng->runFixedSteps(1);
    EXPECT_EQ(musicPath(), "Music/LiGang");
    EXPECT_NEAR(music()->volume(), 0.6, 1e-9);
    EXPECT_TRUE(music()->isPlaying());

    // The level announced at its start chooses the story music.
    EventCenter::Instance().EventTrigger(EventCenter::USERINFO_EVENT::StartLevel, std::string("Level2_3"));
    // The event sets the level; the piece itself changes with the window shown after it.
    EXPECT_EQ(ac().currentLevel, "Level2_3");
    showWindowNamed("StoryDialogue");
    eng->runFixedSteps(60);
    EXPECT_EQ(musicPath(), "Music/WuHouLvXing");

    // Stopping fades over 40 steps; a missing key changes nothing.
    ac().StopBGM();
    eng->runFixedSteps(20);
    EXPECT_NEAR(music()->volume(), 0.6 * 20 / 40, 1e-9);
    eng->runFixedSteps(20);
    EXPECT_FALSE(music()->isPlaying());
    ac().RunBGM(std::string("NoSuchPiece"));
    eng->runFixedSteps(60);
    // A stopped source keeps its clip, and 60 steps would have been enough for a full change, so
    // the old path shows that the unknown key started none.
    EXPECT_EQ(musicPath(), "Music/WuHouLvXing");
}

TEST_F(Audio, SoundsTakeTheThreeSourcesInTurn) {
    auto sources = ac().soundSources();
    // Fatal on a mismatch, because the lines below index the three sources.
    ASSERT_EQ(sources.size(), 3u);
    ac().m_soundvolume = 0.5;
    ac().PlaySound("click");
    ac().PlaySound("tips");
    ac().PlaySound("heal");
    ac().PlaySound("click");  // restarts the first source
    EXPECT_EQ(sources[0]->clip()->path, "Sound/click");
    EXPECT_EQ(sources[1]->clip()->path, "Sound/tips");
    EXPECT_EQ(sources[2]->clip()->path, "Sound/heal");
    // Matched as a prefix, so whatever the recorded call holds after the loop flag does not
    // matter. The first and fourth PlaySound calls give the two matches.
    const std::string firstAgain = "play " + std::to_string(sources[0]->id()) + " Sound/click loop=0";
    EXPECT_EQ(std::count_if(audio->calls.begin(), audio->calls.end(),
                            [&](const std::string& c) { return c.rfind(firstAgain, 0) == 0; }),
              2);
    EXPECT_DOUBLE_EQ(sources[0]->volume(), 0.5);
    ac().PlaySound("no_such_sound");
    // Three different names were played, and neither the repeated click nor the unknown name adds
    // an entry. The unknown name does not use up a turn either: the next sound below still goes to
    // the second source.
    EXPECT_EQ(ac().soundlist.size(), 3u);

    // From another thread: played at the next frame.
    std::thread([&] { ac().PlaySound("tips"); }).join();
    EXPECT_EQ(sources[1]->clip()->path, "Sound/tips");
    // The second source has held the tips clip since its first turn, so the clip alone does not
    // show when the sound played. The count is taken after the thread has ended and before the
    // frame, so a longer list afterwards means the frame did the playing.
    const size_t calls = audio->calls.size();
    eng->runFrames(1);
    ASSERT_GT(audio->calls.size(), calls);
    EXPECT_EQ(audio->calls.back().rfind("play " + std::to_string(sources[1]->id()) + " Sound/tips", 0), 0u);
}

class Settings : public Audio {
  protected:
    void SetUp() override {
        Audio::SetUp();
        // Stands for a desktop: the window then shows the screen size row and applies the size. A
        // test that wants a phone changes it before showing the window.
        input().platform = "Linux";
        input().deviceModel = "TestBox";
    }
    GameSetting* settings() { return ui().InitWindow<GameSetting>(); }
    // Reads the database afresh, not the window's fields, so it shows what was really saved;
    // nullopt means there is no row for the key.
    std::optional<std::string> stored(const std::string& key) {
        for (auto& s : GameDatabase::LoadSettingData())
            if (s.Key == key) return s.Value;
        return std::nullopt;
    }
    // Built before SetUp runs and destroyed after TearDown, so the database work of the whole test
    // stays in the temporary folder.
    TempDataFolder data;
};

TEST_F(Settings, ShowingLoadsTheStoredValuesAndHidingStoresTheSliders) {
    GameDatabase::UpdateSettingData("Music", "0.25");
    GameDatabase::UpdateSettingData("Volum", "0.75");
    GameDatabase::UpdateSettingData("Ratio", "1600*900");
    GameDatabase::UpdateSettingData("Chapter_Main", "True");
    auto* s = settings();
    ui().ShowWindow<GameSetting>();
    EXPECT_DOUBLE_EQ(s->m_music, 0.25);
    EXPECT_DOUBLE_EQ(s->m_sliderMusic->value(), 0.25);
    EXPECT_DOUBLE_EQ(s->m_sliderVolume->value(), 0.75);
    // The row holds the size as text, while the drop-down holds an index: 1600*900 is entry 2 and,
    // below, 1920*1080 is entry 3.
    EXPECT_EQ(s->m_dropScreenSize->value(), 2);
    EXPECT_TRUE(s->m_showMainChapter);
    EXPECT_FALSE(s->m_showOtherChapter);
    EXPECT_TRUE(s->m_isPC);
    EXPECT_TRUE(s->m_goScreenSize->activeSelf());
    EXPECT_EQ(input().screenWidth(), 1600);
    EXPECT_EQ(s->m_tfUserInfo->getComponent<engine::Text>()->text, "PC-TestBox");
    // The sliders' handlers applied the volumes.
    EXPECT_DOUBLE_EQ(ac().m_volume, 0.25);
    EXPECT_DOUBLE_EQ(ac().m_soundvolume, 0.75);

    // Moving the music slider changes the music at once; the sound volume serves the next sounds.
    s->m_sliderMusic->setValue(0.5);
    EXPECT_DOUBLE_EQ(music()->volume(), 0.5);
    s->m_sliderVolume->setValue(0.2);
    EXPECT_DOUBLE_EQ(ac().m_soundvolume, 0.2);

    s->m_dropScreenSize->setValue(3);
    s->m_btnBack->press();
    EXPECT_FALSE(s->IsShowing());
    EXPECT_EQ(stored("Music"), "0.5");
    EXPECT_EQ(stored("Volum"), "0.2");
    EXPECT_EQ(stored("Ratio"), "1920*1080");
    EXPECT_EQ(input().screenWidth(), 1920);
    EXPECT_TRUE(logged("set music: 0.5"));
    EXPECT_TRUE(logged("set volum: 0.2"));
    pressEscape();
}

// quorvane --size: the command line's size wins over the stored one for the run, is never stored, and
// gives way once the player picks another size.
TEST_F(Settings, TheCommandLinesSizeWinsForTheRunUntilThePlayerPicksAnother) {
    GameDatabase::UpdateSettingData("Ratio", "1600*900");
    GameSetting::sizeForThisRun() = std::make_pair(1000, 600);
    auto* s = settings();
    // The second opening shows that closing the window does not use up the run's size.
    for (int opening = 0; opening < 2; ++opening) {
        ui().ShowWindow<GameSetting>();
        EXPECT_EQ(input().screenWidth(), 1000);
        EXPECT_EQ(input().screenHeight(), 600);
        s->m_btnBack->press();  // nothing picked: the size stays
        EXPECT_EQ(input().screenWidth(), 1000);
        EXPECT_EQ(stored("Ratio"), "1600*900");
    }
    ui().ShowWindow<GameSetting>();
    // Picking an entry is what ends the override: after this close the size is stored again and
    // the optional is empty.
    s->m_dropScreenSize->setValue(3);
    s->m_btnBack->press();
    EXPECT_EQ(input().screenWidth(), 1920);
    EXPECT_EQ(stored("Ratio"), "1920*1080");
    EXPECT_FALSE(GameSetting::sizeForThisRun());
}

TEST_F(Settings, WithoutRowsTheDefaultsHoldAndTheSlidersKeepTheirValues) {
    GameDatabase::m_playerDataConnection()->prepare("DELETE FROM Setting").run();
    auto* s = settings();
    // Set without notifying, so the slider's handler does not run and the slider alone differs
    // from the default. With no row to load, m_music becomes 1 but the slider stays at 0.4, and
    // hiding stores the slider's 0.4, not the 1.
    s->m_sliderMusic->setValueWithoutNotify(0.4);
    ui().ShowWindow<GameSetting>();
    EXPECT_DOUBLE_EQ(s->m_music, 1);
    EXPECT_DOUBLE_EQ(s->m_sliderMusic->value(), 0.4);
    EXPECT_EQ(input().screenWidth(), 1280);
    EXPECT_EQ(input().screenHeight(), 720);
    ui().HideWindow<GameSetting>();
    EXPECT_EQ(stored("Music"), "0.4");
    EXPECT_EQ(stored("Volum"), "1");

    // On a phone the size row is hidden and nothing resizes.
    input().platform = "Android";
    input().setScreenSize(2400, 1080);
    ui().ShowWindow<GameSetting>();
    EXPECT_FALSE(s->m_goScreenSize->activeSelf());
    EXPECT_EQ(input().screenWidth(), 2400);
    EXPECT_EQ(s->m_tfUserInfo->getComponent<engine::Text>()->text, "Android-TestBox");
}

TEST_F(Settings, ValuesThatDoNotParseFallBackToTheirDefaults) {
    GameDatabase::UpdateSettingData("Music", "loud");
    // This one is a number, but outside the accepted range, and is treated like the unreadable
    // texts: default 1 and a log line naming key and value.
    GameDatabase::UpdateSettingData("Volum", "7");
    GameDatabase::UpdateSettingData("Ratio", "wide");
    GameDatabase::UpdateSettingData("Chapter_Other", "maybe");
    auto* s = settings();
    ui().ShowWindow<GameSetting>();
    EXPECT_TRUE(s->IsShowing());
    EXPECT_DOUBLE_EQ(s->m_music, 1);
    EXPECT_DOUBLE_EQ(s->m_volum, 1);
    EXPECT_FALSE(s->m_showOtherChapter);
    EXPECT_EQ(input().screenWidth(), 1280);
    EXPECT_TRUE(logged("设置Music的值loud无法识别"));
    EXPECT_TRUE(logged("设置Volum的值7无法识别"));
    EXPECT_TRUE(logged("设置Ratio的值wide无法识别"));
    // Hiding writes values that parse.
    ui().HideWindow<GameSetting>();
    EXPECT_EQ(stored("Music"), "1");
    EXPECT_EQ(stored("Volum"), "1");
    // The text is read at float precision, so 0.3 comes back as the double nearest to 0.3f, not as
    // 0.3. The -1 can't be mistaken for a volume if parsing fails.
    EXPECT_EQ(GameSetting::parseVolume("0.3").value_or(-1), static_cast<double>(0.3f));
    EXPECT_EQ(GameSetting::parseRatio("1366*768"), std::make_pair(1366, 768));
    // Only two plain positive numbers with one star between them parse: a missing side, a sign, a
    // space, a zero, a third number or another separator each gives no size.
    for (const char* bad : {"1366*", "*768", "+1366*768", "1366* 768", "0*768", "1366*768*2", "1366x768"})
        EXPECT_FALSE(GameSetting::parseRatio(bad)) << bad;
    EXPECT_EQ(GameSetting::parseBool("false"), false);
}

}  // namespace
}  // namespace uitest
