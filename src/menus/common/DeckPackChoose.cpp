/*
 * Keeps a copy of the deck, which the chooser reads back on confirming, and finds the hero's
 * picture by the deck's user_id.
 */
#include "menus/common/DeckPackChoose.h"

#include "engine/Ui.h"
#include "menus/common/HeroPicture.h"

void DeckPackChoose::OnInit(engine::Node*) {
    m_textDeckName = FindChildComponent<engine::Text>("deckIcon/m_textDeckName");
    m_imgMinor = FindChildComponent<engine::Image>("land/m_imgMinor");
}

void DeckPackChoose::SetInformation(const Decks& deck) {
    m_deck = deck;
    if (m_textDeckName) m_textDeckName->text = deck.Name;
    showHeroPicture(m_imgMinor, deck.user_id);
}
