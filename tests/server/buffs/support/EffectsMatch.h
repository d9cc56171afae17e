#pragma once
// The smallest match that buff and terrain rules need: both boards of nine unlocked cells (plain
// terrain unless a test lays its own), players that record every message, and test cards with numbers
// a test can set. No loading, no sockets; one seed, so every draw repeats.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "net/Message.h"
#include "server/ActionEventHandler.h"
#include "server/BasePlayer.h"
#include "server/GameController.h"
#include "server/GamePacks.h"
#include "server/Minor.h"
#include "server/ServerGrid.h"
#include "server/SmallEnvironment.h"
#include "server/buffs/Buff.h"

namespace effects_test {

// A card whose numbers a test may set. Group 1 unless the class says otherwise.
class E_Card : public server::Minor {
  public:
    int A_cardID() const override { return 801; }
    void C_useSkill() override { ++skills; }
    // power, health (current and maximum), cooldown (count and maximum; -1 = cannot change).
    void tune(int power, int health, int cooldown = 3);
    void setSkillType(std::string t) { skillType = std::move(t); }
    int skills = 0;
};
// The same in group 2.
class E_Outsider : public E_Card {
  public:
    int A_cardID() const override { return 802; }
};

// A terrain without effect.
class PlainTerrain final : public server::SmallEnvironment {
  public:
    PlainTerrain() { setName("Plain"); }
    int A_cardID() const override { return 0; }
    void initBuff(std::vector<std::shared_ptr<server::Buff>>&) override {}
    std::string className() const override { return "SE_Plain"; }
};

class RecordingPlayer final : public server::BasePlayer {
  public:
    void RecieveMessageFromServer(const Message& m) override { received.push_back(m); }
    void onActive() override {}
    void onDestory() override {}
    std::vector<Message> received;
};

// The buff kind names listed for the picture generator (src/server/buffs/buff_names.txt).
std::set<std::string> listedBuffNames();
// Expects the buff's name and texts (as read now) to be free of the protocol's separators, and its
// name to be listed.
void expectSafeAndListed(const server::buffs::Buff& b, const std::set<std::string>& listed);

class EffectsMatch : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A new card of the side on the board at (x, y).
    E_Card* place(bool red, int x, int y, int power = 2, int health = 5, const std::string& cls = "E_Card",
                  int cooldown = 3);
    // A new card of the side not on the board (a hero-like card that joined the match).
    E_Card* offBoard(bool red, int power = 2, int health = 5);
    server::ServerGrid* cell(bool red, int x, int y) const;
    // Raises the events around a fight as the fight loop does (both phases).
    void fightStart(int round = 1);
    void fightEnd(int round = 1, int winner = 0);

    // Messages of that identity and type P1 received, optionally only about one card or buff.
    std::vector<Message> sent(const std::string& type, const std::string& uuid = "") const;
    int count(const std::string& type, const std::string& uuid = "") const {
        return static_cast<int>(sent(type, uuid).size());
    }
    void clearSent() {
        p1->received.clear();
        p2->received.clear();
    }

    std::shared_ptr<server::GameController> game;
    server::GameController* g = nullptr;
    std::shared_ptr<RecordingPlayer> p1, p2;
    uint64_t seed = 5;
};

}  // namespace effects_test
