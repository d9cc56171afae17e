/*
 * Runs fights on a loaded match and checks the messages each side received and the health, coins
 * and round that result. A call to actionController->start() returns when the fight is over, so
 * whatever has to happen during the fight is set up first: a registered listener, the clock's
 * duringSleep callback, or a message queued at a client. Time is read from the harness clock as
 * the sum of the pauses the fight asked for. Tests call clearGot before the action under test, so
 * that messages from loading or from placing cards do not count.
 */
#include <gtest/gtest.h>

#include "LoadedMatch.h"

namespace {

using server::Minor;

class Fight : public LoadedMatch {
  protected:
    // Returns the countdown values one side received, in order of arrival. rfind with position 0
    // is a prefix test, and the dereference relies on such a message carrying a value.
    std::vector<std::string> timeleft(bool p1) {
        std::vector<std::string> out;
        for (const auto& t : got(p1))
            if (t.rfind("GameData|type:timeleft", 0) == 0) out.push_back(*Message(t).get("value"));
        return out;
    }
};

TEST_F(Fight, BothBoardsEmptyIsADrawAndTheNextRoundStarts) {
    clearGot();
    g->actionController->start();
    EXPECT_TRUE(saw("Controller|type:roundEnd,value:mid", true));
    EXPECT_TRUE(saw("Controller|type:roundEnd,value:mid", false));
    EXPECT_FALSE(saw("GameData|type:playerdamage"));
    EXPECT_EQ(g->board->getRound(), 2);
    EXPECT_EQ(g->coinManager->getRedCoin(), 1 + 2);
    EXPECT_TRUE(saw("env|type:enable,x:1,y:2"));
    // For round 2 this is 2 * 15 + 20 = 50, the value from which the second countdown starts in
    // ThePreparationCountdownStartsEachFight.
    EXPECT_EQ(g->actionController->timer().getTime(), 2 * 15 + 20);
}

TEST_F(Fight, TheLastCardFallingEndsTheFightButThePassKeepsPausing) {
    place(true, "T_Brute", 1, 1);
    Minor* foe = place(false, "T_Pacifist", 1, 1);
    const long long t0 = h->clock->sleptMs();
    clearGot();
    g->actionController->start();
    EXPECT_TRUE(foe->isDestroyed());
    // The only opposing card falls, yet the time slept is that of nine pauses, 9 * 300 = 2700 ms,
    // so the result must not cut the pass short.
    EXPECT_EQ(h->clock->sleptMs() - t0, 9 * 300);
    EXPECT_TRUE(saw("Controller|type:roundEnd,value:win,isP1:True"));
    EXPECT_TRUE(saw("Controller|type:roundEnd,value:lose,isP1:False", false));
    EXPECT_TRUE(saw("GameData|type:playerdamage,value:1,isP1:False"));
    // A side starts with 20 health and this loss costs 1.
    EXPECT_EQ(g->dataManager->getHealth(false), 19);
    // Order of the end: new offers, then the loss, then the results.
    std::vector<std::string> kinds;
    for (const auto& t : got(true)) {
        Message m(t);
        // A message without a type becomes an empty string, which matches none of the three kinds
        // and is passed over.
        auto type = m.get("type").value_or("");
        if (type == "shop" || type == "playerdamage" || type == "roundEnd") kinds.push_back(type);
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"shop", "playerdamage", "roundEnd"}));
}

TEST_F(Fight, AFightOpensWithTheFirstSideThenTheBoardP1FirstThenTheSave) {
    // The ids are copied as text before the fight, so the expected messages do not depend on the
    // cards' state afterwards.
    const std::string mine = place(true, "T_Brute", 1, 1)->getUniqueId();
    const std::string foe = place(false, "T_Pacifist", 1, 1)->getUniqueId();
    clearGot();
    g->actionController->start();
    // The test does not fix which side begins. It asks the controller once the fight is over, so
    // the flag has to keep its value through the end of the round.
    const std::string first = g->actionController->getFirstActionPlayer() ? "True" : "False";
    // Both iterators must belong to one container, so this relies on got returning a reference and
    // not a fresh copy. It also needs at least four messages to have arrived.
    const std::vector<std::string> opening(got(true).begin(), got(true).begin() + 4);
    EXPECT_EQ(opening, (std::vector<std::string>{
                           "Controller|type:roundStart,isP1:" + first + "$",
                           "Attach|x:1,y:1,uuid:" + mine + ",show:True,isP1:True$",
                           "Attach|x:1,y:1,uuid:" + foe + ",show:True,isP1:False$",
                           "Controller|type:saveChessboard$",
                       }));
}

