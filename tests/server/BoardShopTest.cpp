/*
 * Drives the board, the shop, the coins, the health and the terrain of a loaded match, partly by
 * calling the server objects and partly by sending request text as a client would. The fixtures
 * derive from LoadedMatch, which supplies the game g and the helpers that place cards, send
 * requests and read the messages each side got. State carries on within a test: coins, locks and
 * offers left by one step are where the next begins, so steps cannot be reordered freely. Refusals
 * show as an empty message list after clearGot, or as unchanged coins and cells.
 */
#include <gtest/gtest.h>

#include "LoadedMatch.h"

namespace {

using server::GamingBoard;
using server::Minor;

TEST(BoardGeometry, CellsUnlockRoundByRound) {
    // Pairs are row, then lane. The 2 by 2 corner opens in rounds 1 to 4, then lane 3 of rows 1
    // and 2, then row 3; round 5, for example, gives (1, 3).
    const std::vector<std::pair<int, int>> expected = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {1, 3},
                                                       {2, 3}, {3, 1}, {3, 2}, {3, 3}};
    for (int r = 1; r <= 9; ++r)
        EXPECT_EQ(GamingBoard::cellOfRound(r), expected[static_cast<size_t>(r - 1)]) << r;
    // With all nine cells open, (0, 0) means none; it cannot be a cell, as rows and lanes count
    // from 1.
    EXPECT_EQ(GamingBoard::cellOfRound(10), std::make_pair(0, 0));
}

class Board : public LoadedMatch {};

TEST_F(Board, LookupsUseRowAndLaneAsDocumented) {
    // The argument order differs: getGrid takes row, lane, side, while getMinor takes side, lane,
    // row. A mix-up compiles, and on a diagonal cell such as (1, 1) it would go unnoticed, so the
    // card stands at (1, 3).
    Minor* m = place(true, "T_Fighter", 1, 3);
    EXPECT_EQ(g->board->getMinor(true, 3, 1), m);  // lane first: row 1, lane 3
    EXPECT_EQ(g->board->getGrid(1, 3, true)->getMinor(), m);
    EXPECT_EQ(g->board->getOneSideGirds(true).size(), 9u);
    EXPECT_EQ(g->board->getAllGirds().size(), 18u);
    Minor* back = place(true, "T_Brute", 3, 3);
    // Row 1 is the front: of the cards in rows 1 and 3 of this lane, the one in row 1 is returned.
    EXPECT_EQ(g->board->getFront(true, 3), m);
    EXPECT_EQ(g->board->getOneSideMinor(true), (std::vector<Minor*>{m, back}));
}

TEST_F(Board, ACellLaidAgainNoLongerHearsMessages) {
    const size_t before = g->getListenerList().size();
    // After addGrid this pointer serves as an address to compare and is not dereferenced, because
    // its cell has been replaced.
    server::Grid* old = g->board->getGrid(1, 1, true);
    g->board->addGrid(1, 1, nullptr, nullptr);
    const auto after = g->getListenerList();
    // One listener goes and one comes, so the size stays the same. It would also match if neither
    // happened, hence the search for the old address.
    EXPECT_EQ(after.size(), before);
    EXPECT_EQ(std::count(after.begin(), after.end(), static_cast<MessageListener*>(old)), 0);
    send(true, "Attach|x:1,y:1,uuid:100");  // reaches only live cells
}

TEST_F(Board, TargetIsTheOppositeFrontElseRandomElseNone) {
    Minor* mine = place(true, "T_Fighter", 1, 2);
    EXPECT_EQ(g->board->getTarget(mine), nullptr);
    // The one foe on the board, so the random choice can have just one result.
    Minor* far = place(false, "T_Brute", 3, 1);
    EXPECT_EQ(g->board->getTarget(mine), far);  // lane 2 empty: a random card anywhere
    // Row 2 of lane 2: the front is the foremost card of the lane and need not stand in row 1.
    Minor* front = place(false, "T_Fighter", 2, 2);
    EXPECT_EQ(g->board->getTarget(mine), front);
}

