#pragma once
// One deck tile of the deck list: the deck's name and its hero's picture. A tap opens the card editor
// on the deck.

#include "data/PlayerRecords.h"
#include "ui/UIComponent.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class DeckPack : public UIComponent {
    UI_CLASS(DeckPack, UIComponent)
  public:
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}

    void SetInformation(const Decks& deck);

    engine::Text* m_textDeckName = nullptr;
    engine::Button* m_btnClickArea = nullptr;
    engine::Image* m_imgMinor = nullptr;
    Decks m_deck;
};
