/*
 * Drives matches with harness clients and checks what the server accepts, sends and logs. Whole
 * matches are compared by their transcripts, so equal seeds must produce equal messages. The
 * fixtures on a loaded match look at the isP1 stamp, the traffic log and requests that come at the
 * wrong time, while the loading tests switch off the clients' automatic answers and send the steps
 * by hand. Text given to onBytes needs the $ that ends a message, and run() has to follow wherever
 * the effect depends on queued work.
 */
#include <gtest/gtest.h>

#include "core/Log.h"
#include "server/GamePacks.h"

#include "LoadedMatch.h"

namespace {

using harness::MatchHarness;
using harness::Options;
using server::GameController;
using server::Minor;

// Both decks hold 24 names, 4 * 6 and 3 * 8, which is the most a side may bring: 25 closes the
// match, as the PlayerData test shows.
Options twoPeople(uint64_t seed = 7) {
    Options o;
    o.seed = seed;
    o.deck1 = harness::repeat({"T_Brute", "T_Fighter", "T_Striker", "T_Cycler"}, 6);
    o.deck2 = harness::repeat({"T_Fighter", "T_Pacifist", "T_Striker"}, 8);
    return o;
}

Options againstBot(uint64_t seed = 7) {
    Options o = twoPeople(seed);
    o.againstBot = true;
    return o;
}

// Plays a match to its result, closes it from the first side and returns the messages of all
// receivers. They are appended in a fixed order, first client, then second client or computer
// side, so that two runs can be compared directly.
std::vector<std::string> playWhole(const Options& o) {
    MatchHarness h(o);
    h.start();
    EXPECT_TRUE(h.playToEnd());
    EXPECT_TRUE(h.game->isGameOver());
    h.closeFrom(true);
    h.run();
    EXPECT_TRUE(h.game->isDestroyed());
    // Guards against a match that only came to its end by running past the clock's limit.
    EXPECT_FALSE(h.clock->overran());
    auto transcript = h.c1->received;
    if (h.c2) transcript.insert(transcript.end(), h.c2->received.begin(), h.c2->received.end());
    if (h.bot) transcript.insert(transcript.end(), h.bot->received.begin(), h.bot->received.end());
    return transcript;
}

TEST(WholeMatch, TwoPeoplePlayFromLoadingToTheFinalResultAndRepeatFromTheSeed) {
    // Taken first and compared after three matches: each of them has to leave the count when it is
    // closed.
    const size_t before = GameController::liveMatchCount();
    auto first = playWhole(twoPeople(7));
    auto again = playWhole(twoPeople(7));
    auto other = playWhole(twoPeople(8));
    EXPECT_EQ(first, again);
    // A different seed has to show in the transcript, otherwise the equality above would prove
    // nothing about the seed.
    EXPECT_NE(first, other);
    EXPECT_EQ(GameController::liveMatchCount(), before);
    // The transcript joins both clients, so one start per person makes 2.
    EXPECT_EQ(std::count(first.begin(), first.end(), "Controller|type:gameStart$"), 2);
    EXPECT_GT(std::count(first.begin(), first.end(), "GameData|type:timeleft,value:20$"), 0);
}

TEST(WholeMatch, APersonAgainstTheComputerSidePlaysToTheEndAndRepeats) {
    auto first = playWhole(againstBot(3));
    EXPECT_EQ(first, playWhole(againstBot(3)));
    EXPECT_GT(std::count(first.begin(), first.end(), "Controller|type:newRound$"), 0);
    // There is no countdown against the computer side, so the first value of one must not turn up.
    EXPECT_EQ(std::count(first.begin(), first.end(), "GameData|type:timeleft,value:20$"), 0);
}

TEST(WholeMatch, TheMatchIsReleasedOnceClosed) {
    // Outlives the inner scope without owning the match. Once the harness and its pointer are
    // gone, a task, player or listener that still held a shared pointer would keep this from
    // expiring.
    std::weak_ptr<GameController> weak;
    {
        MatchHarness h(twoPeople());
        h.start();
        ASSERT_TRUE(h.playToEnd());
        weak = h.game;
        h.closeFrom(false);
        h.run();
        EXPECT_TRUE(h.c1->closeSeen);
        EXPECT_EQ(h.c1->received.back(), "Controller|type:close");
        h.game.reset();
    }
    EXPECT_TRUE(weak.expired());
}

// --- Stamping ---

class Stamping : public LoadedMatch {
  protected:
    // ownerIsP1 matters only for an owned message; otherwise isP1 is left unset.
    Message note(bool owned, bool ownerIsP1) {
        Message m("GameData|type:note");
        if (owned) m.setIsP1(ownerIsP1);
        return m;
    }
};

TEST_F(Stamping, OwnedAndUnownedMessagesForEachSender) {
    struct Case {
        bool owned, ownerIsP1;
        int sender;  // 0 both, 1 player1Send, 2 player2Send
        const char* p1;
        const char* p2;
    };
    // For an owned message the stamp says whether the receiver is the owner: owned by player 2 and
    // sent to both, it reads False at player 1 and True at player 2. An unowned message stays bare
    // when sent to both, but the single-side senders stamp it as if player 1 owned it, True for
    // player 1 and False for player 2.
    const Case cases[] = {
        {false, true, 0, "GameData|type:note$", "GameData|type:note$"},
        {false, true, 1, "GameData|type:note,isP1:True$", nullptr},
        {false, true, 2, nullptr, "GameData|type:note,isP1:False$"},
        {true, false, 0, "GameData|type:note,isP1:False$", "GameData|type:note,isP1:True$"},
        {true, true, 0, "GameData|type:note,isP1:True$", "GameData|type:note,isP1:False$"},
        {true, false, 1, "GameData|type:note,isP1:False$", nullptr},
        {true, false, 2, nullptr, "GameData|type:note,isP1:True$"},
    };
    for (const auto& c : cases) {
        clearGot();
        Message m = note(c.owned, c.ownerIsP1);
        if (c.sender == 0) g->SendToAll(m);
        if (c.sender == 1) g->player1Send(m);
        if (c.sender == 2) g->player2Send(m);
        EXPECT_EQ(got(true), c.p1 ? std::vector<std::string>{c.p1} : std::vector<std::string>{});
        EXPECT_EQ(got(false), c.p2 ? std::vector<std::string>{c.p2} : std::vector<std::string>{});
        // Holds for owned messages too: the owner is kept apart from the message's fields, and the
        // stamp goes on what is sent, not on the caller's object. One message can therefore be
        // sent to both sides with different stamps.
        EXPECT_EQ(m.get("isP1"), std::nullopt) << "the caller's message stays unstamped";
    }
}

TEST_F(Stamping, TheSendersSideOverridesWhatTheClientWrote) {
    // Receives the messages whose text begins with its identity and keeps the side that each one
    // claims to come from.
    struct Probe : MessageListener {
        std::string Identity() const override { return "Probe"; }
        void onMessageReceived(const Message& m) override { sides.push_back(m.getIsP1()); }
        std::vector<bool> sides;
    } probe;
    g->registerMessageListener(&probe);
    // Each client claims to be the other side. The listener has to see the side of the connection,
    // so false comes first and then true.
    send(false, "Probe|type:x,isP1:True");
    send(true, "Probe|type:x,isP1:False");
    EXPECT_EQ(probe.sides, (std::vector<bool>{false, true}));
    g->unregisterMessageListener(&probe);
}

TEST_F(Stamping, AListenerThatThrowsDoesNotStopTheNextMessage) {
    struct Thrower : MessageListener {
        std::string Identity() const override { return "Probe"; }
        void onMessageReceived(const Message&) override {
            // A handler for std::exception alone would let this int through. The third call shows
            // that delivery goes on after both kinds.
            if (++calls == 2) throw 42;  // not a standard exception
            throw std::runtime_error("boom");
        }
        int calls = 0;
    } thrower;
    g->registerMessageListener(&thrower);
    send(true, "Probe|type:x");
    send(true, "Probe|type:x");
    send(true, "Probe|type:x");
    EXPECT_EQ(thrower.calls, 3);
    // The listener lives on the stack, so it must leave the match before the test returns.
    g->unregisterMessageListener(&thrower);
}

class Traffic : public Stamping {
  protected:
    harness::Options options() override {
        auto o = Stamping::options();
        o.logTraffic = true;
        return o;
    }
};

TEST_F(Traffic, EveryMessageInAndOutIsLoggedWithItsPrefix) {
    // The sink is one shared instance, so lines left from setup are thrown away before the
    // messages under test.
    LogSink::instance().drain();
    send(false, "Probe|type:x");
    g->SendToAll(note(false, true));
    g->SendToAll(note(true, false));
    g->player1Send(note(false, true));
    g->player2Send(note(false, true));
    std::vector<std::string> lines;
    // Keeps the lines about the two test messages and cuts each one after its first "] ", which
    // leaves the direction in brackets as the start of the text.
    for (const auto& l : LogSink::instance().drain())
        if (l.text.find("GameData|type:note") != std::string::npos ||
            l.text.find("Probe|") != std::string::npos)
            lines.push_back(l.text.substr(l.text.find("] ") + 2));
    // An unowned message to both sides is the same text twice and gets one line. An owned one
    // differs by its stamp and gets a line per receiver.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[P2 -> server]  Probe|type:x$",
                         "[server -> P1&P2]  GameData|type:note$",
                         "[server -> P1]  GameData|type:note,isP1:False$",
                         "[server -> P2]  GameData|type:note,isP1:True$",
                         "[server -> P1]  GameData|type:note,isP1:True$",
                         "[server -> P2]  GameData|type:note,isP1:False$",
                     }));
}

