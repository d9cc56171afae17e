#include "menus/DeckPack.h"

#include "engine/Controls.h"
#include "engine/Ui.h"
#include "menus/CardEditMenu.h"
#include "menus/DeckEditController.h"
#include "menus/DeckEditMenu.h"
#include "menus/common/Curtain.h"
#include "menus/common/HeroPicture.h"
#include "ui/UIManager.h"

void DeckPack::OnInit(engine::Node*) {
    m_textDeckName = FindChildComponent<engine::Text>("deckIcon/m_textDeckName");
    m_btnClickArea = FindChildComponent<engine::Button>("m_btnClickArea");
    m_imgMinor = FindChildComponent<engine::Image>("land/m_imgMinor");
    if (m_btnClickArea)
        m_btnClickArea->onClick.add([this] {
            // The tile may be gone when the curtain has closed (the list rebuilt): keep the deck itself.
            menus::BehindCurtain([deck = m_deck] {
                UIManager::Instance().HideWindow<DeckEditMenu>();
                DeckEditController::Instance().OpenDeck(deck);
                UIManager::Instance().ShowWindow<CardEditMenu>();
            });
        });
}

void DeckPack::SetInformation(const Decks& deck) {
    m_deck = deck;
    if (m_textDeckName) m_textDeckName->text = deck.Name;
    showHeroPicture(m_imgMinor, deck.user_id);
}
