#include "menus/DeckPack.h"

#include "engine/Controls.h"
#include "engine/Ui.h"
#include "menus/DeckEditMenu.h"
#include "menus/common/HeroPicture.h"

void DeckPack::OnInit(engine::Node*) {
    m_textDeckName = FindChildComponent<engine::Text>("deckIcon/m_textDeckName");
    m_btnClickArea = FindChildComponent<engine::Button>("m_btnClickArea");
    m_imgMinor = FindChildComponent<engine::Image>("land/m_imgMinor");
    if (m_btnClickArea) m_btnClickArea->onClick.add([this] { DeckEditMenu::EditDeck(m_deck); });
}

void DeckPack::SetInformation(const Decks& deck) {
    m_deck = deck;
    if (m_textDeckName) m_textDeckName->text = deck.Name;
    showHeroPicture(m_imgMinor, deck.user_id);
}