// A peer's text is escaped in its traffic line; a peer that floods the match with malformed requests
// (pieces that do not parse, numbers that are not numbers) grows the log by a bounded amount: a few
// lines of each, without stack traces, then counts; its traffic is counted with them.
TEST_F(Traffic, APeersTextIsEscapedAndItsMalformedRequestsAreSummarised) {
    LogSink::instance().drain();
    send(true, "Probe|type:a\nStopping Server");
    auto lines = LogSink::instance().drain();
    ASSERT_EQ(lines.size(), 1u);
    // The line break the peer sent appears as a backslash and an n, so the peer cannot begin a log
    // line of its own.
    EXPECT_NE(lines[0].text.find("[P1 -> server]  Probe|type:a\\nStopping Server"), std::string::npos);

    std::string flood;
    // Two bad requests per turn, 1000 in all: a piece that does not parse and a placement whose x
    // is not a number. They arrive in a single call, 33 bytes a turn or 16500 together.
    for (int i = 0; i < 500; ++i) flood += "junk:1$Attach|x:abc,y:1,uuid:100$";
    h->c1->player->onBytes(flood);
    size_t bytes = 0;
    std::vector<std::string> texts;
    for (const auto& l : LogSink::instance().drain()) {
        bytes += l.text.size() + 1;
        texts.push_back(l.text);
        EXPECT_EQ(l.text.find('\n'), std::string::npos) << l.text;
    }
    std::cout << "log growth for 1000 malformed requests (" << flood.size() << " bytes): " << bytes
              << " bytes in " << texts.size() << " lines\n";
    // The limit is for the whole flood, so even a few bytes logged per request would break it.
    EXPECT_LT(bytes, 2000u);
    // Counts lines, not occurrences, and holds texts by reference, so the same helper works on the
    // second batch after texts is cleared and filled again.
    auto has = [&](const std::string& part) {
        return std::count_if(texts.begin(), texts.end(),
                             [&](const std::string& t) { return t.find(part) != std::string::npos; });
    };
    // The two kinds alternate, so the first five bad requests are three of junk and two with
    // "abc". Those have lines of their own; from the sixth on they are only counted.
    EXPECT_EQ(has("server caught Error from message junk:1"), 3);
    EXPECT_EQ(has("Server caught error malformed number \"abc\""), 2);
    EXPECT_EQ(has("P1 malformed requests: 1000 so far"), 1);
    EXPECT_EQ(has("[P1 -> server]"), 3);  // until the sixth malformed request

    // The other side's traffic is logged as before; the flooding side's is not, and its total closes
    // its account.
    send(false, "Probe|type:x");
    send(true, "Probe|type:y");
    // The match is closed from the other side, and the total for player 1 is still written.
    h->closeFrom(false);
    h->run();
    texts.clear();
    for (const auto& l : LogSink::instance().drain()) texts.push_back(l.text);
    EXPECT_EQ(has("[P2 -> server]  Probe|type:x$"), 1);
    EXPECT_EQ(has("Probe|type:y"), 0);
    EXPECT_EQ(has("P1 malformed requests: 1000 in all"), 1);
}

