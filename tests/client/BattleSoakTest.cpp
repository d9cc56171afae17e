// Ten seeded battles against the single-player server, each played to its result window by a
// scripted mouse through the engine's pointer events, with no error logged.

#include <gtest/gtest.h>

#include "EndToEndFixture.h"

namespace clienttest {
namespace {

class BattleSoak : public BattleEndToEnd {};

// Ten seeded battles played by a scripted mouse: it buys what it can pay for onto free cells, now and
// then opens a card's details or sells a card, and presses the ready button, until the result window.
TEST_F(BattleSoak, SeededBattlesPlayedByAScriptedMouse) {
    const Battle b{
        5,
        {{"I_ShiXiSheng", 3}, {"I_HuoHuaFaZhang", 3}, {"II_TanSuoZhe", 3}},
        {"I_ShiXiMuShi", "I_ShiXiSheng", "I_FuZhouShangFan", "II_TanSuoZhe", "II_HuDunJiQiRen",
         "III_JingHuaShi", "I_HuoHuaFaZhang", "I_DiJieShiZhe", "II_ShengTanJiSi", "I_WeiXiuGongJiang"},
        8,
        ""};
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        makeServer(seed * 7919);
        engine::Random mouse(seed);
        startBattle(b);
        for (int round = 1; round < 30 && !result(); ++round) {
            // The previous fight shown to its end (or the game's).
            ASSERT_TRUE(pumpUntil([&] { return result() || client::ChessBoard::inst()->round() == round; },
                                  kFrameGuard))
                << logText();
            if (result() || !preparation(round)) break;
            auto* board = client::ChessBoard::inst();
            for (client::Minor* offer : client::MinorPool::minorPool()->inShop()) {
                if (offer->attached() || offer->currentData()->Level() > matchData().p1Coin) continue;
                if (mouse.Next(3) == 0) continue;
                client::ChessGrid* free = nullptr;
                for (client::ChessGrid* g : board->GetGridsOnOneSide(true))
                    if (g->enabled() && !g->minor) free = g;
                if (!free) break;
                ASSERT_TRUE(buy(offer, free->x, free->y))
                    << offer->uuid() << " onto " << free->x << "," << free->y;
            }
            std::vector<client::Minor*> mine;
            for (client::ChessGrid* g : board->GetGridsOnOneSide(true))
                if (g->minor) mine.push_back(g->minor);
            if (!mine.empty() && mouse.Next(2) == 0) {
                client::Minor* card = mine[mouse.Next(static_cast<int>(mine.size()))];
                click(where(card));
                eng->runFixedSteps(10);
                if (details()->IsShowing()) {
                    if (mouse.Next(4) == 0)
                        click({-745, -80});  // 出售
                    else
                        closeDetails();
                    pumpUntil([&] { return !details()->IsShowing(); }, 100);
                }
            }
            if (!preparation(round)) break;
            click({0, 480});
        }
        ASSERT_TRUE(pumpUntil([&] { return result() != nullptr; }, kFrameGuard)) << logText();
        back();
        EXPECT_EQ(eng->sceneName(), "MainMenu");
        EXPECT_EQ(engineErrors(), 0) << logText();
        clearLogs();
    }
    EXPECT_EQ(hooks, 10);
}

}  // namespace
}  // namespace clienttest
