#pragma once
// The card tile: a card face filled by the card view filler, a glow behind it (its animator, bool
// "lighting", triggers "light_yellow" and "light_stop") and an amount badge. The card editor's pages,
// the deck view and the shop's offers are made of these.
//
//   auto* tile = window->CreateUIComponent<MinorObject>(list);
//   tile->setData(GameDatabase::LoadMinor(5));
//   tile->setAmountText("x3");           // std::nullopt hides the badge

#include <optional>
#include <string>

#include "data/MinorData.h"
#include "ui/UIComponent.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine
namespace client {
class MinorDataLoader;
}

class MinorObject : public UIComponent {
    UI_CLASS(MinorObject, UIComponent)
  public:
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}

    // Stores the record and shows it on the tile (plain mode: numbers change at once).
    void setData(MinorDataPtr md);
    // Shows a card that has no record: no card bound, the picture "Characters/NoCha".
    void showMissingCard();
    // Writes the badge text; the badge shows exactly when there is a text.
    void setAmountText(const std::optional<std::string>& text);
    const MinorDataPtr& getData() const { return dt; }

    engine::Animator* m_animBackLight = nullptr;
    engine::Node* m_goAmount = nullptr;
    engine::Text* m_textAmount = nullptr;
    client::MinorDataLoader* m_loader = nullptr;  // on the instance's root

  private:
    MinorDataPtr dt;
};
