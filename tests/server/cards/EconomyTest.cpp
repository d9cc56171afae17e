// Coins, deaths that pay, cards added to decks and shop refreshes.

#include <algorithm>

#include "CaseTable.h"
#include "TestListeners.h"
#include "server/GamingBoard.h"
#include "server/ServerDeckPool.h"
#include "server/ServerGrid.h"

namespace {

using cardtest::CardMatch;
using cardtest::Case;
using namespace server;

using cardtest::hurt;

const Case kCoins[] = {
    {"ManaSpringGivesItsSideACoin",
     [](CardMatch& t) {
         t.place(false, "I_MoLiZhiYuan", 1, 1)->C_useSkill();
         EXPECT_EQ(t.coins(false), 2);
         EXPECT_EQ(t.coins(true), 1);
     }},
    {"PedlarGivesItsSideACoin",
     [](CardMatch& t) {
         t.place(true, "I_FuZhouShangFan", 1, 1)->C_useSkill();
         EXPECT_EQ(t.coins(true), 2);
     }},
};
CARD_CASES(Coins, kCoins);

const Case kDeaths[] = {
    {"CollectorGainsWhenAnotherAllyDies",
     [](CardMatch& t) {
         Minor* collector = t.place(true, "II_LingHunShouJiZhe", 1, 1);
         Minor* ally = t.place(true, "II_DaKuaiTou", 1, 2);
         t.clearGot();
         hurt(ally, 12);
         EXPECT_EQ(t.coins(true), 2);
         EXPECT_TRUE(t.saw("Minor|type:triggered,uuid:" + collector->getUniqueId()));
     }},
    {"CollectorIgnoresEnemyDeathsAndItsOwn",
     [](CardMatch& t) {
         Minor* collector = t.place(true, "II_LingHunShouJiZhe", 1, 1);
         hurt(t.place(false, "II_DaKuaiTou", 1, 1), 12);
         hurt(collector, 12);
         EXPECT_EQ(t.coins(true), 1);
     }},
    {"CollectorIgnoresADeathThatARuleUndoes",
     [](CardMatch& t) {
         t.place(true, "II_LingHunShouJiZhe", 1, 1);
         Minor* ally = t.place(true, "II_DaKuaiTou", 1, 2);
         cardtest::OnEvent<MinorDeathEvent> revive(t.g, 1, [&](MinorDeathEvent& e) {
             if (e.getMinor() == ally) e.getMinor()->ChangeMaxHealth(5);
         });
         hurt(ally, 12);
         EXPECT_EQ(ally->getcurrentHealth(), 3);
         EXPECT_EQ(t.coins(true), 1);
     }},
    {"CollectorLeavesTheBusWhenDestroyed",
     [](CardMatch& t) {
         Minor* collector = t.place(true, "II_LingHunShouJiZhe", 1, 1);
         const size_t before = t.g->handler->count<MinorDeathEvent>();
         collector->destroy();
         EXPECT_EQ(t.g->handler->count<MinorDeathEvent>(), before - 1);
     }},
};
CARD_CASES(Deaths, kDeaths);

const Case kDecksAndShops[] = {
    {"ElinAddsBothTomesToItsDeckInOneMessage",
     [](CardMatch& t) {
         Minor* elin = t.place(true, "The_Elin", 1, 1);
         const size_t before = t.g->minorPool->getDeck(true).size();
         t.clearGot();
         elin->C_useSkill();
         const auto& deck = t.g->minorPool->getDeck(true);
         ASSERT_EQ(deck.size(), before + 2);
         EXPECT_EQ(deck[before]->A_name(), "The_Elin_YueGuangMoDian");
         EXPECT_EQ(deck[before + 1]->A_name(), "The_Elin_ShengGuangMoDian");
         EXPECT_EQ(deck[before]->GetMinorStatus(), MinorStatus::Deck);
         EXPECT_EQ(t.count("MinorPool|type:summon"), 1);
         EXPECT_TRUE(t.saw("MinorPool|type:summon,list:The_Elin_YueGuangMoDian-" +
                           deck[before]->getUniqueId() + " The_Elin_ShengGuangMoDian-" +
                           deck[before + 1]->getUniqueId()));
         EXPECT_EQ(t.g->minorPool->getDeck(false).size(), 3u);
     }},
    {"ExplorerRefreshesItsShopOnItsFirstPlacementOnly",
     [](CardMatch& t) {
         t.clearGot();
         Minor* explorer = t.place(true, "II_TanSuoZhe", 1, 1);
         EXPECT_EQ(t.count("MinorPool|type:shop"), 1);
         t.g->board->getGrid(2, 2, true)->enable();
         EXPECT_TRUE(t.g->board->getGrid(2, 2, true)->setMinor(explorer));  // a move
         EXPECT_EQ(t.count("MinorPool|type:shop"), 1);
     }},
    {"ExplorerBoughtFromTheShopRefreshesItWithoutItself",
     [](CardMatch& t) {
         Minor* explorer = t.inDeck(true, "II_TanSuoZhe");
         t.g->minorPool->refreshShop(true);
         ASSERT_EQ(t.g->minorPool->getMinorsInShop(true).size(), 4u);
         t.setCoins(true, 3);
         ServerGrid* cell = t.g->board->getGrid(1, 1, true);
         cell->enable();
         t.clearGot();
         ASSERT_TRUE(cell->setMinor(explorer));
         EXPECT_EQ(t.coins(true), 1);
         EXPECT_EQ(t.count("MinorPool|type:shop"), 1);
         const auto& shop = t.g->minorPool->getMinorsInShop(true);
         const auto& deck = t.g->minorPool->getDeck(true);
         EXPECT_EQ(shop.size(), 3u);
         EXPECT_EQ(std::count(shop.begin(), shop.end(), explorer), 0);
         EXPECT_EQ(std::count(deck.begin(), deck.end(), explorer), 0);
     }},
    {"ExplorerUnlocksALockedShopInstead",
     [](CardMatch& t) {
         t.g->minorPool->toggleLockShop(true);
         const auto offers = t.g->minorPool->getMinorsInShop(true);
         t.clearGot();
         t.place(true, "II_TanSuoZhe", 1, 1);
         EXPECT_FALSE(t.g->minorPool->isLocked(true));
         EXPECT_EQ(t.count("MinorPool|type:shop"), 0);
         EXPECT_EQ(t.g->minorPool->getMinorsInShop(true), offers);
     }},
};
CARD_CASES(DecksAndShops, kDecksAndShops);

}  // namespace