TEST_F(Board, BuyingCostsTheLevelAndTooFewCoinsChangeNothing) {
    Minor* brute = card(true, "T_Brute");  // level 2
    auto* cell = g->board->getGrid(1, 1, true);
    ASSERT_EQ(g->coinManager->getRedCoin(), 1);
    // The price is 2 and the side has 1, so neither coins nor status change. One more coin makes
    // 2, and the purchase then leaves 0.
    EXPECT_FALSE(cell->setMinor(brute));
    EXPECT_EQ(g->coinManager->getRedCoin(), 1);
    EXPECT_EQ(brute->GetMinorStatus(), server::MinorStatus::Deck);
    g->coinManager->changeRedCoin(1);
    EXPECT_TRUE(cell->setMinor(brute));
    EXPECT_EQ(g->coinManager->getRedCoin(), 0);
    EXPECT_EQ(brute->GetMinorStatus(), server::MinorStatus::ChessBoard);
    // From the deck onto an occupied cell: refused.
    g->coinManager->changeRedCoin(5);
    EXPECT_FALSE(cell->setMinor(card(true, "T_Fighter")));
    EXPECT_EQ(g->coinManager->getRedCoin(), 5);
}

TEST_F(Board, MovingIsFreeAndSwappingSendsTheDisplacedCardFirst) {
    Minor* a = place(true, "T_Fighter", 1, 1);
    Minor* b = place(true, "T_Brute", 1, 2);
    // Cell (2, 1) would open by itself in round 3, so the test opens it now.
    g->board->getGrid(2, 1, true)->enable();
    const int coins = g->coinManager->getRedCoin();
    // Drops the messages of the setup, so that the counts below cover the move alone.
    clearGot();
    EXPECT_TRUE(g->board->getGrid(2, 1, true)->setMinor(a));
    EXPECT_EQ(g->coinManager->getRedCoin(), coins);
    // A move to a free cell is announced with the uuid directly after "Attach|"; the swap below
    // uses the form with x and y.
    EXPECT_EQ(count("Attach|uuid:" + a->getUniqueId()), 1);
    EXPECT_EQ(g->board->getMinor(true, 1, 1), nullptr);
    clearGot();
    EXPECT_TRUE(g->board->getGrid(1, 2, true)->setMinor(a));  // onto b: swap
    ASSERT_EQ(got(true).size(), 2u);
    // b goes first to (2, 1), where a stood, then a to (1, 2). The other side gets the same text,
    // except that isP1 is False in its copy.
    EXPECT_EQ(got(true)[0], "Attach|x:2,y:1,uuid:" + b->getUniqueId() + ",show:False,isP1:True$");
    EXPECT_EQ(got(true)[1], "Attach|x:1,y:2,uuid:" + a->getUniqueId() + ",show:False,isP1:True$");
    EXPECT_EQ(got(false)[0], "Attach|x:2,y:1,uuid:" + b->getUniqueId() + ",show:False,isP1:False$");
}

TEST_F(Board, AttachRequestsActOnlyOnTheSendersOwnOfferedCardAndEnabledCell) {
    const auto& shop = g->minorPool->getMinorsInShop(true);
    ASSERT_FALSE(shop.empty());
    Minor* offer = nullptr;
    // A level 1 card costs one coin, which round 1 provides, so price cannot be what refuses the
    // requests below.
    for (Minor* m : shop)
        if (m->getLevel() == 1) offer = m;
    ASSERT_NE(offer, nullptr);
    // Stays null if the deck has no level 1 card outside the offers; its request is then left out.
    Minor* notOffered = nullptr;
    for (Minor* m : g->minorPool->getDeck(true))
        if (!g->minorPool->isInShop(m, true) && m->getLevel() == 1) notOffered = m;
    Minor* foes = g->minorPool->getMinorsInShop(false).front();
    const std::string id = offer->getUniqueId();
    clearGot();
    send(true, "Attach|x:1,y:2,uuid:" + id);                   // locked cell
    send(true, "Attach|x:1,y:1,uuid:" + foes->getUniqueId());  // the other side's card
    send(false, "Attach|x:1,y:1,uuid:" + id);                  // the other side's request
    send(true, "Attach|x:1,y:1,uuid:999999");                  // no such card
    if (notOffered) send(true, "Attach|x:1,y:1,uuid:" + notOffered->getUniqueId());  // not an offer
    // The one valid request of the series. Its isP1:False contradicts the sender, yet the card
    // lands on the sender's side.
    send(true, "Attach|x:1,y:1,uuid:" + id + ",isP1:False");  // a written side counts for nothing
    // An earlier request that wrongly bought a card would add to this count or use up the coin the
    // last one needs.
    EXPECT_EQ(count("Attach"), 1);
    EXPECT_EQ(g->board->getMinor(true, 1, 1), offer);
}

