/*
 * Refreshes the shop once, then places one card per pass, scoring every remaining pair anew
 * because each placement can change coins, free cells and worth.
 */
#include "server/ai/AIDefaultScript.h"

#include "server/Minor.h"
#include "server/ServerGrid.h"
#include "server/ai/AIScriptController.h"

namespace server {

void AIDefaultScript::Action(int, AIScriptController& controller) {
    controller.refreshPool();
    for (int i = 0; i < kMaxPlacements; ++i) {
        Minor* bestCard = nullptr;
        ServerGrid* bestCell = nullptr;
        float best = 0;
        // Ties keep the first pair found: the earlier offer, then the earlier cell.
        for (Minor* card : controller.getMinorInShop()) {
            if (card->GetMinorStatus() != MinorStatus::Deck) continue;
            for (ServerGrid* cell : controller.getEnableGrids()) {
                float score = controller.getStrength(card, cell);
                if (score > best) {
                    best = score;
                    bestCard = card;
                    bestCell = cell;
                }
            }
        }
        // best starts at 0 and only a higher score replaces it, so here both pointers are still
        // null.
        if (!(best > 0)) return;
        // A refused placement ends the turn, since another pass could pick the same pair again.
        if (!controller.setMinorOnBoard(bestCard, bestCell)) return;
    }
}

}  // namespace server
