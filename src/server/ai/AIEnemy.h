#pragma once
// A computer opponent as a level describes it: a hero class, a starting life and card classes with
// their copies, kept as card-table ids. Each getAIPlayer() makes a new player for one match.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "data/PlayerRecords.h"

namespace server {

class AIBaseScript;
class AIPlayer;
class CardRegistry;

class AIEnemy {
  public:
    // Card classes are looked up in the registry (default: the game's card classes); an unknown
    // hero class throws std::invalid_argument.
    AIEnemy(const std::string& user, int life, std::shared_ptr<const CardRegistry> cards = {});
    ~AIEnemy();

    // Adds copies of a card class; an unknown class, or a class added before, throws std::invalid_argument.
    AIEnemy& addMinors(const std::string& minor, int count);

    // A new player for the next match, from the script and this record.
    std::shared_ptr<AIPlayer> getAIPlayer() const;
    // The deck record (made on the first call): the deck map and the hero's card id.
    const Decks& getDeck();

    int getLife() const { return m_life; }
    int getUserId() const { return m_userid; }
    const std::string& getUserName() const { return userName_; }
    const std::map<int, int>& getDeckMap() const { return dk; }
    // The class name of a card id of this record (the hero's or a deck card's), or empty.
    std::string className(int cardId) const;
    std::shared_ptr<AIBaseScript> getScript() const { return m_script; }

  private:
    int idOf(const std::string& className) const;

    int m_life;
    std::shared_ptr<AIBaseScript> m_script;
    std::optional<Decks> m_deck;
    std::map<int, int> dk;
    std::map<int, std::string> names_;
    int m_userid = 0;
    std::string userName_;
    std::shared_ptr<const CardRegistry> cards_;
};

}  // namespace server
