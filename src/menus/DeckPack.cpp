#include "menus/DeckPack.h"

#include "engine/Controls.h"
#include "menus/DeckEditMenu.h"

void DeckPack::OnInit(engine::Node* instance) {
    DeckPackChoose::OnInit(instance);
    m_btnClickArea = FindChildComponent<engine::Button>("m_btnClickArea");
    if (m_btnClickArea) m_btnClickArea->onClick.add([this] { DeckEditMenu::EditDeck(m_deck); });
}