TEST_F(Board, MalformedNumbersAreLoggedAndTheMatchGoesOn) {
    Minor* offer = g->minorPool->getMinorsInShop(true).front();
    // A word instead of a number, a missing x, and a value too large for a 32-bit int (99999999999
    // against 2147483647).
    for (const char* bad : {"Attach|x:one,y:1,uuid:", "Attach|y:1,uuid:", "Attach|x:1,y:99999999999,uuid:"}) {
        clearGot();
        send(true, std::string(bad) + offer->getUniqueId());
        EXPECT_TRUE(got(true).empty()) << bad;
    }
    // An answered lock request shows that messages are still handled after the three bad ones.
    send(true, "Controller|type:lock");
    EXPECT_TRUE(saw("MinorPool|type:lock,value:True"));
}

// The decks sit on both sides of the shop's six offers: the first side's six cards are all
// offered, while the second side's nine leave three out, which the tests on drawing and removal
// need.
class Shop : public LoadedMatch {
  protected:
    harness::Options options() override {
        auto o = LoadedMatch::options();
        o.deck1 = harness::repeat({"T_Fighter", "T_Striker"}, 3);              // six cards
        o.deck2 = harness::repeat({"T_Fighter", "T_Striker", "T_Cycler"}, 3);  // nine cards
        return o;
    }
    // Keeps the order, on which the deck order checks rely, and lets a failure print ids instead
    // of pointers.
    std::vector<std::string> ids(const std::vector<Minor*>& cards) {
        std::vector<std::string> out;
        for (Minor* m : cards) out.push_back(m->getUniqueId());
        return out;
    }
};

TEST_F(Shop, SixCardsAreOfferedInDeckOrderAndMoreAreDrawnDistinct) {
    EXPECT_EQ(ids(g->minorPool->getMinorsInShop(true)), ids(g->minorPool->getDeck(true)));
    auto p2 = ids(g->minorPool->getMinorsInShop(false));
    EXPECT_EQ(p2.size(), 6u);
    // std::unique finds equal neighbours only, so the ids are sorted first; getting end back means
    // there was no duplicate. Ids are compared because card names repeat within the deck.
    std::sort(p2.begin(), p2.end());
    EXPECT_EQ(std::unique(p2.begin(), p2.end()), p2.end());
}

TEST_F(Shop, BoughtOffersLeaveTheDeckAtTheNextRefresh) {
    // A copy, not a reference: the refresh changes the pool's list, and the old offers are still
    // needed for the comparison.
    auto offers = g->minorPool->getMinorsInShop(true);
    g->coinManager->changeRedCoin(5);
    g->board->getGrid(1, 2, true)->enable();
    ASSERT_TRUE(g->board->getGrid(1, 1, true)->setMinor(offers[0]));
    ASSERT_TRUE(g->board->getGrid(1, 2, true)->setMinor(offers[1]));
    g->minorPool->refreshShop(true);
    // Two of six cards were bought, so 4 remain. That is fewer than the shop holds, so all are
    // offered, in their old order.
    EXPECT_EQ(g->minorPool->getDeck(true).size(), 4u);
    EXPECT_EQ(ids(g->minorPool->getMinorsInShop(true)),
              ids(std::vector<Minor*>(offers.begin() + 2, offers.end())));
}

