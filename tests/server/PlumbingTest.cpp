/*
 * Tests what a match rests on: drawing card ids from a pool, reading numbers and framed requests,
 * and refusing a match without card classes. The pool for card ids is shared by the whole process,
 * so tests that use it must leave it as they found it. The fixtures built on LoadedMatch bring a
 * match with its own cards.
 */
#include <gtest/gtest.h>

#include <set>

#include "LoadedMatch.h"
#include "server/IdPool.h"
#include "server/TaskRunner.h"
#include "server/Wire.h"

namespace {

// Both ends belong to the range, so 100 to 109 holds ten ids; ten draws give ten different ones
// and the eleventh throws.
TEST(IdPool, DrawsEveryFreeIdOnceThenFails) {
    server::IdPool pool(100, 109);
    engine::Random r(3);
    std::set<int> got;
    for (int i = 0; i < 10; ++i) got.insert(pool.acquire(r));
    EXPECT_EQ(got.size(), 10u);
    EXPECT_EQ(*got.begin(), 100);
    EXPECT_EQ(*got.rbegin(), 109);
    EXPECT_THROW(pool.acquire(r), server::IdRangeExhausted);
    pool.release(104);
    // Releasing a free id again must not add it twice: one id is free afterwards, so the next draw
    // has to give 104.
    pool.release(104);
    pool.release(5000);  // outside the range: ignored
    EXPECT_EQ(pool.freeCount(), 1);
    EXPECT_EQ(pool.acquire(r), 104);
}

TEST(IdPool, ALeaseGivesItsIdsBackAndTheSameSeedDrawsTheSameIds) {
    server::IdPool pool(1, 50);
    std::vector<int> first, second;
    {
        server::IdLease lease(pool);
        engine::Random r(8);
        for (int i = 0; i < 20; ++i) first.push_back(lease.acquire(r));
        EXPECT_EQ(pool.freeCount(), 30);
    }
    // The end of the block ended the lease, which gave back its 20 ids: 30 free became 50.
    EXPECT_EQ(pool.freeCount(), 50);
    server::IdLease lease(pool);
    engine::Random r(8);
    for (int i = 0; i < 20; ++i) second.push_back(lease.acquire(r));
    EXPECT_EQ(first, second);
}

TEST(Wire, NumbersAreStrict) {
    EXPECT_EQ(server::wire::parseInt("-12"), -12);
    // 2147483648 is one more than a 32-bit int can hold, so overflow is an error and not a wrapped
    // value.
    for (const char* bad : {"", "-", "1a", " 1", "+1", "99999999999", "2147483648"})
        EXPECT_THROW(server::wire::parseInt(bad), server::wire::MalformedRequest) << bad;
}

TEST(MatchServices, AMatchWithoutCardClassesIsRefused) {
    server::MatchServices s;
    s.tasks = std::make_shared<server::ManualTaskRunner>();
    EXPECT_THROW(server::GameController::create(std::make_shared<testcards::TestPack>(), s),
                 std::invalid_argument);
}

class Receiving : public LoadedMatch {};

TEST_F(Receiving, BytesAreFramedIntoMessagesWhateverTheReadsLookLike) {
    const std::string id = g->minorPool->getMinorsInShop(true).front()->getUniqueId();
    clearGot();
    auto* player = h->c1->player.get();
    // No $ has arrived yet, so the piece is kept and nothing is answered.
    player->onBytes("Controller|type:lo");
    EXPECT_TRUE(got(true).empty());
    // The text up to the first $ completes the kept piece. Each good request flips the lock, so
    // the replies run True, False, True.
    player->onBytes("ck$  MinorPool|type:lock$\nnonsense$Controller type:lock$Controller|type:lock$");
    // Three good requests, one piece without ":" dropped, one malformed piece logged and skipped.
    EXPECT_EQ(got(true), (std::vector<std::string>{"MinorPool|type:lock,value:True,isP1:True$",
                                                   "MinorPool|type:lock,value:False,isP1:True$",
                                                   "MinorPool|type:lock,value:True,isP1:True$"}));
    (void)id;
}

TEST_F(Receiving, CardIdsOfLiveMatchesNeverCollideAndComeBackWhenAMatchGoes) {
    std::set<std::string> ids;
    for (auto* m : g->minorPool->getAllMinors()) ids.insert(m->getUniqueId());
    const int freeBefore = server::IdPool::cards().freeCount();
    {
        // Lives in its own block so that the match is gone, and its ids are back, before the last
        // check.
        harness::MatchHarness other(options());
        other.c1->autoPlay = false;
        other.c2->autoPlay = false;
        other.start();
        other.run([&] { return other.game->isGameStarted(); });
        for (auto* m : other.game->minorPool->getAllMinors()) EXPECT_EQ(ids.count(m->getUniqueId()), 0u);
        EXPECT_LT(server::IdPool::cards().freeCount(), freeBefore);
    }
    EXPECT_EQ(server::IdPool::cards().freeCount(), freeBefore);
}

}  // namespace

namespace {

class IdsRunOut : public LoadedMatch {};

TEST_F(IdsRunOut, ACardThatGetsNoIdIsNotCreatedAndTheMatchGoesOn) {
    engine::Random r(1);
    std::vector<int> held;
    while (server::IdPool::cards().freeCount() > 0) held.push_back(server::IdPool::cards().acquire(r));
    // Counted just before the failing call, to show that a card without an id leaves no listener
    // behind.
    const size_t listeners = g->getListenerList().size();
    EXPECT_THROW(g->minorPool->summonSpecificCard("T_Brute", true), server::IdRangeExhausted);
    EXPECT_EQ(g->getListenerList().size(), listeners);
    // Without this the shared pool would stay empty and later card creation in this process would
    // fail.
    for (int id : held) server::IdPool::cards().release(id);
    EXPECT_NE(g->minorPool->summonSpecificCard("T_Brute", true), nullptr);
}

}  // namespace
