/*
 * Builds a two-player match that a test drives by hand, and tears it down afterwards. SetUp fills
 * game, g and the players, which the other helpers use without checking them. Cards are summoned
 * through the minor pool, fight events go straight to the handler, and sent reads back what P1 was
 * told.
 */
#include "EffectsMatch.h"

#include <fstream>

#include "server/ActionController.h"
#include "server/CardRegistry.h"
#include "server/CardRows.h"
#include "server/CoinManager.h"
#include "server/GamingBoard.h"
#include "server/ServerDeckPool.h"
#include "server/TaskRunner.h"
#include "server/terrain/TerrainRegistry.h"

namespace effects_test {

// Writes the fields directly, so whatever a buff has added to them is overwritten. Call it before
// giving buffs.
void E_Card::tune(int power, int health, int cooldown) {
    currentPower = power;
    currentHealth = maxHealth = health;
    cooldownCount = maxCooldown = cooldown;
}

namespace {
class NoPack final : public server::GamePacks {
  public:
    void EnvironmentLoading() override {}
};

std::shared_ptr<server::TableCardRows> rows() {
    auto r = std::make_shared<server::TableCardRows>();
    // The ids match what A_cardID returns in the two classes, and the names match those registered
    // in SetUp.
    for (int id : {801, 802}) {
        server::CardRow row;
        row.ChessID = id;
        row.Name = id == 801 ? "E_Card" : "E_Outsider";
        row.Power = 2;
        row.Health = 5;
        row.Cooldown = 3;
        row.Level = 1;
        row.InGroup = id == 801 ? 1 : 2;
        row.SkillType = "Once";
        row.GroupDisplay = "测试";
        r->add(row);
    }
    return r;
}
}  // namespace

void EffectsMatch::SetUp() {
    server::MatchServices s;
    auto reg = std::make_shared<server::CardRegistry>();
    reg->add<E_Card>("E_Card");
    reg->add<E_Outsider>("E_Outsider");
    s.cards = reg;
    s.rows = rows();
    s.terrain = server::TerrainRegistry::game();
    s.tasks = std::make_shared<server::ManualTaskRunner>();
    s.seed = seed;
    s.logTraffic = false;
    game = server::GameController::create(std::make_shared<NoPack>(), s);
    g = game.get();
    p1 = std::make_shared<RecordingPlayer>();
    p2 = std::make_shared<RecordingPlayer>();
    p1->setIsP1(true);
    p2->setIsP1(false);
    g->init(p1, p2);
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 3; ++y) {
            g->board->addGrid(x, y, std::make_unique<PlainTerrain>(), std::make_unique<PlainTerrain>());
            cell(true, x, y)->enable();
            cell(false, x, y)->enable();
        }
    // No extra turn for a falling card: tests decide every turn themselves.
    g->actionController->setFirstDeathActioned();
}

void EffectsMatch::TearDown() {
    // game is null if SetUp failed before creating it, and a test may already have destroyed the
    // match.
    if (game && !game->isDestroyed()) game->DestroyGame();
}

E_Card* EffectsMatch::offBoard(bool red, int power, int health) {
    auto* m = dynamic_cast<E_Card*>(g->minorPool->summonSpecificCard("E_Card", red));
    EXPECT_NE(m, nullptr);
    if (m) m->tune(power, health);
    return m;
}

E_Card* EffectsMatch::place(bool red, int x, int y, int power, int health, const std::string& cls,
                            int cooldown) {
    auto* m = dynamic_cast<E_Card*>(g->minorPool->summonSpecificCard(cls, red));
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this
    // function returns a pointer.
    EXPECT_NE(m, nullptr);
    if (!m) return nullptr;
    m->tune(power, health, cooldown);
    EXPECT_TRUE(cell(red, x, y)->setMinor(m));
    return m;
}

server::ServerGrid* EffectsMatch::cell(bool red, int x, int y) const {
    return g->board->getGrid(x, y, red);
}

void EffectsMatch::fightStart(int round) {
    // One event object goes through both phases, so the second can see what listeners of the first
    // changed in it.
    server::FightStartEvent e(round);
    g->handler->callEvent(e, false);
    g->handler->callEvent(e, true);
}

void EffectsMatch::fightEnd(int round, int winner) {
    server::FightFinishEvent e(round, winner);
    g->handler->callEvent(e, false);
    g->handler->callEvent(e, true);
}

std::set<std::string> listedBuffNames() {
    std::ifstream in(std::string(QUORVANE_SOURCE_DIR) + "/src/server/buffs/buff_names.txt");
    // A file that cannot be opened fails here and leaves the set empty, so later name checks fail
    // too.
    EXPECT_TRUE(in) << "buff_names.txt";
    std::set<std::string> listed;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) listed.insert(line);
    return listed;
}

void expectSafeAndListed(const server::buffs::Buff& b, const std::set<std::string>& listed) {
    // These characters divide a message such as Minor|type:initBuff,...$. A full-width comma in
    // UTF-8 passes, since none of its bytes is ASCII.
    for (const std::string& text : {b.name(), b.display(), b.description()})
        EXPECT_EQ(text.find_first_of(",:|$"), std::string::npos) << b.name() << ": " << text;
    EXPECT_TRUE(listed.count(b.name())) << b.name();
}

std::vector<Message> EffectsMatch::sent(const std::string& type, const std::string& uuid) const {
    std::vector<Message> out;
    for (const Message& m : p1->received) {
        if (m.get("type").value_or("") != type) continue;
        // The id may be the card's or the buff's; an initBuff message carries both, so either one
        // finds it.
        if (!uuid.empty() && m.get("uuid").value_or("") != uuid && m.get("buffuuid").value_or("") != uuid)
            continue;
        out.push_back(m);
    }
    return out;
}

}  // namespace effects_test
