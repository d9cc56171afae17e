#pragma once
// One row of the card editor's deck column: one copy of a card, its cost and name. A tap takes that
// copy out of the deck.

#include "data/MinorData.h"
#include "ui/UIComponent.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class SelectedCardShow : public UIComponent {
    UI_CLASS(SelectedCardShow, UIComponent)
  public:
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}

    // Shows the card's cost (Level) and Display.
    void SetCard(MinorDataPtr md);

    engine::Text* m_textCost = nullptr;
    engine::Text* m_textName = nullptr;
    engine::Button* m_btnClickArea = nullptr;
    MinorDataPtr minorinfo;
};
