// A story level played from its data file (the fixture level shadows Level1_1) through the real maps,
// description, story window and overlay, with a battle double in the story's services: the scene, the
// fight's deck, opponent and pack, the overlay's steps, the win lines with the first-clear reward, the
// closing, and a replay.

#include <atomic>
#include <map>
#include <string>
#include <vector>

#include "StoryFixture.h"
#include "core/Singleton.h"
#include "data/GameDatabase.h"
#include "engine/Controls.h"
#include "engine/Ui.h"
#include "menus/common/DeckChooser.h"
#include "menus/common/DeckView.h"
#include "menus/common/GetObject.h"
#include "server/ai/AIEnemy.h"
#include "story/LevelChooseInC1.h"
#include "story/LevelChooseInC2.h"
#include "story/LevelDescription.h"
#include "story/levels/Level1_1.h"
#include "story/levels/Level2_3.h"
#include "story/levels/StoryLevel.h"
#include "story/levels/StoryLevels.h"
#include "ui/TransitionDoor.h"
#include "ui/system/EcoController.h"

namespace storytest {
namespace {

struct Level : StoryTest {
    void SetUp() override {
        StoryTest::SetUp();
        forgetLevelData();
        registerStoryLevels();
        Singleton<EcoController>::Reset();
        EcoController::Instance();
        ui().InitWindow<GetObject>();  // collects the gains from here on, as from start-up
        EventCenter::Instance().AddEventListener<int>(EventCenter::USERINFO_EVENT::ExpChange,
                                                      [this](int change) { exp += change; });
        readyOverlay();
        story = ui().GetWindow<StoryDialogue>();
    }
    void TearDown() override {
        Singleton<EcoController>::Reset();
        StoryTest::TearDown();
        forgetLevelData();
    }
    // Taps the story window once its line reads `line` and the curtain has opened.
    void tapLine(const std::string& line) {
        ASSERT_TRUE(pumpUntil([&] { return story->m_textDialogue->text == line && !door()->IsShowing(); }))
            << "waiting for " << line << ", showing " << story->m_textDialogue->text;
        clickNode(story->m_btnDialogue->node());
    }
    void tapOverlay(const std::string& line) {
        ASSERT_TRUE(pumpUntil([&] { return overlay()->line() == line; }, 20000)) << line;
        clickNode(overlay()->m_btnTalk->node());
    }
    // The map's icon tapped, the description's start pressed.
    void startFromMap() {
        ui().ShowWindow<LevelChooseInC1>();
        eng->runFrames(1);
        engine::Node* icon = ui().FindWindow<LevelChooseInC1>()->instance()->find("Level1_1");
        clickNode(icon);
        auto* d = ui().FindWindow<LevelDescription>();
        ASSERT_TRUE(d && d->IsShowing());
        clickNode(d->m_btnStartFight->node());
    }
    // What the battle client does at a battle start: the maps go, the windows hide, the overlay runs.
    void battleStarts() {
        ASSERT_TRUE(pumpUntil([&] { return battle.connects.load() > fights; }));
        ++fights;
        ui().DestroyWindow<LevelChooseInC1>();
        ui().HideAll();
        ASSERT_TRUE(overlay()->RunScript());
    }
    void receive(const std::string& text) {
        EventCenter::Instance().EventTrigger(EventCenter::GAME_EVENT::RecieveMessage, Message(text));
        eng->runFixedSteps(25);
    }
    void windowEvent(int id) {
        eng->runFixedSteps(25);  // the wait is armed
        EventCenter::Instance().EventTrigger<std::string>(id, std::string("InformationCard"));
        eng->runFixedSteps(25);
    }
    // The overlay through its waits to the game's end.
    void playTutorial() {
        tapOverlay("迅会替我们挡住敌人。");
        tapOverlay("【拖动卡牌】放到战斗区右上角的格子。");
        eng->runFixedSteps(25);  // the wait is armed
        receive("Attach|x:1,y:1,uuid:120,show:False,isP1:True");
        tapOverlay("【单击】角色卡，看看详情。");
        windowEvent(EventCenter::UI_EVENT::OnWindowShow);
        tapOverlay("点击【返回】关闭详情页面。");
        windowEvent(EventCenter::UI_EVENT::OnWindowHide);
        tapOverlay("【点击“准备好了”按钮】迎接敌人吧！");
        eng->runFixedSteps(60);
        receive("Controller|type:roundEnd,value:win");
        eng->runFixedSteps(25);
    }
    // The player taps through the reward window (it lies above the result window).
    int dismissRewards() {
        auto* w = ui().FindWindow<GetObject>();
        int taps = 0;
        while (w->IsShowing() && taps < 10) {
            eng->runFixedSteps(40);
            clickNode(w->instance()->find("m_btnContinue"));
            ++taps;
        }
        eng->runFixedSteps(40);
        return w->IsShowing() ? -1 : taps;
    }
    int coins() { return GameDatabase::LoadEco("coin"); }
    int copiesOf(int card) {
        for (const auto& c : GameDatabase::LoadCards())
            if (c.cardID == card) return c.amount;
        return 0;
    }
    StoryDialogue* story = nullptr;
    int fights = 0;
    std::atomic<int> exp{0};  // the experience gained
};

TEST_F(Level, AWonLevelPaysItsFirstClearOnceAndReturnsToItsMap) {
    const int coinsBefore = coins();
    const int yue = copiesOf(50);
    std::vector<std::string> finished;
    EventCenter::Instance().AddEventListener<std::string>(EventCenter::USERINFO_EVENT::FinishLevel,
                                                          [&](std::string l) { finished.push_back(l); });
    startFromMap();
    tapLine("[耀] 城里明天要铸造一千枚星币。");
    tapLine("[月] 那就去拿。");
    ASSERT_TRUE(pumpUntil([&] { return battle.connects.load() == 1; }));
    EXPECT_EQ(battle.deck, (std::vector<std::string>{"The_Yue", "The_Light"}));
    // "leave" took the right one off
    EXPECT_TRUE(pumpUntil([&] { return story->m_imgCharacter2->node()->localScale().x == 0; }, 100));
    {
        std::lock_guard<std::mutex> lk(battle.m);
        auto* pack = dynamic_cast<Level1_1::Pack1_1*>(static_cast<server::GamePacks*>(battle.pack.get()));
        ASSERT_NE(pack, nullptr);
        EXPECT_EQ(pack->level().group, 4);
        EXPECT_EQ(static_cast<server::AIEnemy*>(battle.opponent.get())->getLife(), 2);
    }
    battleStarts();
    playTutorial();
    battle.result = 1;
    eng->runFixedSteps(60);
    EXPECT_FALSE(GameDatabase::checkLevelUnlocked(2));  // the win lines wait for their tap
    tapOverlay("赢了。");
    ASSERT_TRUE(pumpUntil([&] { return GameDatabase::checkLevelUnlocked(2); }, 20000));
    EXPECT_EQ(coins(), coinsBefore + 100);
    EXPECT_EQ(exp.load(), 100);
    EXPECT_EQ(copiesOf(50), yue + 1);
    EXPECT_EQ(finished, std::vector<std::string>{"Level1_1"});
    EXPECT_TRUE(ui().FindWindow<GetObject>()->IsShowing());
    EXPECT_EQ(ui().FindWindow<GetObject>()->number(), 3);  // coins, the card, the hero's skill
    EXPECT_FALSE(overlay()->playing());
    ASSERT_NE(dismissRewards(), -1);

    battle.leaveResult(1);
    tapLine("[月] 到手了。");
    tapLine("两人离开了。");
    ASSERT_TRUE(sceneEnded());
    EXPECT_TRUE(ui().FindWindow<LevelChooseInC1>()->IsShowing());  // the closing, above the main menu
    EXPECT_EQ(battle.shown["MainMenu"], 1);
    EXPECT_FALSE(story->IsShowing());

    // A replay: the same in-battle script object, and only the replay's experience.
    startFromMap();
    tapLine("[耀] 城里明天要铸造一千枚星币。");
    tapLine("[月] 那就去拿。");
    battleStarts();
    playTutorial();
    battle.result = 1;
    tapOverlay("赢了。");
    eng->runFixedSteps(60);
    EXPECT_EQ(coins(), coinsBefore + 100);
    EXPECT_EQ(exp.load(), 120);
    EXPECT_EQ(copiesOf(50), yue + 1);
    EXPECT_EQ(finished.size(), 1u);
    battle.leaveResult(1);
    tapLine("[月] 到手了。");
    tapLine("两人离开了。");
    ASSERT_TRUE(sceneEnded());
}

TEST_F(Level, ALostLevelShowsItsLoseLinesPaysNothingAndEndsAtTheMainMenu) {
    const int coinsBefore = coins();
    startFromMap();
    tapLine("[耀] 城里明天要铸造一千枚星币。");
    tapLine("[月] 那就去拿。");
    battleStarts();
    tapOverlay("迅会替我们挡住敌人。");
    eng->runFixedSteps(30);
    battle.result = -1;  // lost while the tutorial still talks: the waits give way to the game's end
    tapOverlay("输了。");
    eng->runFixedSteps(30);
    EXPECT_FALSE(overlay()->playing());
    battle.leaveResult(-1);
    ASSERT_TRUE(sceneEnded());
    EXPECT_EQ(coins(), coinsBefore);
    EXPECT_FALSE(GameDatabase::checkLevelUnlocked(2));
    EXPECT_EQ(battle.shown["MainMenu"], 1);
    EXPECT_EQ(ui().FindWindow<LevelChooseInC1>(), nullptr);  // no closing after a loss
}

// The first-clear rewards of chapter 2 and Level 3-1 on a fresh database, each level's reward step
// run twice: the first pays the table's cards, hero, unlocks, 100 coins and 100 experience and shows
// the reward window; the replay pays nothing.
TEST_F(Level, ChapterTwoAndLevel3_1PayTheirFirstClearOnce) {
    struct Row {
        const char* level;
        const char* unlocks;  // the level (or chapter) the first clear opens
        std::vector<int> cards;
        int hero;
    };
    const Row rows[] = {
        {"Level2_1", "Level2_2", {43, 22, 22}, 43}, {"Level2_2", "Level2_3", {30}, 0},
        {"Level2_3", "Level2_4", {51, 54}, 0},      {"Level2_4", "Level2_5", {24, 29}, 0},
        {"Level2_5", "Level2_6", {26, 24}, 0},      {"Level2_6", "Level2_7", {29}, 0},
        {"Level2_7", "Level2_8", {45}, 45},         {"Level2_8", "Level3_1", {5}, 0},
        {"Level3_1", "Chapter3", {16, 17}, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.level);
        auto d = loadLevelData(r.level);
        const bool chapter = std::string(r.unlocks).rfind("Chapter", 0) == 0;
        auto opened = [&] {
            return chapter ? GameDatabase::checkChapterUnlocked(GameDatabase::LoadChapter(r.unlocks)->ID)
                           : GameDatabase::checkLevelUnlocked(GameDatabase::LoadLevel(r.unlocks).LevelID);
        };
        ASSERT_FALSE(opened());
        std::map<int, int> before;
        for (int id : r.cards) before[id] = copiesOf(id);
        const int coinsBefore = coins(), expBefore = exp.load();
        if (r.hero) {
            ASSERT_FALSE(GameDatabase::checkUserUnlocked(r.hero));
        }
        StoryLevel::payReward(*d);
        EXPECT_TRUE(opened());
        std::map<int, int> gained;
        for (int id : r.cards) gained[id] = copiesOf(id) - before[id];
        std::map<int, int> expected;
        for (int id : r.cards) ++expected[id];
        EXPECT_EQ(gained, expected);
        if (r.hero) {
            EXPECT_TRUE(GameDatabase::checkUserUnlocked(r.hero));
        }
        EXPECT_EQ(coins(), coinsBefore + 100);
        EXPECT_EQ(exp.load(), expBefore + 100);
        EXPECT_TRUE(ui().FindWindow<GetObject>()->IsShowing());
        EXPECT_GT(dismissRewards(), 0);

        StoryLevel::payReward(*d);  // a replay
        for (int id : r.cards) EXPECT_EQ(copiesOf(id) - before[id], expected[id]) << id;
        EXPECT_EQ(coins(), coinsBefore + 100);
        EXPECT_EQ(exp.load(), expBefore + 100);
        EXPECT_FALSE(ui().FindWindow<GetObject>()->IsShowing());
    }
}

TEST_F(Level, AChapter2LevelShowsItsOpponentsDeckAndWaitsForTheDeckChooser) {
    GameDatabase::UnlockChpater("Chapter2");
    GameDatabase::UnlockLevel("Level2_3");
    ui().ShowWindow<LevelChooseInC2>();
    eng->runFrames(1);
    clickNode(ui().FindWindow<LevelChooseInC2>()->instance()->find("Level2_3"));
    auto* d = ui().FindWindow<LevelDescription>();
    ASSERT_TRUE(d && d->IsShowing());
    EXPECT_EQ(d->m_textOpponentHealth->text, "20");
    EXPECT_EQ(spritePath(d->m_imgOpponentMinor), "Image/Characters/II_DiaoLingFaShi");
    clickNode(d->m_btnSeeDetail->node());
    auto* view = ui().FindWindow<DeckView>();
    ASSERT_TRUE(view && view->IsShowing());
    EXPECT_EQ(view->m_goItemList->childCount(), 9u);  // one tile per card of the opponent's record
    ui().HideWindow<DeckView>();
    clickNode(d->m_btnStartFight->node());
    EXPECT_TRUE(ui().FindWindow<DeckChooser>()->IsShowing());
    eng->runFrames(30);
    EXPECT_FALSE(story->playing.load());
    EXPECT_TRUE(story->hasPendingScript());
    // The chooser's confirmation hides it and runs the scene (DeckChooser::runPreparedStory), with the
    // deck it gave the battle client.
    ui().HideWindow<DeckChooser>();
    ASSERT_TRUE(story->RunScript());
    // The scene's first line, then skip: the rest of the lines pass and the battle starts.
    ASSERT_TRUE(pumpUntil(
        [&] {
            return story->m_textDialogue->text == "[月] 迅，烈焰城以前也是这样吗？" && !door()->IsShowing();
        },
        100000));
    clickNode(story->m_btnSkip->node());
    ASSERT_TRUE(pumpUntil([&] { return battle.connects.load() == 1; }));
    EXPECT_TRUE(battle.deck.empty());
    battle.leaveResult(-1);
    ASSERT_TRUE(sceneEnded());
}

}  // namespace
}  // namespace storytest