TEST_F(Fight, EveryFifthPassGivesEveryBoardCardOnePower) {
    place(true, "T_Pacifist", 1, 1);
    place(false, "T_Pacifist", 1, 1);
    // Notes the pass number and the acting card's power on each action. Priority 5 is the first to
    // run in the phase before the action, so no listener of a lower priority has run yet for that
    // action.
    struct Watch : server::ActionListener<server::MinorActionEvent> {
        server::ActionController* ac;
        std::vector<std::pair<int, int>> passAndPower;
        void onEventCallBack(server::MinorActionEvent& e) override {
            passAndPower.emplace_back(ac->getActRound(), e.getMinor()->getcurrentPower());
        }
        int piority() const override { return 5; }
    } watch;
    watch.ac = g->actionController.get();
    g->handler->registerEvent<server::MinorActionEvent>(&watch);
    g->actionController->start();
    // The listener is a local object and the handler keeps being used by the match, so it has to
    // be taken out before the test returns.
    g->handler->unregisterEvent<server::MinorActionEvent>(&watch);
    // Keeps the loop below from passing on an empty record. With two cards that each act once per
    // pass, ten entries make five passes.
    ASSERT_GE(watch.passAndPower.size(), 10u);
    // Power is 0 up to pass 4 and 1 from pass 5 on. A second gain within the same fight would fail
    // the check.
    for (const auto& [pass, power] : watch.passAndPower) EXPECT_EQ(power, pass >= 5 ? 1 : 0) << pass;
}

TEST_F(Fight, AFightThatNothingDecidesEndsAsADrawAfterItsLastPass) {
    // Cards whose every action is cancelled never harm each other.
    struct NoAction : server::ActionListener<server::MinorActionEvent> {
        void onEventCallBack(server::MinorActionEvent& e) override { e.setCancelled(true); }
        // A positive priority puts the cancellation in the phase before the action, in time to
        // prevent it.
        int piority() const override { return 5; }
    } block;
    place(true, "T_Fighter", 1, 1);
    place(false, "T_Fighter", 1, 1);
    g->handler->registerEvent<server::MinorActionEvent>(&block);
    clearGot();
    g->actionController->start();
    g->handler->unregisterEvent<server::MinorActionEvent>(&block);
    // The pass counter is left at its last value after the fight, so it can be compared with the
    // limit here.
    EXPECT_EQ(g->actionController->getActRound(), server::ActionController::kMaxPasses);
    EXPECT_EQ(count("Controller|type:roundEnd,value:mid"), 1);
    EXPECT_FALSE(g->isGameOver());
}

TEST_F(Fight, HealthFallingToZeroEndsTheGameWithoutAnotherRound) {
    place(true, "T_Brute", 1, 1);
    place(false, "T_Pacifist", 1, 1);
    // The loss of 1 that this fight brings takes the side from 1 to exactly 0, the edge at which
    // the game is over.
    g->dataManager->setHealth(false, 1);
    clearGot();
    g->actionController->start();
    EXPECT_EQ(got(true).back(), "Controller|type:roundEnd,value:win,finalEnd:win,isP1:True$");
    EXPECT_EQ(got(false).back(), "Controller|type:roundEnd,value:lose,finalEnd:lose,isP1:False$");
    EXPECT_TRUE(g->isGameOver());
    // Still round 1 and still the first countdown: the end of the game has to come before any
    // preparation of another round.
    EXPECT_EQ(g->board->getRound(), 1);
    EXPECT_EQ(g->actionController->timer().getTime(), server::ActionController::kFirstCountdown);
    // The end of the game also clears the listeners that cards had on the bus.
    EXPECT_EQ(g->handler->count<server::MinorDeathEvent>(), 0u);
    // Nothing starts again.
    g->actionController->start();
    EXPECT_FALSE(saw("Controller|type:newRound"));
    EXPECT_EQ(count("Controller|type:roundStart"), 1);
}