// A hero power may remove one of the side's own deck cards that is not on offer.
TEST_F(Shop, ACardRemovedFromPlayOutsideTheOffersIsNeverOfferedAgain) {
    // Gathered before the first card is destroyed, so the loop does not walk a deck that is
    // changing.
    std::vector<Minor*> notOffered;
    for (Minor* m : g->minorPool->getDeck(false))
        if (!g->minorPool->isInShop(m, false)) notOffered.push_back(m);
    ASSERT_EQ(notOffered.size(), 3u);
    for (Minor* m : notOffered) g->minorPool->DestroySpecificCard(m);
    g->minorPool->refreshShop(false);
    // 9 cards less the 3 destroyed leaves 6, so the shop can be filled without a destroyed card.
    EXPECT_EQ(g->minorPool->getDeck(false).size(), 6u);
    for (Minor* m : g->minorPool->getMinorsInShop(false)) EXPECT_FALSE(m->isDestroyed());
}

TEST_F(Shop, ALockedShopKeepsItsOffersForOneRefresh) {
    auto before = ids(g->minorPool->getMinorsInShop(false));
    send(false, "Controller|type:lock");
    EXPECT_TRUE(saw("MinorPool|type:lock,value:True", false));
    clearGot();
    // Both sides are refreshed but just the second is locked, so the first side shows the normal
    // result beside it.
    g->minorPool->refreshShop(true);
    g->minorPool->refreshShop(false);
    // The refresh uses up the lock: it announces False and sends no shop list. The next refresh of
    // this side, at the end, sends a list again.
    EXPECT_TRUE(saw("MinorPool|type:lock,value:False", false));
    EXPECT_FALSE(saw("MinorPool|type:shop", false));
    EXPECT_TRUE(saw("MinorPool|type:shop", true));
    EXPECT_FALSE(g->minorPool->isLocked(true));
    EXPECT_EQ(ids(g->minorPool->getMinorsInShop(false)), before);
    g->minorPool->refreshShop(false);
    EXPECT_TRUE(saw("MinorPool|type:shop", false));
}

TEST_F(Shop, AnEmptyDeckIsOfferedAnEmptyList) {
    auto offers = g->minorPool->getMinorsInShop(true);
    g->coinManager->changeRedCoin(20);
    int placed = 0;
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 2 && placed < 6; ++y, ++placed) {
            g->board->getGrid(x, y, true)->enable();
            ASSERT_TRUE(g->board->getGrid(x, y, true)->setMinor(offers[static_cast<size_t>(placed)]));
        }
    clearGot();
    g->minorPool->refreshShop(true);
    // All six cards were bought, so the refresh empties the deck. The message is still sent, with
    // nothing after "list:".
    EXPECT_EQ(got(true).back(), "MinorPool|type:shop,list:,isP1:True$");
}

TEST_F(Shop, LookupDropsOnlyTheLastDestroyedCardPassed) {
    // A copy, because the lookup removes a card from the pool's own list.
    const auto all = g->minorPool->getAllMinors();
    ASSERT_GE(all.size(), 4u);
    all[0]->destroy();
    all[1]->destroy();
    const std::string third = all[2]->getUniqueId();
    // Both destroyed cards lie before all[2], but just the later one, all[1], is dropped: the size
    // falls by one and all[0] still comes first.
    EXPECT_EQ(g->minorPool->getMinor(third), all[2]);
    const auto& after = g->minorPool->getAllMinors();
    EXPECT_EQ(after.size(), all.size() - 1);
    EXPECT_EQ(after[0], all[0]);
    // A lookup that finds nothing also removes nothing, so the destroyed all[0] stays in the list.
    EXPECT_EQ(g->minorPool->getMinor("0"), nullptr);
    EXPECT_EQ(g->minorPool->getAllMinors().size(), all.size() - 1);
}

