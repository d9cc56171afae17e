// The front door meets the story: the welcome talk on the overlay at the first entry of an
// installation, and the single-player button's way to the chapter page and back.

#include <string>

#include "MenusFixture.h"
#include "core/Singleton.h"
#include "data/GameDatabase.h"
#include "data/TempDataFolder.h"
#include "engine/Controls.h"
#include "menus/LoginUI.h"
#include "menus/MainMenu.h"
#include "menus/MenuWindows.h"
#include "menus/Toolbar.h"
#include "story/AllChapters.h"
#include "story/Dialogue.h"
#include "story/DialogueQueue.h"
#include "story/StoryServices.h"
#include "ui/TransitionDoor.h"
#include "ui/system/EcoController.h"

namespace menustest {
namespace {

class FrontDoor : public MenusTest {
  protected:
    void SetUp() override {
        MenusTest::SetUp();
        data = std::make_unique<TempDataFolder>();
        Singleton<EcoController>::Reset();
        Singleton<DialogueQueue>::Reset();
        connectMenuWindows();
    }
    void TearDown() override {
        storyServices() = StoryServices{};
        Singleton<DialogueQueue>::Reset();
        Singleton<EcoController>::Reset();
        MenusTest::TearDown();
        data.reset();
    }
    bool curtainDone() {
        return pumpUntil([&] { return !ui().GetWindow<TransitionDoor>()->busy(); });
    }
    template <class T>
    bool showing() {
        T* w = ui().FindWindow<T>();
        return w && w->IsShowing();
    }
    std::unique_ptr<TempDataFolder> data;
};

TEST_F(FrontDoor, TheWelcomeTalkPlaysOnTheFirstEntryOnly) {
    Dialogue* talk = ui().GetWindow<Dialogue>();
    eng->runFixedSteps(42);  // its own set-up steps
    ui().ShowWindow<LoginUI>(2);
    LoginUI::IntoGame();
    ASSERT_TRUE(curtainDone());
    EXPECT_TRUE(showing<MainMenu>());
    for (const char* line : LoginUI::kWelcomeLines) {
        ASSERT_TRUE(pumpUntil([&] { return talk->line() == line; }, 2000)) << line;
        click(talk->m_btnTalk->node()->worldRect().center());
    }
    ASSERT_TRUE(pumpUntil([&] { return !talk->playing(); }, 2000));
    EXPECT_FALSE(talk->m_btnBlocker->node()->activeSelf());

    // A later entry (after a log-out) goes straight to the main menu.
    ui().ShowWindow<LoginUI>();
    LoginUI::IntoGame();
    ASSERT_TRUE(curtainDone());
    EXPECT_FALSE(talk->playing());
}

TEST_F(FrontDoor, ABusyOverlayDelaysTheWelcomeTalkUntilItIsFree) {
    Dialogue* talk = ui().GetWindow<Dialogue>();  // still busy with its set-up steps
    ui().ShowWindow<LoginUI>(2);
    LoginUI::IntoGame();
    ASSERT_TRUE(curtainDone());
    ASSERT_TRUE(pumpUntil([&] { return talk->line() == LoginUI::kWelcomeLines[0]; }, 2000));
    EXPECT_FALSE(GameDatabase::isFirstLogin());  // used up by the talk that played
}

TEST_F(FrontDoor, SinglePlayOpensTheChapterPageAndItsBackButtonReturns) {
    ui().ShowWindow<MainMenu>();
    ASSERT_TRUE(showing<Toolbar>());
    click(ui().FindWindow<MainMenu>()->m_btnSinglePlay->node()->worldRect().center());
    ASSERT_TRUE(curtainDone());
    EXPECT_FALSE(showing<MainMenu>());
    EXPECT_FALSE(showing<Toolbar>());
    ASSERT_TRUE(showing<AllChapters>());
    click(ui().FindWindow<AllChapters>()->m_btnBack->node()->worldRect().center());
    ASSERT_TRUE(curtainDone());
    EXPECT_FALSE(showing<AllChapters>());
    EXPECT_TRUE(showing<MainMenu>());
    EXPECT_TRUE(showing<Toolbar>());
}

}  // namespace
}  // namespace menustest