TEST_F(Fight, AHigherPriorityRaisedInTheSameTurnWins) {
    place(true, "T_Brute", 1, 1);
    place(false, "T_Pacifist", 1, 1);
    // The fall of the only opposing card would give player 1 the win. This listener reacts to the
    // same death in the later phase and names player 2 with priority 4, which outranks the result
    // of the fall, so player 1 loses the health.
    struct Decider : server::ActionListener<server::MinorDeathEvent> {
        server::ActionController* ac;
        void onEventCallBack(server::MinorDeathEvent&) override { ac->set_winner(false, 4); }
        int piority() const override { return -1; }
    } decider;
    decider.ac = g->actionController.get();
    g->handler->registerEvent<server::MinorDeathEvent>(&decider);
    clearGot();
    g->actionController->start();
    EXPECT_TRUE(saw("Controller|type:roundEnd,value:lose", true));
    EXPECT_EQ(g->dataManager->getHealth(true), 19);
    g->handler->unregisterEvent<server::MinorDeathEvent>(&decider);
}

TEST_F(Fight, AFailingRuleEndsTheFightCleanlyAndLaterFightsStillStart) {
    place(true, "T_Faulty", 1, 1);
    place(false, "T_Brute", 1, 1);
    clearGot();
    g->actionController->start();
    // An exception from a card's rule must not leave the controller in the fighting state, or the
    // second start below would be refused. The failed fight still gets its roundEnd, and the match
    // moves on to round 2.
    EXPECT_TRUE(g->actionController->isStopped());
    EXPECT_FALSE(g->actionController->isFighting());
    EXPECT_TRUE(saw("Controller|type:roundEnd"));
    EXPECT_EQ(g->board->getRound(), 2);
    g->actionController->start();
    EXPECT_EQ(count("Controller|type:roundStart"), 2);
}

TEST_F(Fight, ThePreparationCountdownStartsEachFight) {
    place(true, "T_Brute", 1, 1);
    place(false, "T_Pacifist", 1, 1);
    clearGot();
    // The one pending task is the countdown that was queued when loading finished. Running it
    // counts down and then plays the whole fight before runOne returns.
    ASSERT_EQ(h->tasks->pending(), 1u);
    const long long t0 = h->clock->sleptMs();
    h->tasks->runOne();
    std::vector<std::string> expected;
    // Counts 20 down to 0 with both ends included, which makes 21 values and therefore 21 seconds.
    for (int s = 20; s >= 0; --s) expected.push_back(std::to_string(s));
    EXPECT_EQ(timeleft(true), expected);
    EXPECT_EQ(timeleft(false), expected);
    EXPECT_TRUE(saw("Controller|type:roundEnd,value:win"));
    // The 21 seconds of the countdown plus nine pauses of the fight: 21000 + 2700 = 23700 ms.
    EXPECT_EQ(h->clock->sleptMs() - t0, 21 * 1000 + 9 * 300);
    EXPECT_EQ(g->actionController->timer().getTime(), 50);
    // The end of the round has queued the next countdown, again as a single task.
    EXPECT_EQ(h->tasks->pending(), 1u);
    clearGot();
    h->tasks->runOne();
    EXPECT_EQ(timeleft(true).front(), "50");
}