// --- Requests outside their phase or of the wrong side ---

class Requests : public LoadedMatch {};

TEST_F(Requests, DeckAndUserAreRefusedOnceLoadingIsOver) {
    const size_t cards = g->minorPool->getAllMinors().size();
    send(true, "GameData|type:deck,value:T_Brute-T_Brute");
    send(false, "GameData|type:user,value:T_Hero");
    EXPECT_EQ(g->minorPool->getAllMinors().size(), cards);
    // The second side was loaded without a hero, so a request accepted by mistake would show up
    // here as a hero.
    EXPECT_EQ(g->playerOf(false)->getUser(), nullptr);
    EXPECT_NE(g->playerOf(true)->getUser(), nullptr);
}

TEST_F(Requests, NoPlayerMaySummonDestroyOrDrawAtWill) {
    Minor* mine = place(true, "T_Fighter", 1, 1);
    clearGot();
    send(true, "MinorPool|type:summon");
    send(true, "Controller|type:destroy,uuid:" + mine->getUniqueId());
    send(true, "Controller|type:refresh");
    send(true, "Controller|type:prepared");
    send(true, "Controller|type:startFight");  // between two people the countdown starts fights
    EXPECT_TRUE(got(true).empty());
    EXPECT_FALSE(mine->isDestroyed());
    // A request that is allowed still gets its answer, so the silence above was a refusal and not
    // a dead connection.
    send(true, "MinorPool|type:lock");
    EXPECT_TRUE(saw("MinorPool|type:lock,value:True"));
}

