#pragma once
// A card offer of the choose-one window: the card view filler shows the card's record; a tap picks
// it.

#include <optional>

#include "data/MinorData.h"
#include "story/ChooseOneController.h"
#include "ui/UIComponent.h"

namespace engine {
class Button;
}
namespace client {
class MinorDataLoader;
}

class ChooseCard : public UIComponent {
    UI_CLASS(ChooseCard, UIComponent)
  public:
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}

    // Keeps the offer and shows the record (none: the view's fallbacks).
    void setItem(const ChooseItem& item, MinorDataPtr record);
    const std::optional<ChooseItem>& item() const { return m_item; }

    engine::Button* m_btnChooseArea = nullptr;
    client::MinorDataLoader* m_loader = nullptr;  // on the instance's root

  private:
    std::optional<ChooseItem> m_item;
};
