/*
 * Builds a complete match in memory, with a scripted client for P1 and a quiet bot for P2, and
 * lets a test drive it step by step. The game and the harness share one clock and one task runner,
 * so nothing advances until run() pumps tasks and client messages. Card numbers come from a row
 * table that the fixture and the game both hold, which is why a test can edit a row and see it in
 * cards made later. Actions go either straight to the game's objects or in as player requests
 * followed by run(), and their effects are read back from the game's state or from the texts P1's
 * client received.
 */
#include "CardMatch.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "net/Message.h"
#include "server/ActionController.h"
#include "server/ActionEventHandler.h"
#include "server/CardRegistry.h"
#include "server/CoinManager.h"
#include "server/GameLoader.h"
#include "server/GamingBoard.h"
#include "server/ServerDeckPool.h"
#include "server/ServerGameDataManager.h"
#include "server/ServerGrid.h"
#include "server/SmallEnvironment.h"
#include "server/Wire.h"
#include "server/buffs/PowerChange.h"

namespace cardtest {

namespace {

// Terrain without any effect: initBuff adds nothing, so card numbers in a test are not altered by
// the cell. The class name is the row name with "SE_" in front, the form that
// FixtureTerrain::create looks up.
class NamedTerrain final : public server::SmallEnvironment {
  public:
    explicit NamedTerrain(std::string name) { m_name = std::move(name); }
    int A_cardID() const override { return 1; }
    void initBuff(std::vector<std::shared_ptr<server::Buff>>&) override {}
    std::string className() const override { return "SE_" + m_name; }
};

class FixtureTerrain final : public server::TerrainCatalog {
  public:
    std::vector<std::string> rowsOfGroup(int group) const override {
        switch (group) {
            case 1:
                return {"TestPlain", "TestMeadow"};
            case 2:
                return {"TestDune"};
            case 3:
                return {"TestMarsh", "TestPlain"};
            default:
                return {};
        }
    }
    // Takes the prefixed class name, while rowsOfGroup lists bare names: "SE_TestDune" gives a
    // terrain named "TestDune", and a bare "TestDune" gives null.
    std::unique_ptr<server::SmallEnvironment> create(const std::string& className) const override {
        for (const char* n : {"TestPlain", "TestMeadow", "TestDune", "TestMarsh"})
            if (className == std::string("SE_") + n) return std::make_unique<NamedTerrain>(n);
        return nullptr;
    }
};

}  // namespace

std::shared_ptr<server::TerrainCatalog> fixtureTerrain() {
    return std::make_shared<FixtureTerrain>();
}

int tierOf(const std::string& cls) {
    static const std::pair<const char*, int> prefixes[] = {
        {"V_", 5}, {"IV_", 4}, {"III_", 3}, {"II_", 2}, {"I_", 1}};
    // rfind with position 0 tests only the start of the name. "II_DaKuaiTou" fails "III_" and
    // matches "II_", giving 2; it could not match "I_", whose second character is an underscore.
    for (auto& [p, t] : prefixes)
        if (cls.rfind(p, 0) == 0) return t;
    return 0;
}

void CardMatch::SetUp() {
    data_ = std::make_unique<TempDataFolder>();
    auto registry = server::CardRegistry::game();
    rows_ = std::make_shared<FixtureRows>();
    // Each registered class is created once just to learn its id, the key of its row. All rows
    // exist before the game is created, so the decks are already built from them.
    for (const auto& name : registry->names()) {
        auto card = registry->create(name);
        server::CardRow r;
        r.ChessID = card->A_cardID();
        r.Name = name;
        r.Power = 1;
        r.Health = 10;
        r.Cooldown = -1;
        // The level follows the class prefix, so II_DaKuaiTou gets 2; names without a tier, for
        // which tierOf gives 0, are raised to 1.
        r.Level = std::max(1, tierOf(name));
        r.InGroup = 1;
        r.SkillType = "Cycle";
        r.GroupDisplay = "清耀城";
        rows_->rows[r.ChessID] = r;
    }
    harness::Options o;
    o.seed = 5;
    o.againstBot = true;
    o.deck1 = deckOf(true);
    h_ = std::make_unique<harness::MatchHarness>(o);
    h_->c1->autoPlay = false;
    h_->c1->sendsStartFight = false;

    server::MatchServices s;
    s.clock = h_->clock;
    s.tasks = h_->tasks;
    s.cards = registry;
    s.rows = rows_;
    s.terrain = fixtureTerrain();
    s.passBonus = server::makePassPowerBonus;
    s.seed = o.seed;
    s.logTraffic = false;
    game_ = server::GameController::create(h_->pack, s);
    bot = std::make_shared<harness::ScriptedBot>(deckOf(false), "", true);
    h_->game = game_;
    game_->loader->init(h_->c1->player, bot);
    // Loading is finished by queued tasks and messages, so it has to be pumped before the check
    // below. If that check fails, SetUp returns with g and script_ still null, and TearDown copes
    // with both.
    run();
    ASSERT_TRUE(game_->isGameStarted()) << "the fixture's match did not finish loading";
    g = game_.get();
    script_ = std::make_unique<server::CardDraws::Script>(
        std::initializer_list<engine::Random*>{&g->minorRandom(), &g->board->random()});
}

void CardMatch::TearDown() {
    // The script was built over pointers to the game's two random sources, so it goes before the
    // game. The harness stays until DestroyGame's remaining tasks have run on its task runner.
    script_.reset();
    if (game_ && !game_->isDestroyed()) {
        game_->DestroyGame();
        h_->tasks->runAll();
    }
    game_.reset();
    h_.reset();
    data_.reset();
}

void CardMatch::run() {
    // Tasks go first; a client message is delivered only when no task could run, and the loop ends
    // when neither is left. The step limit keeps a match that always schedules more work from
    // hanging the test.
    for (int i = 0; i < 100000; ++i) {
        if (h_->tasks->runOne()) continue;
        if (h_->c1->deliverOne()) continue;
        break;
    }
}

// Returns a reference into the shared table, so the caller's edits apply to later lookups. The
// card created here only supplies the id.
server::CardRow& CardMatch::numbers(const std::string& cls) {
    auto card = server::CardRegistry::game()->create(cls);
    if (!card) throw std::invalid_argument("no card class " + cls);
    return rows_->rows.at(card->A_cardID());
}

// Overwrites all four fields: leaving out the last arguments puts the cooldown back to -1 and the
// skill type to "Cycle". Level and group keep their values.
void CardMatch::stats(const std::string& cls, int power, int health, int cooldown,
                      const std::string& skillType) {
    server::CardRow& r = numbers(cls);
    r.Power = power;
    r.Health = health;
    r.Cooldown = cooldown;
    r.SkillType = skillType;
}

server::Minor* CardMatch::place(bool red, const std::string& cls, int x, int y) {
    server::Minor* m = g->minorPool->summonSpecificCard(cls, red);
    if (!m) throw std::invalid_argument("no card class " + cls);
    server::ServerGrid* cell = g->board->getGrid(x, y, red);
    cell->enable();
    // A refused placement is recorded as a failure but does not stop the test, and the card is
    // still returned.
    EXPECT_TRUE(cell->setMinor(m)) << cls << " at (" << x << ", " << y << ")";
    return m;
}

server::Minor* CardMatch::inDeck(bool red, const std::string& cls) {
    g->minorPool->CreateCardIntoDeck(red, {cls});
    const auto& deck = g->minorPool->getDeck(red);
    // Relies on new cards being added at the end of the deck.
    return deck.empty() ? nullptr : deck.back();
}

server::Minor* CardMatch::hero(bool red, const std::string& cls) {
    g->dataManager->setUser(red, cls);
    return g->playerOf(red)->getUser();
}

bool CardMatch::useHero(bool red, server::Minor* target) {
    return useHero(red, target ? target->getUniqueId() : "");
}

bool CardMatch::useHero(bool red, const std::string& targetId) {
    const int before = heroUses(red);
    std::string text = "Controller|type:skill";
    if (!targetId.empty()) text += ",target:" + targetId;
    // P1's request enters as raw bytes and needs the closing "$"; the bot hands over a parsed
    // Message, so it has none. Success is judged by the use counter after run(), so a request that
    // is ignored gives false.
    if (red)
        h_->c1->player->onBytes(text + "$");
    else
        bot->SendMessageToServer(Message(text));
    run();
    return heroUses(red) > before;
}

int CardMatch::heroUses(bool red) const {
    return g->playerOf(red)->getSkillUses();
}

void CardMatch::fightStart() {
    // One event object serves both calls, so what a listener changes in the first phase is still
    // there in the second.
    server::FightStartEvent e(g->board->getRound());
    g->handler->callEvent(e, false);
    g->handler->callEvent(e, true);
}

void CardMatch::fightFinish(int winner) {
    server::FightFinishEvent e(g->board->getRound(), winner);
    g->handler->callEvent(e, false);
    g->handler->callEvent(e, true);
}

void CardMatch::fight() {
    g->actionController->start();
    run();
}

std::string CardMatch::sourcesDrawnBy(const std::function<void()>& rule) {
    // Leftover scripted values would answer the draws in place of the sources, which would then
    // seem unmoved.
    script_->clear();
    const engine::Random cards = g->minorRandom(), board = g->board->random();
    rule();
    // A source moved when its next value differs from that of its copy taken before the rule.
    auto moved = [](engine::Random before, engine::Random now) { return before.nextU64() != now.nextU64(); };
    // The sources are passed by value, so peeking at their next number does not advance the
    // match's own.
    const bool c = moved(cards, g->minorRandom()), b = moved(board, g->board->random());
    return c && b ? "both" : c ? "cards" : b ? "board" : "none";
}

int CardMatch::coins(bool red) const {
    return g->coinManager->getCoin(red);
}

void CardMatch::setCoins(bool red, int amount) {
    // changeCoin takes a difference: going from 1 coin to 5 passes 4, and from 1 to 0 passes -1.
    g->coinManager->changeCoin(red, amount - coins(red));
}

namespace {
bool matches(const std::string& text, const Message& pattern) {
    // Texts without a "$" are rejected before any parsing.
    return text.find('$') != std::string::npos && Message(text).Contains(pattern);
}
}  // namespace

bool CardMatch::saw(const std::string& pattern) {
    Message p(pattern);
    return std::any_of(got().begin(), got().end(), [&](const std::string& t) { return matches(t, p); });
}

int CardMatch::count(const std::string& pattern) {
    Message p(pattern);
    return static_cast<int>(
        std::count_if(got().begin(), got().end(), [&](const std::string& t) { return matches(t, p); }));
}

std::string CardMatch::lastAffect(const server::Minor* card) {
    Message p("Minor|type:affect,uuid:" + card->getUniqueId());
    for (auto it = got().rbegin(); it != got().rend(); ++it)
        if (matches(*it, p)) return Message(*it).get("target").value_or("");
    return "<none>";
}

}  // namespace cardtest