TEST_F(Requests, HeroSkillCountsOnlyAcceptedUsesAndIgnoresHiddenTargets) {
    Minor* foe = place(false, "T_Brute", 1, 1);
    // A card in the opponent's shop exists in the pool but is not visible to player 1, so its id
    // must be treated like an unknown one.
    Minor* hiddenOffer = g->minorPool->getMinorsInShop(false).front();
    server::BasePlayer* p1 = g->playerOf(true);
    send(true, "Controller|type:skill");                                       // no target: not counted
    send(true, "Controller|type:skill,target:" + hiddenOffer->getUniqueId());  // the opponent's shop
    send(true, "Controller|type:skill,target:12345");
    // All three attempts so far were turned down, and none of them may use up one of the hero's
    // uses.
    EXPECT_EQ(p1->getSkillUses(), 0);
    send(true, "Controller|type:skill,target:" + foe->getUniqueId());
    send(true, "Controller|type:skill,target:" + foe->getUniqueId());
    send(true, "Controller|type:skill,target:" + foe->getUniqueId());  // beyond the hero's two uses
    EXPECT_EQ(p1->getSkillUses(), 2);
    // Two uses have left the card at 1 health. The third changes nothing, and neither does the
    // attempt of the side without a hero.
    EXPECT_EQ(foe->getcurrentHealth(), 1);
    send(false, "Controller|type:skill,target:" + foe->getUniqueId());  // a side without a hero
    EXPECT_EQ(foe->getcurrentHealth(), 1);
    // The cast relies on the hero of this side being a T_Hero. Its initialisation must have run
    // once, not once per use.
    EXPECT_EQ(static_cast<testcards::T_Hero*>(p1->getUser())->initCalls, 1);
}

// --- Loading ---

class Loading : public ::testing::Test {
  protected:
    // The automatic answers have to be off before start, or the clients would carry the match
    // through loading. After run the loader waits in its first step for both sides.
    void SetUp() override {
        h = std::make_unique<MatchHarness>(twoPeople());
        h->c1->answersLoading = false;
        h->c2->answersLoading = false;
        h->start();
        h->run();
    }
    void step(bool p1, const std::string& text) { (p1 ? h->c1 : h->c2)->player->onBytes(text + "$"); }
    // Confirms the current step for both sides and lets the queued work run; the loader moves on
    // by at most the step that was waiting.
    void prepared() {
        step(true, "GameLoad|type:prepared");
        step(false, "GameLoad|type:prepared");
        h->run();
    }
    std::unique_ptr<MatchHarness> h;
};

TEST_F(Loading, StepsAdvanceOnlyWhenServerAndBothSidesAreReady) {
    using Step = server::GameLoader::LoadStep;
    EXPECT_EQ(h->game->loader->getStep(), Step::LoadData);
    step(true, "GameLoad|type:prepared");
    h->run();
    // One side alone is not enough, even after the queue has run.
    EXPECT_EQ(h->game->loader->getStep(), Step::LoadData);
    // Data before it is asked for is refused.
    step(true, "GameData|type:deck,value:T_Brute");
    step(false, "GameLoad|type:prepared");
    h->run();
    EXPECT_EQ(h->game->loader->getStep(), Step::SendData);
    // The deck sent one step too early was dropped and not kept for later: the pool is still empty
    // now that decks are being asked for.
    EXPECT_TRUE(h->game->minorPool->getAllMinors().empty());
    // No shop to lock and no fight to start while loading.
    h->c1->received.clear();
    step(true, "Controller|type:lock");
    step(true, "MinorPool|type:lock");
    step(true, "Controller|type:surrender");
    EXPECT_TRUE(h->c1->received.empty());
    EXPECT_FALSE(h->game->minorPool->isLocked(true));
}