TEST_F(Shop, RulesAddCardsToADeckAndSummonSpecialCards) {
    clearGot();
    // "Nope" is no card and is skipped without stopping the rest: 6 + 2 = 8 cards, announced in
    // one summon message.
    g->minorPool->CreateCardIntoDeck(true, {"T_Brute", "Nope", "T_Cycler"});
    EXPECT_EQ(count("MinorPool|type:summon"), 1);
    EXPECT_EQ(g->minorPool->getDeck(true).size(), 8u);
    Minor* special = g->minorPool->summonSpecificCard("T_Brute", false);
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->GetMinorStatus(), server::MinorStatus::Special);
    // A list entry is the card's name, a dash and its unique id.
    EXPECT_TRUE(saw("MinorPool|type:summon,list:T_Brute-" + special->getUniqueId() + ",isP1:False"));
    // A special card is placed at no cost.
    g->board->getGrid(2, 2, false)->enable();
    const int coins = g->coinManager->getBlueCoin();
    EXPECT_TRUE(g->board->getGrid(2, 2, false)->setMinor(special));
    EXPECT_EQ(g->coinManager->getBlueCoin(), coins);
}

class Economy : public LoadedMatch {};

TEST_F(Economy, CoinChangesBelowZeroAreRefusedWhole) {
    g->coinManager->changeRedCoin(1);  // 2
    clearGot();
    // 2 - 3 would be -1, so the change is refused: the coins are not cut to 0 and no message goes
    // out. With 3 coins the same cost passes below and leaves exactly 0.
    EXPECT_FALSE(g->coinManager->changeRedCoin(-3));
    EXPECT_TRUE(got(true).empty());
    EXPECT_EQ(g->coinManager->getRedCoin(), 2);
    g->coinManager->changeRedCoin(1);
    clearGot();
    EXPECT_TRUE(g->coinManager->changeRedCoin(-3));
    EXPECT_EQ(got(true), (std::vector<std::string>{"GameData|type:coin,value:0,isP1:True$"}));
    // A coin change is told to its own side alone.
    EXPECT_TRUE(got(false).empty());
    g->coinManager->changeBlueCoin(2);
    EXPECT_EQ(got(false).back(), "GameData|type:coin,value:3,isP1:False$");
}

TEST_F(Economy, EachRoundAddsItsNumberToTheLeftOverCoins) {
    EXPECT_EQ(g->board->getRound(), 1);
    EXPECT_EQ(g->coinManager->getRedCoin(), 1);
    // Round 1 has already paid its coin, so two more rounds with nothing spent give 1 + 2 + 3 = 6.
    g->board->startNewRound();
    g->board->startNewRound();
    EXPECT_EQ(g->coinManager->getRedCoin(), 1 + 2 + 3);
    EXPECT_EQ(g->coinManager->getBlueCoin(), 1 + 2 + 3);
    // Round 3 opens (2, 1); (2, 2) would follow in round 4.
    EXPECT_TRUE(g->board->getGrid(2, 1, false)->getIsEnabled());
    EXPECT_FALSE(g->board->getGrid(2, 2, false)->getIsEnabled());
}

TEST_F(Economy, CostHealthReportsTheLossAndMayGoBelowZero) {
    g->dataManager->setHealth(true, 3);
    clearGot();
    // Returns the health left, 3 - 5 = -2, without stopping at zero. The damage message carries
    // the full loss of 5 and precedes the health message.
    EXPECT_EQ(g->dataManager->CostHealth(true, 5), -2);
    EXPECT_EQ(got(true), (std::vector<std::string>{"GameData|type:playerdamage,value:5,isP1:True$",
                                                   "GameData|type:playerhealth,value:-2,isP1:True$"}));
    EXPECT_EQ(got(false)[0], "GameData|type:playerdamage,value:5,isP1:False$");
}

