#include "menus/DeckEditMenu.h"

#include "core/GameApp.h"
#include "data/GameDatabase.h"
#include "engine/Controls.h"
#include "menus/CollectionMainMenu.h"
#include "menus/DeckPack.h"
#include "menus/UserChooser.h"
#include "menus/common/Curtain.h"
#include "ui/UIManager.h"

void DeckEditMenu::OnInit(engine::Node*) {
    m_rectdeckList = FindChild("m_rectdeckList");
    m_btnBack = FindChildComponent<engine::Button>("m_btnBack");
    m_btnlastPage = FindChildComponent<engine::Button>("m_btnlastPage");
    m_btnnextPage = FindChildComponent<engine::Button>("m_btnnextPage");
    m_btnNewDeck = FindChildComponent<engine::Button>("m_btnNewDeck");
    if (m_btnlastPage) m_btnlastPage->onClick.add([this] { LastPage(); });
    if (m_btnnextPage) m_btnnextPage->onClick.add([this] { NextPage(); });
    if (m_btnNewDeck) m_btnNewDeck->onClick.add([] { UIManager::Instance().ShowWindow<UserChooser>(); });
    if (m_btnBack)
        m_btnBack->onClick.add([this] {
            menus::BehindCurtain([this] {
                DestoryAllChildComponent();
                UIManager::Instance().HideWindow<DeckEditMenu>();
                UIManager::Instance().ShowWindow<CollectionMainMenu>();
            });
        });
}

void DeckEditMenu::OnShow() {
    Reload();
}

void DeckEditMenu::Reload() {
    m_alldecks = GameDatabase::LoadDecks(-1);
    LoadPage();
}

int DeckEditMenu::pageCount() const {
    return (static_cast<int>(m_alldecks.size()) - 1) / kPageSize + 1;
}

void DeckEditMenu::LoadPage() {
    DestoryAllChildComponent();
    const size_t first = static_cast<size_t>(m_page - 1) * kPageSize;
    for (size_t i = first; i < m_alldecks.size() && i < first + kPageSize; ++i)
        CreateUIComponent<DeckPack>(m_rectdeckList)->SetInformation(m_alldecks[i]);
}

void DeckEditMenu::LastPage() {
    if (m_page < 2) return;
    --m_page;
    LoadPage();
}

void DeckEditMenu::NextPage() {
    if (pageCount() < m_page + 1) return;
    ++m_page;
    LoadPage();
}

Decks DeckEditMenu::CreateDeck(int user_id) {
    Decks deck;
    deck.DeckSize = 24;
    deck.user_id = user_id;
    deck.Name = "卡组" + std::to_string(GameApp::ran.Next(1000, 9999));
    deck.Deckinfo = std::string();
    GameDatabase::SaveDeck(deck, true);
    m_alldecks.push_back(deck);
    LoadPage();
    return deck;
}
