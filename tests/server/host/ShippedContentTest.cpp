// The shipped game over sockets: its card classes, card rows, terrain and data version, with the
// computer opponent against a person and two people through the host.

#include <gtest/gtest.h>

#include "AiTestKit.h"
#include "SocketKit.h"
#include "data/GameDatabase.h"
#include "data/TempDataFolder.h"
#include "server/CardRegistry.h"
#include "server/CardRows.h"
#include "server/GamePacks.h"
#include "server/Minor.h"
#include "server/ai/AIEnemy.h"
#include "server/ai/AIPlayer.h"
#include "server/host/BotServerSocket.h"
#include "server/host/MainServerSocket.h"

using namespace sockkit;

namespace {

// Each test gets its own price table and list of deck names, both read from the game's registry
// and rows in SetUp, so the decks follow the shipped content instead of naming cards.
class ShippedContent : public ::testing::Test {
  protected:
    void SetUp() override {
        drainLog();
        auto cards = server::CardRegistry::game();
        auto rows = server::databaseCardRows();
        for (const auto& name : cards->names()) {
            auto row = rows->row(cards->create(name)->A_cardID());
            // A class without a row is priced 99, so takeTurn passes it over while the client has
            // fewer coins than that.
            level[name] = row ? row->Level : 99;
            if (name.rfind("I_", 0) == 0) tierOne.push_back(name);
        }
        // The opponent's deck below indexes the first three names directly and deckOf divides by
        // the list's size, so a shorter list has to stop the test here.
        ASSERT_GE(tierOne.size(), 3u);
    }
    void TearDown() override { drainLog(); }

    static net::ServerSettings shipped(net::ServerSettings s) {
        s.version = nullptr;  // the installed data version
        // Replaces the whole match struct, so the three resets have to follow it; set earlier,
        // they would be overwritten.
        s.match = aikit::services();
        s.match.cards = nullptr;  // the game's classes, rows and terrain
        s.match.rows = nullptr;
        s.match.terrain = nullptr;
        return s;
    }
    std::unique_ptr<ProtocolClient> person(const std::vector<std::string>& deck, const std::string& hero,
                                           bool bot) {
        auto settings = clientSettings();
        settings.version = [] { return GameDatabase::version; };  // as the game fills it in
        auto c = std::make_unique<ProtocolClient>(deck, hero, bot, settings);
        // Reads the fixture's map at each call, so the client must not outlive the fixture; names
        // the map lacks cost 99 as well.
        c->setLevels([this](const std::string& n) { return level.count(n) ? level.at(n) : 99; });
        return c;
    }
    std::vector<std::string> deckOf(size_t first) {
        std::vector<std::string> d;
        // Wraps around the list, so twelve cards come out however few names there are: with five
        // names, deckOf(3) takes 3, 4, 0, 1, 2, 3 and so on.
        for (size_t i = 0; i < 12; ++i) d.push_back(tierOne[(first + i) % tierOne.size()]);
        return d;
    }

    TempDataFolder data;
    std::map<std::string, int> level;
    std::vector<std::string> tierOne;
};

}  // namespace

TEST_F(ShippedContent, APersonPlaysTheComputerOpponentToTheEnd) {
    net::BotServerSocket server(shipped(botSettings()));
    server::AIEnemy enemy("The_Light", 8);
    enemy.addMinors(tierOne[0], 4).addMinors(tierOne[1], 4).addMinors(tierOne[2], 4);
    server.loadData(enemy.getAIPlayer(), std::make_shared<server::DefaultPack>());
    auto client = person(deckOf(0), "The_Mang", true);
    client->connect(server.boundPort());
    ASSERT_TRUE(client->waitFinal());
    EXPECT_GT(client->placements(), 0);
}

TEST_F(ShippedContent, HeroCardsAreTheHeroClassesWhetherOrNotTheyHaveASkillRow) {
    auto cards = server::CardRegistry::game();
    auto rows = server::databaseCardRows();
    // Only the first row spells out std::tuple; it fixes the type that the bare braces of the
    // others convert to. The_WhiteX shows that the two flags are independent: a hero, yet not
    // collectible.
    for (auto [name, hero, collectible] : {std::tuple{"The_White", true, true},
                                           {"The_Yue", true, true},
                                           {"The_WhiteX", true, false},
                                           {"I_ShiXiMuShi", false, true}}) {
        auto row = rows->row(cards->create(name)->A_cardID());
        ASSERT_TRUE(row) << name;
        EXPECT_EQ(row->Hero, hero) << name;
        EXPECT_EQ(row->Source == "Classic", collectible) << name;
    }
}

TEST_F(ShippedContent, TwoPeoplePlayThroughTheHostToTheEnd) {
    net::MainServerSocket host(shipped(hostSettings()));
    host.OpenServer();
    const int port = host.waitForPort();
    auto first = person(deckOf(0), "The_Light", false);
    auto second = person(deckOf(3), "The_White", false);  // the starting hero, without a skill row
    first->connect(port);
    // Waiting here fixes who is first in the queue; connecting both at once would leave the order
    // to their handshakes.
    ASSERT_TRUE(host.waitForQueued(1, kGuard));
    second->connect(port);
    ASSERT_TRUE(host.waitForMatches(1, kGuard));
    ASSERT_TRUE(first->waitFinal());
    ASSERT_TRUE(second->waitFinal());
    EXPECT_NE(first->finalResult(), second->finalResult());
}
