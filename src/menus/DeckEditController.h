#pragma once
// The deck editing model: the open deck (a copy of the record: the deck list rereads the database
// whenever it shows), its cards, the player's owned amounts and the collectible cards. It enforces
// the deck size and the owned amounts; the card tiles enforce the copy limit by rarity. Nothing is
// written before SaveDeck. Main thread.
//
//   auto& model = DeckEditController::Instance();
//   model.OpenDeck(GameDatabase::LoadDeck(1));
//   if (model.AddCard(5)) ...
//   model.SaveDeck();

#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/MinorData.h"
#include "data/PlayerRecords.h"

class DeckEditController : public Singleton<DeckEditController> {
  public:
    // Opens the deck: its cards, every collectible card (every card whose Source is none of "Derive",
    // "Level" and "Unknown", in the card table's order) and every owned amount.
    void OpenDeck(const Decks& d);
    // One copy more; refused (false, nothing changed) when the deck is full, the player owns none,
    // or the deck already holds every owned copy. An accepted change refreshes the editor's deck column.
    bool AddCard(int id);
    // One copy less; refused (false) when the deck is empty or does not hold the card.
    bool RemoveCard(int id);
    // Writes the cards into the deck text and stores the deck (insert or replace by its ID).
    void SaveDeck();
    // Deletes the open deck's row.
    void DeleteDeck();
    void ChangeDeckName(const std::string& name);

    // Copies of the card in the open deck, and owned copies (0 without an entry).
    int copiesInDeck(int id) const;
    int owned(int id) const;
    bool ownsEntry(int id) const { return m_owncards.count(id) != 0; }

    Decks m_deck;
    std::map<int, int> m_deckcards;
    int m_decksize = 0;
    std::map<int, int> m_owncards;
    std::vector<MinorDataPtr> m_allminordatas;

  private:
    void changed();
};
