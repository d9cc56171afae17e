/*
 * Builds a tile for each card of a deck and gives each one a press behaviour that points back to
 * this window. A press passes the tile's card to showInfo, and the end of the press calls hide.
 * The single large card is shared by all tiles and is moved in and out of view, not created or
 * deactivated.
 */
#include "menus/common/DeckView.h"

#include "client/MinorDataLoader.h"
#include "core/Log.h"
#include "data/GameDatabase.h"
#include "engine/Controls.h"
#include "menus/common/MinorObject.h"
#include "ui/UIManager.h"

void DeckView::FocusShowInf::onPointerDown(engine::PointerEventData&) {
    showing = true;
    // The side comes from the tile's position within its parent: a tile at x = -300 counts as
    // left, so the large card appears at x = 500 and doesn't cover it.
    if (dviews && node()) dviews->showInfo(m_dt, node()->localPosition().x < 0);
}

void DeckView::FocusShowInf::onPointerUp(engine::PointerEventData&) {
    end();
}

void DeckView::FocusShowInf::onPointerExit(engine::PointerEventData&) {
    end();
}

// Both a release and the pointer leaving the tile come here, and leaving also happens without a
// press. The flag lets only the first end of a real press hide the card.
void DeckView::FocusShowInf::end() {
    if (!showing) return;
    showing = false;
    if (dviews) dviews->hide();
}

void DeckView::OnInit(engine::Node*) {
    m_btnBack = FindChildComponent<engine::Button>("m_btnBack");
    m_goItemList = FindChild("deck/m_goItemList");
    m_goCard = FindChild("m_goCard");
    m_cardView = FindChildComponent<client::MinorDataLoader>("m_goCard");
    if (m_btnBack) m_btnBack->onClick.add([] { UIManager::Instance().HideWindow<DeckView>(); });
    hide();
}

void DeckView::loadDeck(const Decks& dk) {
    // The old tiles are destroyed while the list still holds them; clearing it first would lose
    // the pointers.
    DestroyChildComponents(std::vector<UIComponent*>(lists.begin(), lists.end()));
    lists.clear();
    for (auto [id, copies] : dk.getDeck()) {
        MinorDataPtr md = GameDatabase::LoadMinor(id);
        auto* tile = CreateUIComponent<MinorObject>(m_goItemList);
        if (md) {
            tile->setData(md);
        } else {
            Log::Assertion("卡组中的卡牌" + std::to_string(id) + "在卡牌表中不存在，显示为NoCha。");
            tile->showMissingCard();
        }
        if (engine::Node* n = tile->instance()) {
            auto* focus = n->addComponent<FocusShowInf>();
            // Stays null for a card without a record, and showInfo then ignores the press.
            focus->m_dt = md;
            focus->dviews = this;
        }
        tile->setAmountText("x" + std::to_string(copies));
        lists.push_back(tile);
    }
}

void DeckView::showInfo(const MinorDataPtr& md, bool isLeft) {
    if (!m_goCard || !md) return;  // a card without a record has nothing more to show
    m_goCard->setLocalPosition({isLeft ? kShownX : -kShownX, kShownY, 0});
    if (m_cardView) m_cardView->setId(md, false);
}

void DeckView::hide() {
    if (m_goCard) m_goCard->setLocalPosition({kAwayX, kShownY, 0});
}
