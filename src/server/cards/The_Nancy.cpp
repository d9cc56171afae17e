/*
 * The skill heals this card, then picks one terrain group and draws a row of it for each own cell;
 * the hero setup unlocks the full 3 by 3 side.
 */
#include "server/cards/The_Nancy.h"

#include "server/GamingBoard.h"
#include "server/ServerGrid.h"
#include "server/SmallEnvironment.h"

namespace server {

void The_Nancy::C_useSkill() {
    const int group = draw(1, 4);
    // The heal comes before the checks, so it happens even when no terrain can be laid.
    Heal(kSelfHeal);
    GamingBoard* b = board();
    const TerrainCatalog* catalog = controller ? controller->services().terrain.get() : nullptr;
    if (!b || !catalog) return;
    const auto rows = catalog->rowsOfGroup(group);
    if (rows.empty()) return;
    for (ServerGrid* cell : b->getOneSideGirds(isRed)) {
        const std::string& row = rows[static_cast<size_t>(draw(static_cast<int>(rows.size())))];
        // A row the catalog cannot create leaves that cell's terrain as it was.
        if (auto terrain = catalog->create("SE_" + row)) cell->setEnvironment(std::move(terrain));
    }
}

void The_Nancy::InitUserSkill() {
    GamingBoard* b = board();
    if (!b) return;
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 3; ++y) b->enableGrid(x, y, isRed);
}

}  // namespace server
