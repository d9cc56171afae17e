#pragma once
// One deck tile of the deck chooser: the deck's name and its hero's picture.

#include "data/PlayerRecords.h"
#include "ui/UIComponent.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class DeckPackChoose : public UIComponent {
    UI_CLASS(DeckPackChoose, UIComponent)
  public:
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}

    // Shows the deck; a hero without a card row shows "Characters/NoCha" (with a warning).
    void SetInformation(const Decks& deck);

    engine::Text* m_textDeckName = nullptr;
    engine::Image* m_imgMinor = nullptr;
    Decks m_deck;
};
