// The lottery over a temporary copy of the shipped databases: the pools' picks by scripted draws,
// and whole visits on the real animators in fixed steps, the cards picked through the event system.

#include <gmock/gmock.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "ProgressFixture.h"
#include "engine/Animator.h"
#include "engine/Controls.h"
#include "menus/AllMinorLotteryPool.h"
#include "menus/Lottery.h"
#include "menus/LotteryCard.h"
#include "menus/NormalLotteryPool.h"
#include "ui/ConfirmBox.h"

namespace menustest {
namespace {

// Draws that come in the given order (then 0), each brought into its range by the caller.
LotteryDraws::Script scripted(std::vector<int> values) {
    // The returned callable holds the queue through a shared pointer, so copies of it all draw
    // from the same sequence and none starts over.
    auto q = std::make_shared<std::deque<int>>(values.begin(), values.end());
    return [q](int) {
        if (q->empty()) return 0;
        const int v = q->front();
        q->pop_front();
        return v;
    };
}

// NormalLotteryPool::m_random() is reached without a pool object, so a script set in one test
// would still be there in the next; TearDown takes it out again.
class LotteryTest : public ProgressTest {
  protected:
    void TearDown() override {
        NormalLotteryPool::m_random().script(nullptr);
        ProgressTest::TearDown();
    }
    // Turns a pick into text that EXPECT_EQ can compare: "1" to "4" for a card, "none" for an
    // empty pick. A name that is present must exist in the database, since the loaded card is used
    // unchecked.
    static std::string rarityOf(const std::optional<std::string>& name) {
        if (!name) return "none";
        return std::to_string(GameDatabase::LoadMinor(*name)->Rare());
    }
};

TEST_F(LotteryTest, TheRarityComesFromOneDrawInAHundred) {
    AllMinorLotteryPool pool;
    // Each rarity is tested at the first and last draw that yields it: 0 to 59, 60 to 89, 90 to 97
    // and 98 to 99, which is 60, 30, 8 and 2 draws in a hundred.
    const std::pair<int, std::string> cases[] = {{0, "1"},  {59, "1"}, {60, "2"}, {89, "2"},
                                                 {90, "3"}, {97, "3"}, {98, "4"}, {99, "4"}};
    for (auto [r, rare] : cases) {
        // One GetRandom takes two draws: the first chooses the rarity, the second the card within
        // that rarity's pool.
        NormalLotteryPool::m_random().script(scripted({r, 0}));
        EXPECT_EQ(rarityOf(pool.GetRandom()), rare) << r;
    }
    // Every card of the source is in the pool of its rarity, once.
    size_t total = 0;
    for (int rare = 1; rare <= 4; ++rare) {
        EXPECT_GT(pool.pool(rare).items().size(), 0u) << rare;
        total += pool.pool(rare).items().size();
    }
    EXPECT_EQ(total, GameDatabase::LoadMinors("Classic").size());
    // Other weights: nothing of rarity 1 or 2.
    AllMinorLotteryPool rareOnly({0, 0, 50, 50}, "Classic");
    // Three picks of two draws each. With weights 50 and 50 the rarity draws 0 and 49 both fall to
    // rarity 3, and 50 is the first that falls to rarity 4; a weight of 0 is passed over even by
    // draw 0.
    NormalLotteryPool::m_random().script(scripted({0, 0, 49, 0, 50, 0}));
    EXPECT_EQ(rarityOf(rareOnly.GetRandom()), "3");
    EXPECT_EQ(rarityOf(rareOnly.GetRandom()), "3");
    EXPECT_EQ(rarityOf(rareOnly.GetRandom()), "4");
    // A source without cards yields no name.
    EXPECT_EQ(AllMinorLotteryPool("Nowhere").GetRandom(), std::nullopt);
}

TEST_F(LotteryTest, TheWeightedPickWalksTheRunningSums) {
    NormalLotteryPool even;
    for (const char* n : {"A", "B", "C"}) even.Add(n, 1);
    EXPECT_EQ(even.totalsum(), 3);
    // The running sums are 1, 2 and 3, and the pick is the first entry whose sum is above the
    // draw: 0 gives A, 1 gives B, 2 gives C.
    NormalLotteryPool::m_random().script(scripted({0, 1, 2, 1}));
    std::vector<std::string> picks;
    for (int i = 0; i < 4; ++i) picks.push_back(even.GetRandom().value_or("none"));
    EXPECT_EQ(picks, (std::vector<std::string>{"A", "B", "C", "B"}));

    NormalLotteryPool weighted;
    weighted.Add("A", 1);
    weighted.Add("B", 3);
    // The sums are 1 and 4, so A has draw 0 alone and B has 1 to 3; the script tries both ends of
    // B's range.
    NormalLotteryPool::m_random().script(scripted({0, 1, 3}));
    picks.clear();
    for (int i = 0; i < 3; ++i) picks.push_back(weighted.GetRandom().value_or("none"));
    EXPECT_EQ(picks, (std::vector<std::string>{"A", "B", "B"}));

    EXPECT_EQ(NormalLotteryPool().GetRandom(), std::nullopt);
}

// Steps of the window's visit: the cards turned up, down again, swapped and clickable.
constexpr int kFacesUp = 20, kFacesDown = 90, kClickable = 115, kTurn = 15;

class LotteryVisitTest : public LotteryTest {
  protected:
    void SetUp() override {
        LotteryTest::SetUp();
        // 25 coins are exactly what one cancel costs. They are set before the window opens,
        // because setCoins also resets the EcoController.
        setCoins(25);
        // Three cards of rarity 1: the first, second and third of their pool.
        NormalLotteryPool::m_random().script(scripted({0, 0, 0, 1, 0, 2}));
        lottery = ui().InitWindow<Lottery>();
        ASSERT_NE(lottery, nullptr);
        // The window has its own generator for the swaps, apart from the pools' one. It can be
        // scripted only once InitWindow has made the window, and must be before ShowWindow starts
        // the visit.
        lottery->rd.script(scripted({0, 1, 1, 2, 0, 2, 2, 1, 0, 1, 1, 0, 2, 0, 1, 2, 0, 0, 2, 2, 1, 0}));
        ui().ShowWindow<Lottery>();
        const auto& pool = GameDatabase::LoadMinors("Classic");
        for (const auto& c : pool)
            if (c->Rare() == 1 && names.size() < 3) names.push_back(c->Display());
    }
    struct Card {
        bool front, glow, clickable;
        bool operator==(const Card&) const = default;
    };
    // Reads the state of position i on the table, not of the i-th drawn card; the permutation
    // links the two.
    Card card(int i) const {
        LotteryCard* c = lottery->lotteryCards()[i];
        return {c->m_front->activeSelf(), c->instance()->find("glow")->activeSelf(), c->clickable};
    }
    std::vector<Card> cards() const { return {card(0), card(1), card(2)}; }
    static std::vector<Card> all(Card c) { return {c, c, c}; }
    bool buttonsShown() const { return lottery->m_btnConfirm->node()->activeSelf(); }
    std::string shownAt(int i) const { return lottery->lotteryCards()[i]->shownCard()->Display(); }
    // Sorts a copy, so the window's own order is untouched. {2, 0, 1} sorts to {0, 1, 2}, while a
    // repeated index such as {1, 1, 2} does not.
    bool isPermutation() const {
        auto t = lottery->permutation();
        std::sort(t.begin(), t.end());
        return t == std::array<int, 3>{0, 1, 2};
    }
    // Works only while the card is clickable; the steps after the tap let the cards finish turning
    // before anything is checked.
    void pick(int i) {
        tap(lottery->lotteryCards()[i]->m_btnSelect0);
        eng->runFixedSteps(kTurn);
    }

