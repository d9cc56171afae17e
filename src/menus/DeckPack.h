#pragma once
// One deck tile of the deck list: the deck chooser's tile (the deck's name and its hero's picture)
// with a click area. A tap opens the card editor on the deck.

#include "menus/common/DeckPackChoose.h"

namespace engine {
class Button;
}  // namespace engine

class DeckPack : public DeckPackChoose {
    UI_CLASS(DeckPack, DeckPackChoose)
  public:
    void OnInit(engine::Node* instance) override;

    engine::Button* m_btnClickArea = nullptr;
};