// A rule that puts a card on a cell while a fight runs: the placement is shown at once.
TEST_F(Fight, APlacementDuringAFightIsShown) {
    place(true, "T_Brute", 1, 1);
    place(false, "T_Brute", 1, 1);
    // The cell has to be enabled before the fight, since the callback below expects setMinor to
    // accept the card there.
    g->board->getGrid(1, 2, true)->enable();
    std::string summoned;
    // Called during the pauses of the fight. The id also serves as the marker that the card has
    // been summoned: it is empty at the first pause and makes later pauses return at once. The
    // callback takes the match lock before it touches the pool and the board.
    h->clock->duringSleep = [&] {
        if (!summoned.empty()) return;
        auto lk = g->lock();
        Minor* m = g->minorPool->summonSpecificCard("T_Fighter", true);
        summoned = m->getUniqueId();
        EXPECT_TRUE(g->board->getGrid(1, 2, true)->setMinor(m));
    };
    clearGot();
    g->actionController->start();
    EXPECT_TRUE(saw("Attach|x:1,y:2,uuid:" + summoned + ",show:True"));
}

// The requests of the preparation (a placement from the shop, a move, a sale, a heal, a protection),
// sent between "roundStart" and "roundEnd", change nothing and answer nothing; after "roundEnd"
// the same requests work.
TEST_F(Fight, TheBoardIsFrozenWhileAFightRuns) {
    // Keeps the cards next to the request texts that name them, so the same set can be built and
    // sent twice: once during the fight, once after it.
    struct Setup {
        Minor *sold, *healed, *protectedOne, *moved, *offer;
        std::vector<std::string> requests;
    };
    auto setUp = [&] {
        Setup s;
        s.sold = place(true, "T_Brute", 1, 1);
        s.healed = place(true, "T_Fighter", 1, 2);
        s.protectedOne = place(true, "T_Striker", 2, 1);
        s.moved = place(true, "T_Pacifist", 2, 2);
        // The card needs lost health, or the heal request would have nothing to restore and the
        // later check of health + 2 could not hold.
        s.healed->Damage(nullptr, server::DamageType::Skill, 2);
        g->board->getGrid(2, 3, true)->enable();
        g->board->getGrid(3, 1, true)->enable();
        s.offer = nullptr;
        // Takes the last level 1 card of the shop that still has the Deck status. If there is none
        // the expectation below fails, but setup goes on and uses the pointer.
        for (Minor* m : g->minorPool->getMinorsInShop(true))
            if (m->GetMinorStatus() == server::MinorStatus::Deck && m->getLevel() == 1) s.offer = m;
        EXPECT_NE(s.offer, nullptr);
        // Extra coins, so that a request turned down during the fight is not turned down merely
        // for want of money.
        g->coinManager->changeRedCoin(5);
        s.requests = {
            "Attach|x:3,y:1,uuid:" + s.offer->getUniqueId(),
            "Attach|x:2,y:3,uuid:" + s.moved->getUniqueId(),
            "Minor|type:Sell,uuid:" + s.sold->getUniqueId(),
            "Minor|type:Heal,uuid:" + s.healed->getUniqueId(),
            "Minor|type:Safe,uuid:" + s.protectedOne->getUniqueId(),
        };
        return s;
    };
    // What the requests could change.
    auto snapshot = [&](const Setup& s) {
        std::vector<std::string> out{std::to_string(g->coinManager->getRedCoin())};
        for (auto* cell : g->board->getOneSideGirds(true))
            out.push_back(cell->getMinor() ? cell->getMinor()->getUniqueId() : "-");
        for (Minor* m : {s.sold, s.healed, s.protectedOne, s.moved, s.offer})
            out.push_back(std::to_string(static_cast<int>(m->GetMinorStatus())) + "/" +
                          std::to_string(m->getcurrentHealth()) + "/" + (m->getIsProtected() ? "safe" : ""));
        return out;
    };

    Setup before = setUp();
    place(false, "T_Brute", 1, 1);
    place(false, "T_Brute", 1, 2);
    bool tried = false;
    // Acts once, at the first pause inside a fight. The flag is set before the requests are sent,
    // so a pause that came up while they are handled would not send them again.
    h->clock->duringSleep = [&] {
        if (tried || !g->actionController->isFighting()) return;
        tried = true;
        auto was = snapshot(before);
        // Comes after the snapshot and directly before the requests, so anything received from
        // here on would be an answer to them.
        clearGot();
        for (const auto& r : before.requests) send(true, r);
        EXPECT_EQ(snapshot(before), was);
        EXPECT_TRUE(got(true).empty());
        EXPECT_TRUE(got(false).empty());
    };
    g->actionController->start();
    // Without this the test would pass even if the callback had not run.
    ASSERT_TRUE(tried);
    ASSERT_FALSE(g->actionController->isFighting());
    ASSERT_FALSE(g->isGameOver());

    // After the fight: a fresh board of the side, the same requests.
    for (Minor* m : g->board->getOneSideMinor(true)) g->minorPool->DestroySpecificCard(m);
    Setup after = setUp();
    const int health = after.healed->getcurrentHealth();
    for (const auto& r : after.requests) send(true, r);
    // getMinor takes y before x, unlike getGrid and the messages: the card sent to x:3,y:1 is read
    // with 1, 3, and the one sent to x:2,y:3 with 3, 2.
    EXPECT_EQ(g->board->getMinor(true, 1, 3), after.offer);
    EXPECT_EQ(g->board->getMinor(true, 3, 2), after.moved);
    EXPECT_TRUE(after.sold->isDestroyed());
    // The base value was read after the damage of 2 in setUp, so the heal has given back exactly
    // those 2.
    EXPECT_EQ(after.healed->getcurrentHealth(), health + 2);
    EXPECT_TRUE(after.protectedOne->getIsProtected());
}

