#pragma once
// Whole matches with the shipped card classes, rows and terrain on the rules server's test harness:
// P1 a scripted person who reads the shipped prices and health, P2 the computer opponent.

#include <map>
#include <memory>
#include <string>

#include "MatchHarness.h"
#include "server/CardRegistry.h"
#include "server/CardRows.h"
#include "server/GameController.h"
#include "server/GameLoader.h"
#include "server/GamePacks.h"
#include "server/Minor.h"
#include "server/ai/AIEnemy.h"
#include "server/ai/AIPlayer.h"
#include "server/game/GameServices.h"

namespace cardtest {

// The shipped level (price) and health of every card class, as a display client reads them.
struct ShippedNumbers {
    std::map<std::string, int> level, health;
    ShippedNumbers() {
        auto cards = server::CardRegistry::game();
        auto rows = server::databaseCardRows();
        for (const auto& name : cards->names()) {
            auto row = rows->row(cards->create(name)->A_cardID());
            level[name] = row ? row->Level : 99;
            health[name] = row ? row->Health : 1;
        }
    }
};

// Creates the match of a harness made with againstBot, with the shipped content, the given pack and the
// computer opponent of the record on side P2, and starts its loading. Fights may pause for at most
// limitMs in all.
inline void startShipped(harness::MatchHarness& h, const ShippedNumbers& numbers,
                         std::shared_ptr<server::GamePacks> pack, const server::AIEnemy& opponent,
                         long long limitMs) {
    h.clock->limitMs = limitMs;
    h.c1->levelOf = [&numbers](const std::string& c) { return numbers.level.at(c); };
    h.c1->healthOf = [&numbers](const std::string& c) { return numbers.health.at(c); };
    server::MatchServices s = h.services();
    s.cards = nullptr;
    s.rows = nullptr;
    s.terrain = nullptr;
    s = server::gameServices(s);  // the game's classes, rows, terrain and pass bonus
    h.game = server::GameController::create(std::move(pack), s);
    h.game->loader->init(h.c1->player, opponent.getAIPlayer());
}

}  // namespace cardtest
