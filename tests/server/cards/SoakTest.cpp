// Whole matches with the shipped cards, rows and terrain: a scripted person against the computer
// opponent, each side with a random deck drawn from every card class and a random hero.
// Every match must reach its final result within a bounded number of rounds and fight time, with no
// error logged on the way, and its release must leave nothing behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "MatchHarness.h"
#include "ShippedMatch.h"
#include "core/Log.h"
#include "data/TempDataFolder.h"
#include "engine/Random.h"
#include "server/CardRegistry.h"
#include "server/CardRows.h"
#include "server/GameController.h"
#include "server/GameLoader.h"
#include "server/GamePacks.h"
#include "server/IdPool.h"
#include "server/Minor.h"

namespace {

constexpr int kMatches = 200;
constexpr int kMaxRounds = 60;
// Fight time a match may spend pausing between cells (the harness clock cuts it short beyond).
constexpr long long kMaxFightMs = 50'000'000;

// Collects the error lines logged while it lives.
class ErrorLines {
  public:
    ErrorLines() {
        LogSink::instance().setReceiver([this](const LogLine& l) {
            if (l.text.rfind("[ERROR", 0) != 0) return;
            std::lock_guard<std::mutex> lk(m_);
            lines_.push_back(l.text);
        });
    }
    ~ErrorLines() { LogSink::instance().setReceiver({}); }
    std::vector<std::string> take() {
        std::lock_guard<std::mutex> lk(m_);
        return std::exchange(lines_, {});
    }

  private:
    std::mutex m_;
    std::vector<std::string> lines_;
};

std::vector<std::string> randomDeck(engine::Random& rd, const std::vector<std::string>& names, int size) {
    std::vector<std::string> deck;
    for (int i = 0; i < size; ++i)
        deck.push_back(names[static_cast<size_t>(rd.Next(static_cast<int>(names.size())))]);
    return deck;
}

TEST(CardSoak, RandomDecksOfEveryCardPlayWholeMatchesToTheirEnd) {
    TempDataFolder data;
    ErrorLines errors;
    const auto cards = server::CardRegistry::game();
    const cardtest::ShippedNumbers numbers;
    const auto names = cards->names();
    // Two sides of nothing but Lv2_6_FuChouLieYan never damage each other (it never attacks, and its
    // skill needs a card that hit it), so that fight would never end; the card is the opponent's only
    // (no person owns it), and the person's decks leave it out.
    std::vector<std::string> personNames, opponentNames;
    for (const auto& n : names) {
        if (n != "Lv2_6_FuChouLieYan") personNames.push_back(n);
        if (n != "Lv2_1_YueZhiJing") opponentNames.push_back(n);
    }
    const size_t live = server::GameController::liveMatchCount();
    const int freeIds = server::IdPool::cards().freeCount();

    int rounds = 0, mostRounds = 0;
    long long fightMs = 0, longestMatchMs = 0;
    for (uint64_t seed = 1; seed <= kMatches; ++seed) {
        engine::Random rd(seed * 7919);
        harness::Options o;
        o.seed = seed;
        o.againstBot = true;
        o.deck1 = randomDeck(rd, personNames, 24);
        o.deck2 = randomDeck(rd, opponentNames, 24);
        o.hero1 = names[static_cast<size_t>(rd.Next(static_cast<int>(names.size())))];
        o.hero2 = names[static_cast<size_t>(rd.Next(static_cast<int>(names.size())))];
        // The opponent's record holds each class once with its copies; Lv2_1_YueZhiJing shares its
        // card id with Lv1_5_HeiAnFengBao, so a record cannot hold both and the opponent's decks skip it.
        server::AIEnemy opponent(o.hero2, 20);
        std::map<std::string, int> copies;
        for (const auto& c : o.deck2) ++copies[c];
        for (const auto& [c, n] : copies) opponent.addMinors(c, n);
        harness::MatchHarness h(o);
        cardtest::startShipped(h, numbers, std::make_shared<server::DefaultPack>(), opponent, kMaxFightMs);

        const std::string what = "seed " + std::to_string(seed) + ", hero " + o.hero1 + " against " + o.hero2;
        ASSERT_TRUE(h.run([&] { return h.c1->finalSeen || h.c1->roundEnds > kMaxRounds; }, 2'000'000))
            << what;
        ASSERT_FALSE(h.clock->overran()) << what << ": a fight did not end";
        ASSERT_TRUE(h.c1->finalSeen) << what << ": no final result after " << h.c1->roundEnds << " rounds";
        EXPECT_TRUE(std::any_of(h.c1->received.begin(), h.c1->received.end(), [](const std::string& m) {
            return m.find("finalEnd:") != std::string::npos;
        })) << what;
        const auto logged = errors.take();
        ASSERT_TRUE(logged.empty()) << what << ": " << logged.front();
        rounds += h.c1->roundEnds;
        mostRounds = std::max(mostRounds, h.c1->roundEnds);
        fightMs += h.clock->sleptMs();
        longestMatchMs = std::max(longestMatchMs, h.clock->sleptMs());
        h.closeFrom(true);
        h.run();
        ASSERT_TRUE(h.game->isDestroyed()) << what;
    }
    EXPECT_EQ(server::GameController::liveMatchCount(), live);
    EXPECT_EQ(server::IdPool::cards().freeCount(), freeIds);
    RecordProperty("matches", kMatches);
    RecordProperty("rounds", rounds);
    RecordProperty("mostRounds", mostRounds);
    RecordProperty("longestMatchFightSeconds", static_cast<int>(longestMatchMs / 1000));
    std::printf(
        "soak: %d matches, %d rounds (at most %d in one), %lld s of fight pauses (at most %lld s in one)\n",
        kMatches, rounds, mostRounds, fightMs / 1000, longestMatchMs / 1000);
}

}  // namespace
