#pragma once
// The read-only deck window: one card tile per card of a saved deck, in ascending card id, with the
// copies as "x" + n; pressing a tile shows the card large on the other half of the screen until the
// press ends. The level description and the travel mode fill it (loadDeck) and show it.

#include <vector>

#include "data/MinorData.h"
#include "data/PlayerRecords.h"
#include "engine/Events.h"
#include "engine/Node.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
}
namespace client {
class MinorDataLoader;
}
class MinorObject;

class DeckView : public UIWindow {
    UI_CLASS(DeckView, UIWindow)
  public:
    // The press behaviour on each tile.
    class FocusShowInf : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerExitHandler {
      public:
        void onPointerDown(engine::PointerEventData& e) override;
        void onPointerUp(engine::PointerEventData& e) override;
        void onPointerExit(engine::PointerEventData& e) override;

        MinorDataPtr m_dt;
        DeckView* dviews = nullptr;
        bool showing = false;

      private:
        void end();
    };

    static constexpr double kShownX = 500, kShownY = 50, kAwayX = 5000;

    int SortOrder() const override { return 24; }
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}
    void OnShow() override {}
    void OnHide() override {}

    // Replaces the tiles with those of the deck (a card without a record is logged and shows NoCha).
    void loadDeck(const Decks& dk);
    // The large card at (500, 50) when isLeft, else at (-500, 50).
    void showInfo(const MinorDataPtr& md, bool isLeft);
    void hide();

    engine::Button* m_btnBack = nullptr;
    engine::Node* m_goItemList = nullptr;
    engine::Node* m_goCard = nullptr;
    client::MinorDataLoader* m_cardView = nullptr;
    std::vector<MinorObject*> lists;
};
