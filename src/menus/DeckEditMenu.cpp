#include "menus/DeckEditMenu.h"

#include "core/GameApp.h"
#include "data/GameDatabase.h"
#include "engine/Controls.h"
#include "menus/CardEditMenu.h"
#include "menus/CollectionMainMenu.h"
#include "menus/DeckEditController.h"
#include "menus/DeckPack.h"
#include "menus/UserChooser.h"
#include "menus/common/Curtain.h"
#include "menus/common/Pages.h"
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
    if (m_btnBack) m_btnBack->onClick.add([this] { CollectionMainMenu::ReturnFrom(this); });
}

void DeckEditMenu::OnShow() {
    Reload();
}

void DeckEditMenu::Reload() {
    m_alldecks = GameDatabase::LoadDecks(-1);
    LoadPage();
}

int DeckEditMenu::pageCount() const {
    return menus::pageCount(m_alldecks.size());
}

void DeckEditMenu::LoadPage() {
    DestoryAllChildComponent();
    for (const Decks& deck : menus::pageOf(m_alldecks, m_page))
        CreateUIComponent<DeckPack>(m_rectdeckList)->SetInformation(deck);
}

void DeckEditMenu::LastPage() {
    if (menus::lastPage(m_page)) LoadPage();
}

void DeckEditMenu::NextPage() {
    if (menus::nextPage(m_page, pageCount())) LoadPage();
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

void DeckEditMenu::EditDeck(const Decks& deck) {
    menus::BehindCurtain([deck] {
        auto& ui = UIManager::Instance();
        ui.HideWindow<DeckEditMenu>();
        DeckEditController::Instance().OpenDeck(deck);
        ui.ShowWindow<CardEditMenu>();
    });
}
