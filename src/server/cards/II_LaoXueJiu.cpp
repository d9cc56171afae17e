/*
 * Replaces the environment of one random cell on the opposing side with SE_FireLand, preferring
 * enabled cells that do not have it yet.
 */
#include "server/cards/II_LaoXueJiu.h"

#include "server/GamingBoard.h"
#include "server/ServerGrid.h"
#include "server/terrain/server/SE_FireLand.h"

namespace server {

void II_LaoXueJiu::C_useSkill() {
    GamingBoard* b = board();
    if (!b) return;
    const auto cells = b->getOneSideGirds(!isRed);
    std::vector<ServerGrid*> open;
    // A null environment makes the cast null too, so a bare cell counts as open.
    for (ServerGrid* c : cells)
        if (c->getIsEnabled() && !dynamic_cast<server::SE_FireLand*>(c->getEnvironment())) open.push_back(c);
    // With no open cell the draw falls back to the whole side.
    if (ServerGrid* cell = pick(open.empty() ? cells : open))
        cell->setEnvironment(std::make_unique<server::SE_FireLand>());
}

void II_LaoXueJiu::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(
        terms,
        {{0.4f, Power()}, {1, Skill(cell)}, {0.5f, Env(cell)}, {0.6f, Action(cell)}, {0.6f, Safety(cell)}});
}

}  // namespace server
