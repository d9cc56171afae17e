#pragma once
// Rows of the player's file "playerdata.db" (and the bootstrap pairs of "GameData.db").

#include <map>
#include <optional>
#include <string>

#include "data/Sqlite.h"

// A saved deck (table Decks). Deckinfo holds the cards as text: "id:copies+" per card, ascending.
struct Decks {
    int ID = 0;
    std::string Name;
    int DeckSize = 24;
    std::optional<std::string> Deckinfo;  // none: an empty deck
    int user_id = 41;                     // the hero's card id

    // The cards of Deckinfo (card id -> copies); throws sqlite::Error on malformed text.
    std::map<int, int> getDeck() const;
    // Replaces Deckinfo with the text of the map.
    void setDeck(const std::map<int, int>& deck);
    // The deck type: the copies of the entry with id -1, or -1 when there is none.
    int GetDeckType() const;
};

// Owned copies of one card (table OwnMinors; cardID is unique).
struct OwnMinors {
    int cardID = 0;
    int amount = 0;
};

// One unlocked thing (table Unlock); Type is "Level", "Chapter", "Env", "User" or "Common".
struct Unlock {
    int UnlockedID = 0;
    std::string Type;
};

// One player counter (table Economy; type is unique): "coin", "exp", "level", "achievepoint".
struct Economy {
    int count = 0;
    std::string type;
};

// Progress of one achievement (table AchieveData; ID is the definition's 1-based position).
struct AchieveData {
    int ID = 0;
    std::string Time;  // "yyyy-MM-dd" once unlocked, empty before
    int Data1 = 0;
    int Data2 = 0;
    int GetReward = 0;
};

// A key and its value (table BasicInformation; type is unique).
struct BasicInformation {
    std::string type;
    std::string value;
};

// A stored setting (table Setting; Key is unique).
struct Setting {
    std::string Key;
    std::string Value;
};

// Shape of the unused AchieveType table.
struct AchieveType {
    int ID = 0;
    std::string Name;
};
