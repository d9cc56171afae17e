#include "menus/DeckEditController.h"

#include "data/GameDatabase.h"
#include "menus/CardEditMenu.h"
#include "ui/UIManager.h"

namespace {
bool collectible(const MinorData& m) {
    const std::string& s = m.Source();
    return s != "Derive" && s != "Level" && s != "Unknown";
}
}  // namespace

void DeckEditController::OpenDeck(const Decks& d) {
    m_deck = d;
    m_deckcards = d.getDeck();
    m_decksize = 0;
    for (auto [id, copies] : m_deckcards) m_decksize += copies;
    m_allminordatas.clear();
    for (auto& m : GameDatabase::LoadMinors())
        if (collectible(*m)) m_allminordatas.push_back(m);
    m_owncards.clear();
    for (const OwnMinors& own : GameDatabase::LoadCards()) m_owncards[own.cardID] = own.amount;
}

int DeckEditController::copiesInDeck(int id) const {
    auto it = m_deckcards.find(id);
    return it == m_deckcards.end() ? 0 : it->second;
}

int DeckEditController::owned(int id) const {
    auto it = m_owncards.find(id);
    return it == m_owncards.end() ? 0 : it->second;
}

bool DeckEditController::AddCard(int id) {
    if (m_decksize + 1 > m_deck.DeckSize) return false;
    if (owned(id) <= 0) return false;
    auto it = m_deckcards.find(id);
    if (it != m_deckcards.end()) {
        if (it->second >= owned(id)) return false;
        ++it->second;
    } else {
        m_deckcards.emplace(id, 1);
    }
    ++m_decksize;
    changed();
    return true;
}

bool DeckEditController::RemoveCard(int id) {
    auto it = m_deckcards.find(id);
    if (m_decksize == 0 || it == m_deckcards.end()) return false;
    if (--it->second <= 0) m_deckcards.erase(it);
    --m_decksize;
    changed();
    return true;
}

void DeckEditController::changed() {
    if (auto* editor = UIManager::Instance().FindWindow<CardEditMenu>(); editor && !editor->isDestroyed())
        editor->RefreshRightMinorList();
}

void DeckEditController::SaveDeck() {
    m_deck.setDeck(m_deckcards);
    GameDatabase::SaveDeck(m_deck, false);
}

void DeckEditController::DeleteDeck() {
    GameDatabase::DeleteDeck(m_deck.ID);
}

void DeckEditController::ChangeDeckName(const std::string& name) {
    m_deck.Name = name;
}
