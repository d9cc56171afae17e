/*
 * Turns a tap on a cell into calls on the InformationCard window, and does nothing when the cell
 * is unset or that window can't be found.
 */
#include "client/TouchGrid.h"

#include "client/ChessGrid.h"
#include "client/InformationCard.h"
#include "client/Minor.h"
#include "engine/Fields.h"
#include "ui/UIManager.h"

namespace client {

void TouchGrid::fields(engine::FieldVisitor& v) {
    v.field("grid", grid);
}

void TouchGrid::onPointerClick(engine::PointerEventData&) {
    if (!grid) return;
    auto& ui = UIManager::Instance();
    auto* window = ui.GetWindow<InformationCard>();
    if (!window) return;
    if (Minor* card = grid->minor) {
        window->setCard(card->currentData());
        window->setBuffs(&card->buffs());
        return;
    }
    window->setCard(nullptr);
    window->setBuffs(nullptr);
    // A cell without an environment passes nullopt instead of skipping the call, so the window is
    // told about the terrain on every empty-cell tap.
    window->setEnvironment(grid->environment() ? std::optional<SmallEnv>(grid->environment()->getData())
                                               : std::nullopt);
    window->canAlter(nullptr);
    ui.ShowWindow<InformationCard>();
}

}  // namespace client