TEST_F(Economy, SellHealAndSafeActOnlyOnTheSendersBoardCards) {
    Minor* mine = place(true, "T_Fighter", 1, 1);
    Minor* foe = place(false, "T_Fighter", 1, 1);
    Minor* inShop = g->minorPool->getMinorsInShop(true).front();
    // Gives Heal something to restore, so that its effect can be seen later.
    mine->Damage(nullptr, server::DamageType::Skill, 2);
    // Taking away the current amount leaves exactly zero, whatever the placements cost or left
    // over.
    g->coinManager->changeRedCoin(-g->coinManager->getRedCoin());
    clearGot();
    send(true, "Minor|type:Heal,uuid:" + mine->getUniqueId());    // no coin
    send(false, "Minor|type:Safe,uuid:" + mine->getUniqueId());   // the other side's card
    send(true, "Minor|type:Sell,uuid:" + foe->getUniqueId());     // the other side's card
    send(true, "Minor|type:Sell,uuid:" + inShop->getUniqueId());  // not on the board
    // A request type that does not exist gets no answer.
    send(true, "Minor|type:Explode,uuid:" + mine->getUniqueId());
    EXPECT_TRUE(got(true).empty());
    g->coinManager->changeRedCoin(1);
    clearGot();
    send(true, "Minor|type:Heal,uuid:" + mine->getUniqueId());
    // The same Heal request that was ignored at zero coins now costs the one coin and brings the
    // card to 4.
    EXPECT_EQ(mine->getcurrentHealth(), 4);
    EXPECT_EQ(g->coinManager->getRedCoin(), 0);
    // Safe is accepted with zero coins, so protection costs nothing.
    send(true, "Minor|type:Safe,uuid:" + mine->getUniqueId());
    EXPECT_TRUE(saw("Minor|type:Safe,count:True"));
    const std::string id = mine->getUniqueId();
    send(true, "Minor|type:Sell,uuid:" + id);
    EXPECT_TRUE(saw("Minor|type:destroy,uuid:" + id));
    EXPECT_TRUE(mine->isDestroyed());
    // The coins were at zero, so the sale of this card brought in one.
    EXPECT_EQ(g->coinManager->getRedCoin(), 1);
    EXPECT_EQ(g->board->getMinor(true, 1, 1), nullptr);
}

TEST_F(Economy, AnEscortedCardIsNeitherMovedSwappedHealedProtectedNorSold) {
    Minor* xun = place(true, "T_Fighter", 1, 1);
    Minor* other = place(true, "T_Brute", 1, 2);
    g->board->getGrid(2, 1, true)->enable();
    xun->setEscorted(true);
    xun->Damage(nullptr, server::DamageType::Skill, 2);
    // Heal costs a coin, so with these in hand its refusal comes from the escort and not from the
    // price.
    g->coinManager->changeRedCoin(5);
    const int coins = g->coinManager->getRedCoin(), health = xun->getcurrentHealth();
    clearGot();
    const std::string id = xun->getUniqueId();
    // Three card requests, a move to the free cell, and the swap from both ends: xun onto other,
    // then other onto xun.
    for (const std::string& r : {"Minor|type:Heal,uuid:" + id, "Minor|type:Safe,uuid:" + id,
                                 "Minor|type:Sell,uuid:" + id, "Attach|x:2,y:1,uuid:" + id,
                                 "Attach|x:1,y:2,uuid:" + id, "Attach|x:1,y:1,uuid:" + other->getUniqueId()})
        send(true, r);
    // The streamed part is evaluated on failure alone, when the list has a first message to show.
    EXPECT_TRUE(got(true).empty()) << got(true).front();
    auto at = [&](int x, int y) { return g->board->getGrid(x, y, true)->getMinor(); };
    EXPECT_EQ(at(1, 1), xun);
    EXPECT_EQ(at(1, 2), other);
    EXPECT_EQ(xun->getcurrentHealth(), health);
    EXPECT_FALSE(xun->getIsProtected());
    EXPECT_EQ(g->coinManager->getRedCoin(), coins);
    // The other cards of the side still take them.
    send(true, "Attach|x:2,y:1,uuid:" + other->getUniqueId());
    EXPECT_EQ(at(2, 1), other);
}

}  // namespace