TEST_F(Loading, DecksAndHeroesAreTakenOncePerSide) {
    prepared();
    ASSERT_TRUE(h->game->loader->awaitingPlayerData());
    // The separator at the end gives no second card, and the request without a value adds nothing,
    // so the deck holds one.
    step(true, "GameData|type:deck,value:T_Brute-");
    step(true, "GameData|type:deck");
    EXPECT_EQ(h->game->minorPool->getDeck(true).size(), 1u);
    EXPECT_FALSE(h->game->minorPool->deckArrived(true));
    step(false, "GameData|type:deck,value:T_Brute-T_Fighter");
    // A second deck from the same side neither replaces nor extends the first, which keeps its two
    // cards.
    step(false, "GameData|type:deck,value:T_Brute-T_Fighter-T_Cycler");
    // An unknown hero is ignored without using up the side's choice, so T_Hero is still taken.
    // After that the choice is fixed and T_Brute changes nothing.
    step(true, "GameData|type:user,value:Dragon");
    step(true, "GameData|type:user,value:T_Hero");
    step(true, "GameData|type:user,value:T_Brute");
    EXPECT_EQ(h->game->minorPool->getDeck(false).size(), 2u);
    EXPECT_TRUE(h->game->minorPool->deckArrived(false));
    ASSERT_NE(h->game->playerOf(true)->getUser(), nullptr);
    EXPECT_EQ(h->game->playerOf(true)->getUser()->A_name(), "T_Hero");
    // Two more steps need the confirmation of both sides before the game counts as started.
    prepared();
    prepared();
    EXPECT_TRUE(h->game->isGameStarted());
    // The pack is written from the receiver's view. Player 2 brought no hero, so its user1 is
    // empty, and user2 names the hero of player 1.
    EXPECT_NE(
        std::find(h->c2->received.begin(), h->c2->received.end(),
                  "GameData|type:pack,coin:0,user1:,user2:T_Hero,health1:20,health2:20,gamemode:1,SE:"
                  "TestPlain-TestPlain-TestPlain-TestPlain-TestPlain-TestPlain-TestPlain-TestPlain-TestPlain,"
                  "isP1:False$"),
        h->c2->received.end());
}

