// The developer console over a temporary copy of the shipped databases, and the error window.

#include <algorithm>

#include "UiFixture.h"
#include "data/GameDatabase.h"
#include "data/TempDataFolder.h"
#include "engine/Controls.h"
#include "engine/Ui.h"
#include "ui/Error.h"
#include "ui/system/ConsoleServices.h"
#include "ui/system/TstConsole.h"

namespace uitest {
namespace {

// Feeds lines to the developer console and reads back its shown text, the database and the calls
// to its services; then checks the window that shows logged errors. A typed line goes to
// InputCommand, which splits it at each $, runs the parts in order and answers through the
// console's log. Coins and the reward window are reached through callbacks in ConsoleServices,
// which a test fills in as it needs. Those services outlive a test, so the fixture empties them on
// both sides of it. Errors take another way: the engine log queues them and each frame shows one.
class Console : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        ConsoleServices::instance() = {};
        console = ui().InitWindow<TstConsole>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // window without checking it again.
        ASSERT_NE(console, nullptr);
        ASSERT_NE(console->instance(), nullptr);
    }
    void TearDown() override {
        // The tests' callbacks capture their local variables by reference; those are gone by now,
        // so the callbacks must go too before the rest is torn down.
        ConsoleServices::instance() = {};
        UiTest::TearDown();
    }
    // The shown lines that came after `from` pieces, without their time stamps.
    std::vector<std::string> messages() {
        // Splits the whole text at line ends and cuts each line after its first "] " if it starts
        // with a bracket. So "[t] [Command] #coin" gives "[Command] #coin": only the first bracket
        // goes. A line without a stamp stays whole unless it starts with a bracket itself. The
        // line end that closes the text adds no empty last entry, as the loop stops once start
        // reaches the size.
        std::vector<std::string> out;
        size_t start = 0;
        const std::string& logs = console->logs;
        while (start < logs.size()) {
            size_t end = logs.find('\n', start);
            std::string l = logs.substr(start, end - start);
            if (auto close = l.find("] "); l.rfind("[", 0) == 0 && close != std::string::npos)
                l = l.substr(close + 2);
            out.push_back(l);
            // Needed for a last line without a line end: npos + 1 wraps to 0, and the loop would
            // start over without end.
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return out;
    }
    // Compares whole lines, not parts of them, and ignores their order. Text followed by a stack
    // trace has to be searched for in logs instead.
    bool said(const std::string& m) {
        auto ms = messages();
        return std::find(ms.begin(), ms.end(), m) != ms.end();
    }
    // Empties the text only; the console's own count of pieces in line stays as it was.
    void clearConsole() { console->logs.clear(); }
    int ownedCopies(int id) {
        for (auto& o : GameDatabase::LoadCards())
            if (o.cardID == id) return o.amount;
        // A card with no row counts as zero copies, so before and after can be compared even for a
        // card not yet owned.
        return 0;
    }

    TempDataFolder data;
    TstConsole* console = nullptr;
};

TEST_F(Console, CommandTable) {
    struct Case {
        std::string line;
        bool result;
        std::vector<std::string> said;
    };
    // Of the one-word lines only the exact "help" works; "Help" is asked for a parameter, and
    // "help me" is an unknown command. For coins, 99999999999 does not fit an int and 100000001 is
    // one above the limit. The second space in "card  The_Yue" is not skipped, so no card matches.
    // In "$help" the empty part before the $ gets its own answer before the help is printed.
    const Case cases[] = {
        {"help",
         false,
         {"====指令帮助====", "coin <amount>            获得若干金币",
          "card <cardName>          获得指定卡牌，如The_Yue",
          "user <cardName>          获得指定核心技能，如The_Yue",
          "level <levelName>        解锁指定关卡，如Level1_2",
          "chapter <chapterName>    解锁指定章节，如Chapter1", "treat gain               获得全套卡牌。"}},
        {"help me", false, {"未知的命令。"}},
        {"coin", false, {"请输入参数。"}},
        {"Help", false, {"请输入参数。"}},
        {"coin abc", false, {"数据不合法。"}},
        {"coin 12x", false, {"数据不合法。"}},
        {"coin 99999999999", false, {"数据不合法。"}},
        {"coin 100000001", false, {"数据不合法。"}},
        {"card  The_Yue", false, {"该卡牌不存在。"}},
        {"card NoSuchCard", false, {"该卡牌不存在。"}},
        {"user I_ShiXiMuShi_x", false, {"该技能不存在。"}},
        {"fly away", false, {"未知的命令。"}},
        {"level Level1_2", true, {"已解锁对应内容。"}},
        {"chapter Chapter2", true, {"已解锁对应内容。"}},
        {"treat gain", true, {"领取整套卡牌成功。"}},
        {"$help", false, {"请输入参数。", "====指令帮助===="}},
    };
    for (const auto& c : cases) {
        clearConsole();
        EXPECT_EQ(console->InputCommand(c.line), c.result) << c.line;
        auto ms = messages();
        // Guards the indexing below. Only the first lines are compared, so a command may say more
        // than its row lists.
        ASSERT_GE(ms.size(), c.said.size()) << c.line;
        for (size_t i = 0; i < c.said.size(); ++i) EXPECT_EQ(ms[i], c.said[i]) << c.line;
    }
}

TEST_F(Console, GrantsReachTheDatabaseAndTheRewardWindow) {
    int rewards = 0;
    std::vector<int> coins;
    ConsoleServices::instance().showRewards = [&] { ++rewards; };
    ConsoleServices::instance().changeCoin = [&](int n) {
        coins.push_back(n);
        return true;
    };
    auto yue = GameDatabase::LoadMinor("The_Yue");
    ASSERT_TRUE(yue);
    // Taken before the command, since the shipped data may already hold copies; only the
    // difference of one is checked.
    const int before = ownedCopies(yue->ChessID());

    // Both commands of one line run, in order.
    EXPECT_TRUE(console->InputCommand("coin 100$card The_Yue"));
    EXPECT_EQ(coins, std::vector<int>{100});
    EXPECT_EQ(ownedCopies(yue->ChessID()), before + 1);
    EXPECT_TRUE(said("获得金币成功。"));
    EXPECT_TRUE(said("领取卡牌" + yue->Display() + "成功。"));
    // One call for the coins and one for the card: each grant of the line shows its own reward.
    EXPECT_EQ(rewards, 2);

    EXPECT_TRUE(console->InputCommand("level Level1_3"));
    EXPECT_TRUE(GameDatabase::checkLevelUnlocked(GameDatabase::LoadLevel("Level1_3").LevelID));

    std::string hero;
    // Keeps the last sold entry that also has a card row, so the test names no particular hero;
    // the assertion below stops it if there is none.
    for (auto& s : GameDatabase::LoadSoldCards())
        if (GameDatabase::LoadMinor(s.UserName)) hero = s.UserName;
    ASSERT_FALSE(hero.empty());
    clearConsole();
    EXPECT_TRUE(console->InputCommand("user " + hero));
    EXPECT_TRUE(said("已解锁核心技能。"));

    // An unknown level is an uncaught failure of the command (the error window shows it).
    EXPECT_ANY_THROW(console->InputCommand("level Level9_9"));
}

TEST_F(Console, CoinGrantsAreRangeCheckedAndARefusalIsReported) {
    clearConsole();
    // SetUp left the services empty, so there is no changeCoin to call: the console says so and
    // returns false.
    EXPECT_FALSE(console->InputCommand("coin 50"));
    EXPECT_TRUE(said("经济系统尚不可用，无法变更金币。"));

    int rewards = 0;
    ConsoleServices::instance().showRewards = [&] { ++rewards; };
    ConsoleServices::instance().changeCoin = [](int n) { return n >= 0; };  // spending more than owned
    clearConsole();
    // A negative amount is valid input and reaches the service; here the service refuses it. The
    // refusal must give its own message, no success message and no reward.
    EXPECT_FALSE(console->InputCommand("coin -500"));
    EXPECT_TRUE(said("金币变更被拒绝。"));
    EXPECT_FALSE(said("获得金币成功。"));
    EXPECT_EQ(rewards, 0);
    // The largest amount accepted; the command table has the next one, 100000001, refused.
    EXPECT_TRUE(console->InputCommand("coin 100000000"));
    // Reads as 0, which this service accepts: a minus sign is allowed even before zero.
    EXPECT_TRUE(console->InputCommand("coin -0"));
    clearConsole();
    EXPECT_FALSE(console->InputCommand("coin +100"));  // a decimal int has no plus sign
    EXPECT_TRUE(said("数据不合法。"));
}

TEST_F(Console, ShowsTwoHundredPiecesAtMost) {
    for (int i = 1; i <= 199; ++i) console->PushLog("line " + std::to_string(i), false);
    // Pieces are the parts between line ends, including the empty one after the last: 199 lines
    // make 200 pieces, so the console is exactly full.
    EXPECT_EQ(console->line, 200);
    EXPECT_EQ(console->logs.rfind("line 1\n", 0), 0u);
    console->PushLog("line 200", false);
    EXPECT_EQ(console->logs.rfind("\nline 3\n", 0), 0u);  // the two oldest went; an empty first line
    console->PushLog("line 201", false);
    EXPECT_EQ(console->logs.rfind("\nline 4\n", 0), 0u);
    EXPECT_NE(console->logs.find("line 201\n"), std::string::npos);
    size_t pieces = 1 + static_cast<size_t>(std::count(console->logs.begin(), console->logs.end(), '\n'));
    EXPECT_EQ(pieces, 200u);
    // An entry of several lines (an error with its stack trace) still leaves 200 pieces at most,
    // the newest kept whole and the text starting with an empty line.
    console->PushLog("boom  at a\nat b\nat c\nat d\nat e\nat f\nat g\nat h\nat i\nat j", false);
    // Ten lines came in, so ten old ones went: the empty top line, 188 old lines (14 to 201), the
    // ten new ones and the empty end make 200. Counting entries instead of line ends would let the
    // text grow past the limit.
    pieces = 1 + static_cast<size_t>(std::count(console->logs.begin(), console->logs.end(), '\n'));
    EXPECT_EQ(pieces, 200u);
    EXPECT_EQ(console->logs.rfind("\n", 0), 0u);
    EXPECT_NE(console->logs.find("line 201\nboom  at a\nat b"), std::string::npos);
    EXPECT_NE(console->logs.find("at j\n"), std::string::npos);
    console->PushLog("line 202", false);
    pieces = 1 + static_cast<size_t>(std::count(console->logs.begin(), console->logs.end(), '\n'));
    EXPECT_EQ(pieces, 200u);
    // A hidden line changes nothing that is shown.
    const std::string shown = console->logs;
    console->PushLog("secret", true);
    EXPECT_EQ(console->logs, shown);
}

TEST_F(Console, TakesTheLogAndTheEngineLogAndShowsThemWhenOpen) {
    Log::Message("你好");
    EXPECT_TRUE(said("你好"));  // at once on the main thread
    Log::Assertion("warned");
    // Searches the whole text, so the word would be found inside a longer line too; an assertion
    // is not shown at all, unlike a message or an error.
    EXPECT_EQ(console->logs.find("warned"), std::string::npos);
    Log::Error("broken");
    EXPECT_NE(console->logs.find("broken  "),
              std::string::npos);  // the engine's line: text, two spaces, stack
    engine::EngineLog::warning("engine warning");
    EXPECT_TRUE(said("engine warning"));
    engine::EngineLog::info("engine info");
    EXPECT_EQ(console->logs.find("engine info"), std::string::npos);

    // Hidden, the text is not refreshed; shown, it is, with the scroll view back on and at the top.
    EXPECT_FALSE(console->m_scrollView->node()->activeSelf());
    // The lines above are already in logs; the text control gets them when the window is shown.
    EXPECT_EQ(console->m_textContent->text, "");
    ui().ShowWindow<TstConsole>();
    EXPECT_TRUE(console->m_scrollView->node()->activeSelf());
    EXPECT_EQ(console->m_textContent->text, console->logs);
    Log::Message("更多");
    EXPECT_EQ(console->m_textContent->text, console->logs);
    pressEscape();  // swallowed
    EXPECT_TRUE(console->IsShowing());

    // Send: the typed line is logged, cleared and run.
    console->m_inputInput->setText("coin");
    console->m_btnSend->press();
    // The typed line is logged before the command's answer, so the console shows which input an
    // answer belongs to.
    EXPECT_TRUE(said("[Command] #coin"));
    EXPECT_TRUE(said("请输入参数。"));
    EXPECT_EQ(console->m_inputInput->text(), "");
    console->m_inputInput->setText("half typed");
    console->m_btnHide->press();
    EXPECT_FALSE(console->IsShowing());
    // Hiding drops what was typed but not sent, so it is not there at the next opening.
    EXPECT_EQ(console->m_inputInput->text(), "");
    EXPECT_FALSE(console->m_scrollView->node()->activeSelf());
}

class ErrorWindow : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // The manager is one shared instance, and the test expects exactly two waiting errors, so
        // those left from earlier tests must be gone first.
        BugglyMgr::ResetForTests();
    }
    void TearDown() override {
        UiTest::TearDown();
        BugglyMgr::StopForTests();
    }
};