namespace {

class Terrain : public LoadedMatch {
  protected:
    // The test terrains take this by reference, and a line is added when a buff goes on, comes off
    // or counts a turn, so the order of these events can be compared.
    std::vector<std::string> log;
};

TEST_F(Terrain, TerrainBuffsFollowTheCardFromCellToCell) {
    auto* cell = g->board->getGrid(1, 1, true);
    cell->setEnvironment(std::make_unique<testcards::SE_TestBuffed>(log, "old"));
    Minor* m = place(true, "T_Fighter", 1, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"old on " + m->getUniqueId()}));
    EXPECT_TRUE(m->containsBuff("TestBuff"));
    EXPECT_TRUE(static_cast<testcards::TestBuff*>(m->getBuff("TestBuff"))->kept);
    // A turn counts down each buff of the card.
    place(false, "T_Brute", 1, 1);
    m->action();
    EXPECT_EQ(log.back(), "old turn");
    // Replacing the terrain of an occupied cell: old buffs off, the new terrain announced, new buffs on.
    log.clear();
    clearGot();
    // Both terrains give a buff with the name TestBuff, so the labels "old" and "new" tell them
    // apart in the log.
    cell->setEnvironment(std::make_unique<testcards::SE_TestBuffed>(log, "new"));
    EXPECT_EQ(log, (std::vector<std::string>{"old off", "new on " + m->getUniqueId()}));
    EXPECT_EQ(got(true),
              (std::vector<std::string>{"env|type:createenvironment,SE:TestBuffed,x:1,y:1,isP1:True$"}));
    EXPECT_EQ(got(false),
              (std::vector<std::string>{"env|type:createenvironment,SE:TestBuffed,x:1,y:1,isP1:False$"}));
    // Moving to a plain cell leaves the terrain's buff behind.
    log.clear();
    g->board->getGrid(1, 2, true)->enable();
    ASSERT_TRUE(g->board->getGrid(1, 2, true)->setMinor(m));
    EXPECT_EQ(log, (std::vector<std::string>{"new off"}));
    EXPECT_FALSE(m->containsBuff("TestBuff"));
}

TEST_F(Terrain, ADestroyedCardGivesItsBuffsBack) {
    auto* cell = g->board->getGrid(1, 1, true);
    cell->setEnvironment(std::make_unique<testcards::SE_TestBuffed>(log, "t"));
    Minor* m = place(true, "T_Fighter", 1, 1);
    m->destroy();
    EXPECT_FALSE(m->containsBuff("TestBuff"));
    EXPECT_EQ(cell->getMinor(), nullptr);
    // The cell keeps its terrain and buff after the card is gone; clearing the owner keeps the
    // buff from pointing at the destroyed card.
    EXPECT_EQ(cell->getBuffList().front()->getOwner(), nullptr);
}

TEST_F(Terrain, TheBoardLaysOneTerrainGroupFromTheCatalogueOnBothSides) {
    harness::Options o = options();
    // Supplies the services; the game under test is a second one, created below.
    harness::MatchHarness other(o);
    // Overrides nothing, so the call below runs the terrain loading of DefaultPack itself.
    struct DefaultTerrainPack : server::DefaultPack {};
    auto game = server::GameController::create(std::make_shared<DefaultTerrainPack>(), other.services());
    game->pack()->EnvironmentLoading();
    for (auto* grid : game->board->getAllGirds())
        EXPECT_EQ(grid->getEnvironment()->className(), "SE_TestPlain");
    EXPECT_EQ(game->board->getAllGirds().size(), 18u);
    EXPECT_THROW(game->board->createGrid(1, 1, 7), std::runtime_error);
    // The test created this game itself, outside the harness, so it also ends it.
    game->DestroyGame();
}

}  // namespace