// What a side may bring. A request that no same-version client sends ends the match as a close.
// Between two people with the default pack (the local-network host) only cards a player can hold
// are taken; a level's pack, and the computer side's match, take what the level hands out.
TEST(PlayerData, DeckAndHeroRequestsAreTakenSkippedOrCloseTheMatch) {
    // Test rows in which T_Pacifist is a story card and T_Cycler a derived one.
    auto rows = testcards::rows();
    for (auto [id, source] : {std::pair{906, "Level"}, std::pair{904, "Derive"}}) {
        auto r = *rows->row(id);
        r.Source = source;
        rows->add(r);
    }
    // One request of player 1 and its outcome. localNetwork selects the default pack; the stricter
    // rules for cards and heroes apply only when it is set and againstBot is not.
    struct Case {
        const char* name;
        bool localNetwork, againstBot;
        std::string deck, hero;
        bool closed;
        std::vector<std::string> made;  // the P1 deck created
        const char* heroMade;           // nullptr: none
    };
    const std::string full = server::wire::join(harness::repeat({"T_Brute"}, 24), '-');
    // One name over the limit. This closes the match in both kinds of game, also where the choice
    // of cards is otherwise free.
    const std::string tooMany = full + "-T_Brute";
    const Case cases[] = {
        {"an unknown name is skipped",
         false,
         false,
         "T_Brute-Dragon-T_Fighter",
         "",
         false,
         {"T_Brute", "T_Fighter"},
         nullptr},
        {"24 names", false, false, full, "", false, harness::repeat({"T_Brute"}, 24), nullptr},
        {"25 names", false, false, tooMany, "", true, {}, nullptr},
        {"25 names against the computer side", false, true, tooMany, "", true, {}, nullptr},
        {"a level takes a story card and any hero",
         false,
         false,
         "T_Pacifist-T_Cycler",
         "T_Brute",
         false,
         {"T_Pacifist", "T_Cycler"},
         "T_Brute"},
        {"a level ignores an unknown hero", false, false, "T_Brute", "Dragon", false, {"T_Brute"}, nullptr},
        {"host: collectible cards and a hero card",
         true,
         false,
         "T_Brute-Dragon-T_Fighter",
         "T_Hero",
         false,
         {"T_Brute", "T_Fighter"},
         "T_Hero"},
        {"host: a story card", true, false, "T_Brute-T_Pacifist", "", true, {}, nullptr},
        {"host: a derived card", true, false, "T_Cycler", "", true, {}, nullptr},
        {"host: a card that is no hero as the hero",
         true,
         false,
         "T_Brute",
         "T_Brute",
         true,
         {"T_Brute"},
         nullptr},
        {"host: an unknown hero", true, false, "T_Brute", "Dragon", true, {"T_Brute"}, nullptr},
        {"default pack against the computer side",
         true,
         true,
         "T_Pacifist",
         "T_Brute",
         false,
         {"T_Pacifist"},
         "T_Brute"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Options o = c.againstBot ? againstBot() : twoPeople();
        o.rows = rows;
        // The harness must not bring a deck for player 1, since each case sends its own below.
        o.deck1 = {};
        if (c.localNetwork) o.pack = std::make_shared<server::DefaultPack>();
        MatchHarness h(o);
        h.c1->answersLoading = false;
        // The second client exists only between two people, and the computer side only in the
        // other kind of match, so both pointers are tested before use throughout the loop.
        if (h.c2) h.c2->answersLoading = false;
        h.start();
        h.run();
        auto send = [&](const std::string& text) { h.c1->player->onBytes(text + "$"); };
        send("GameLoad|type:prepared");
        if (h.c2) h.c2->player->onBytes("GameLoad|type:prepared$");
        h.run();
        // Decks and heroes are refused outside this step, so a case that did not get here would
        // test nothing.
        ASSERT_TRUE(h.game->loader->awaitingPlayerData());
        send("GameData|type:deck,value:" + c.deck);
        if (!c.hero.empty()) send("GameData|type:user,value:" + c.hero);
        // A close caused by the request takes effect through the queue, so the checks wait for it.
        h.run();

        EXPECT_EQ(h.game->isDestroyed(), c.closed);
        EXPECT_EQ(h.c1->closeSeen, c.closed);
        if (h.c2) {
            EXPECT_EQ(h.c2->closeSeen, c.closed);
        }
        if (h.bot) {
            EXPECT_EQ(h.bot->closed, c.closed);
        }
        // A closed match is not looked at further; the deck and hero named in a case count only
        // where the match goes on.
        if (c.closed) continue;
        std::vector<std::string> made;
        for (Minor* m : h.game->minorPool->getDeck(true)) made.push_back(m->A_name());
        EXPECT_EQ(made, c.made);
        Minor* hero = h.game->playerOf(true)->getUser();
        // A missing hero and a null heroMade both turn into the empty string, so the two can be
        // compared.
        EXPECT_EQ(hero ? hero->A_name() : "", c.heroMade ? c.heroMade : "");
    }
}

TEST_F(Loading, TheTimeLimitSendsCloseAndEmptiesTheBus) {
    // The limit is reached on the last of kStepLimit pulses: the ones before it return true, and
    // that one returns false and sends the close.
    for (int i = 0; i < server::GameLoader::kStepLimit - 1; ++i) EXPECT_TRUE(h->game->loader->pulse());
    EXPECT_FALSE(h->game->loader->pulse());
    EXPECT_EQ(h->c1->received.back(), "Controller|type:close$");
    EXPECT_EQ(h->c2->received.back(), "Controller|type:close$");
    // Running out of time only asks the clients to leave. The match is destroyed when one of them
    // has closed.
    EXPECT_FALSE(h->game->isDestroyed());
    h->closeFrom(true);
    h->run();
    EXPECT_TRUE(h->game->isDestroyed());
}

TEST_F(Loading, ADisconnectDuringLoadingFreesTheMatch) {
    const size_t live = GameController::liveMatchCount();
    // The connection breaks with no message from the client, and the match must end all the same
    // and tell the other side.
    h->c2->player->onPeerClosed();
    h->run();
    EXPECT_TRUE(h->game->isDestroyed());
    EXPECT_EQ(GameController::liveMatchCount(), live - 1);
    EXPECT_TRUE(h->c1->closeSeen);
    step(true, "GameLoad|type:prepared");  // dropped: the player has left its match
    // Neither the late confirmation nor the closed match may leave a task behind, such as a
    // countdown.
    EXPECT_EQ(h->tasks->pending(), 0u);
}

}  // namespace
