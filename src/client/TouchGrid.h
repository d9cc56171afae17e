#pragma once
// The touch area of a cell. A tap on an empty cell shows its terrain in the detail window (no card, no
// buffs, no card actions); on a cell that holds a card the window only takes the card's record and
// buffs (the card's own tap shows it).

#include "engine/Events.h"
#include "engine/Node.h"

namespace client {

class ChessGrid;

class TouchGrid : public engine::Behaviour, public engine::IPointerClickHandler {
  public:
    void fields(engine::FieldVisitor& v) override;
    void onPointerClick(engine::PointerEventData& e) override;

    ChessGrid* grid = nullptr;
};

}  // namespace client