    Lottery* lottery = nullptr;
    std::vector<std::string> names;
};

TEST_F(LotteryVisitTest, AWholeVisitFromTheDrawToTheCard) {
    std::vector<std::string> drawn;
    for (const auto& c : lottery->cards()) drawn.push_back(c->Display());
    EXPECT_EQ(drawn, names);

    eng->runFixedSteps(kFacesUp);
    EXPECT_EQ(cards(), all({true, false, false}));
    EXPECT_FALSE(buttonsShown());
    EXPECT_EQ(lottery->selection(), Lottery::kNoPick);
    // permutation()[i] is the index of the drawn card lying at position i: with {2, 0, 1},
    // position 0 shows names[2].
    for (int i = 0; i < 3; ++i) EXPECT_EQ(shownAt(i), names[lottery->permutation()[i]]);

    // The step constants count from the start of the visit, so each wait runs just the difference,
    // here 70 steps.
    eng->runFixedSteps(kFacesDown - kFacesUp);
    EXPECT_EQ(cards(), all({false, false, false}));

    // Taken while the cards lie face down and before the swaps, which come between steps 90 and
    // 115.
    const auto before = lottery->permutation();
    eng->runFixedSteps(kClickable - kFacesDown);
    EXPECT_EQ(cards(), all({false, true, true}));
    EXPECT_TRUE(isPermutation());
    EXPECT_NE(lottery->permutation(), before);  // the scripted swaps move the cards
    for (int i = 0; i < 3; ++i) EXPECT_EQ(shownAt(i), names[lottery->permutation()[i]]);
    EXPECT_EQ(lottery->root_animator->currentState(), "Waiting");

    pick(1);
    // The first pick turns up all three cards; just the picked one glows, and it alone stops being
    // clickable.
    EXPECT_EQ(cards(), (std::vector<Card>{{true, false, true}, {true, true, false}, {true, false, true}}));
    EXPECT_TRUE(buttonsShown());
    pick(2);  // a second tap moves the pick
    EXPECT_EQ(lottery->selection(), 2);
    EXPECT_EQ(cards(), (std::vector<Card>{{true, false, true}, {true, false, false}, {true, true, false}}));

    const std::string shown = shownAt(2);
    // Goes from the position through the permutation to the drawn card, to check that the card
    // handed over is the one seen on the table.
    const int id = lottery->cards()[lottery->permutation()[2]]->ChessID();
    EXPECT_EQ(GameDatabase::LoadMinor(id)->Display(), shown);
    const int before2 = owned(id);
    tap(lottery->m_btnConfirm);
    EXPECT_EQ(owned(id), before2 + 1);
    EXPECT_FALSE(showing(lottery));
    ASSERT_TRUE(showing(rewards));
    EXPECT_EQ(rewards->m_textInfo->text, "获得随从 " + shown);
    // Confirming is free; coins go only on a cancel.
    EXPECT_EQ(coins(), 25);
    eng->runFixedSteps(3);
    EXPECT_EQ(lottery->root_animator->currentState(), "Idle");
}

TEST_F(LotteryVisitTest, CancelPaysAndShowsTheSameThreeAgain) {
    eng->runFixedSteps(kClickable);
    pick(0);
    const auto cardsBefore = lottery->cards();

    // 24 coins: the notice box, nothing else.
    setCoins(24);
    const auto t = lottery->permutation();
    tap(lottery->m_btnCancel);
    EXPECT_TRUE(showing(ui().FindWindow<ConfirmBox>()));
    EXPECT_EQ(coins(), 24);
    EXPECT_EQ(lottery->permutation(), t);
    // Some steps pass to show that the refused cancel has not started a new round late: the
    // buttons, and with them the pick, are still there.
    eng->runFixedSteps(5);
    EXPECT_TRUE(buttonsShown());
    ui().HideWindow<ConfirmBox>();

    setCoins(25);
    tap(lottery->m_btnCancel);
    EXPECT_EQ(coins(), 0);
    // The order changes with the tap itself, before any step has run.
    EXPECT_NE(lottery->permutation(), t);
    EXPECT_TRUE(isPermutation());
    eng->runFixedSteps(kFacesUp);
    EXPECT_FALSE(buttonsShown());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(card(i).front && !card(i).glow) << i;  // the reveal again
    EXPECT_EQ(lottery->cards(), cardsBefore);
    // The cancel restarts the timetable, so the cards are clickable again 115 steps after it.
    eng->runFixedSteps(kClickable - kFacesUp);
    EXPECT_EQ(cards(), all({false, true, true}));
    pick(2);
    EXPECT_TRUE(buttonsShown());
    EXPECT_EQ(lottery->selection(), 2);
}

TEST_F(LotteryVisitTest, ConfirmWithoutAPickDoesNothing) {
    eng->runFixedSteps(kClickable);
    const size_t queued = rewards->queued();
    // Called directly instead of through a tap, so that the handler itself has to notice the
    // absent pick.
    lottery->OnClickConfirmBtn();
    EXPECT_TRUE(showing(lottery));
    // The reward queue is compared as well as the window, since a reward could be waiting without
    // being shown.
    EXPECT_EQ(rewards->queued(), queued);
    EXPECT_FALSE(showing(rewards));
    // Escape stays in the lottery.
    pressEscape();
    EXPECT_TRUE(showing(lottery));
}

}  // namespace
}  // namespace menustest