TEST_F(ErrorWindow, ShowsOneErrorPerFrameNewestFirstAndCopiesIt) {
    engine::EngineLog::write(engine::LogType::Error, "first", "at one");
    engine::EngineLog::write(engine::LogType::Exception, "second", "at two");
    engine::EngineLog::warning("not an error");
    // Both the error and the exception wait in the queue; the warning is not counted. Nothing is
    // shown until a frame runs, so the window is looked up only after the first one.
    EXPECT_EQ(BugglyMgr::Instance().count(), 2);
    eng->runFrames(1);
    auto* w = ui().FindWindow<Error>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->IsShowing());
    EXPECT_EQ(w->m_textErrorInf->text, "second\nat two");
    eng->runFrames(1);
    EXPECT_EQ(w->m_textErrorInf->text, "first\nat one");
    EXPECT_EQ(BugglyMgr::Instance().count(), 0);
    eng->runFrames(1);
    // With nothing left to show, a further frame keeps the last error on the window instead of
    // clearing or closing it.
    EXPECT_EQ(w->m_textErrorInf->text, "first\nat one");

    w->m_btnCopy->press();
    EXPECT_EQ(input().clipboard(), "first\nat one");
    // Escape does not close this window; the back button does.
    pressEscape();
    EXPECT_TRUE(w->IsShowing());
    w->m_btnBack->press();
    EXPECT_FALSE(w->IsShowing());
}

}  // namespace
}  // namespace uitest