TEST_F(Fight, ASurrenderDuringAFightStopsItAndEndsTheGame) {
    place(true, "T_Brute", 1, 1);
    place(false, "T_Brute", 1, 1);
    // Queued before the fight starts, because start does not return until the fight has ended; the
    // client's message is then taken in while the fight is running.
    h->c2->queue("Controller|type:surrender");
    clearGot();
    g->actionController->start();
    EXPECT_TRUE(g->isGameOver());
    EXPECT_FALSE(g->actionController->isFighting());
    EXPECT_EQ(count("Controller|type:roundStart"), 1);
    EXPECT_EQ(count("Minor|type:action"), 2) << "only the first cell acted";
    EXPECT_TRUE(saw("Controller|type:roundEnd,value:win,finalEnd:win"));
    EXPECT_TRUE(saw("Controller|type:roundEnd,value:lose,finalEnd:lose", false));
    // Giving up sets the side's health to -1, not 0, whatever it was before.
    EXPECT_EQ(g->dataManager->getHealth(false), -1);
    EXPECT_FALSE(saw("Controller|type:newRound"));
}

TEST_F(Fight, ASurrenderInThePreparationEndsTheGame) {
    clearGot();
    send(true, "Controller|type:surrender");
    // Each receiver reads isP1 as "this is about you": the side that gave up gets True and the
    // other gets False for the same event.
    EXPECT_EQ(got(true).front(), "Controller|type:surrender,isP1:True$");
    EXPECT_EQ(got(false).front(), "Controller|type:surrender,isP1:False$");
    EXPECT_TRUE(saw("GameData|type:playerhealth,value:0,isP1:True"));
    EXPECT_TRUE(saw("MinorPool|type:shop", true));
    EXPECT_TRUE(saw("MinorPool|type:shop", false));
    EXPECT_TRUE(saw("GameData|type:playerhealth,value:-1,isP1:True"));
    EXPECT_EQ(got(true).back(), "Controller|type:roundEnd,value:lose,finalEnd:lose,isP1:True$");
    EXPECT_EQ(got(false).back(), "Controller|type:roundEnd,value:win,finalEnd:win,isP1:False$");
    // From here on the game is over. A second surrender, a shop request and the tasks still in the
    // queue must all stay without an answer.
    clearGot();
    send(false, "Controller|type:surrender");
    send(true, "MinorPool|type:lock");
    h->run();
    EXPECT_TRUE(got(true).empty());
    EXPECT_TRUE(got(false).empty());
}

TEST_F(Fight, ADisconnectDuringAFightStopsItAndFreesTheMatch) {
    place(true, "T_Brute", 1, 1);
    place(false, "T_Brute", 1, 1);
    // The count covers all matches alive in the process, so it is compared with its value before
    // the fight and not with a fixed number.
    const size_t live = server::GameController::liveMatchCount();
    h->c2->queue("Controller|type:close");
    clearGot();
    g->actionController->start();
    EXPECT_TRUE(g->isDestroyed());
    EXPECT_EQ(server::GameController::liveMatchCount(), live - 1);
    EXPECT_FALSE(saw("Controller|type:roundEnd"));
    // The last text is the close itself, with no round result before it and without the $ that
    // ends the other messages.
    EXPECT_EQ(got(true).back(), "Controller|type:close");
    // Whatever the fight left in the queue must be able to run against a match that is already
    // destroyed.
    h->run();
}

TEST_F(Fight, ADisconnectDuringThePreparationFreesTheMatch) {
    h->closeFrom(true);
    EXPECT_TRUE(g->isDestroyed());
    EXPECT_TRUE(h->c2->closeSeen);
    h->run();  // the queued countdown finds the match destroyed
    EXPECT_FALSE(saw("GameData|type:timeleft", false));
}

TEST_F(Fight, APeerThatStopsReadingIsDropped) {
    // The write to this client no longer makes progress, so the next send has to drop the player
    // instead of waiting for it and holding up the other side.
    h->c2->transport->stalled = true;
    g->SendToAll(Message("GameData|type:note"));
    EXPECT_TRUE(h->c2->player->dropped());
    EXPECT_TRUE(h->c2->transport->closed);
    g->SendToAll(Message("GameData|type:note"));  // dropped at once, nothing written
    // Dropping the player only marks it and closes its transport during the send; the check for a
    // destroyed match comes after the queued work has run, and by then the other client has seen
    // the close.
    h->run();
    EXPECT_TRUE(g->isDestroyed());
    EXPECT_TRUE(h->c1->closeSeen);
}

// Same loaded match, but the second side is played by the computer and holds six harmless cards.
class BotFight : public LoadedMatch {
  protected:
    harness::Options options() override {
        auto o = LoadedMatch::options();
        o.againstBot = true;
        o.deck2 = harness::repeat({"T_Pacifist"}, 6);
        return o;
    }
};

TEST_F(BotFight, ReadyStartsOneFightPerRoundOnThePersonsRequest) {
    EXPECT_EQ(h->tasks->pending(), 0u);  // no countdown against the computer side
    place(true, "T_Brute", 1, 1);
    clearGot();
    send(true, "Controller|type:startFight");
    send(true, "Controller|type:startFight");  // handled after the first fight: starts round 2's
    // Each request played a full fight before it returned, so two requests give two fights and
    // take the board from round 1 to round 3.
    EXPECT_EQ(count("Controller|type:roundStart"), 2);
    EXPECT_EQ(count("Controller|type:newRound"), 2);
    EXPECT_EQ(g->board->getRound(), 3);
    // With 1 health left, the third fight ends the game. The fourth request must then start
    // nothing, and the count stays at 3.
    g->dataManager->setHealth(false, 1);
    send(true, "Controller|type:startFight");
    EXPECT_TRUE(g->isGameOver());
    send(true, "Controller|type:startFight");
    EXPECT_EQ(count("Controller|type:roundStart"), 3);
}

// Builds its own harness because the fixtures above start from a match that has finished loading.
// With the client's automatic answers off, loading cannot complete, so the request arrives too
// early and lastFightRound stays 0.
TEST(BotLoading, ReadyDuringLoadingIsIgnored) {
    harness::Options o;
    o.againstBot = true;
    o.deck1 = harness::repeat({"T_Brute"}, 3);
    o.deck2 = harness::repeat({"T_Pacifist"}, 3);
    harness::MatchHarness h(o);
    h.c1->answersLoading = false;
    h.start();
    h.run();
    h.c1->player->onBytes("Controller|type:startFight$");
    EXPECT_FALSE(h.game->actionController->isFighting());
    EXPECT_EQ(h.game->actionController->lastFightRound(), 0);
}

}  // namespace
