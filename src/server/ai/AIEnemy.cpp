/*
 * Turns the class names of a level's opponent into card ids and keeps both directions, so that
 * decks can be stored by id and still be sent by name. Players made from one record share its
 * script object.
 */
#include "server/ai/AIEnemy.h"

#include <stdexcept>

#include "server/CardRegistry.h"
#include "server/Minor.h"
#include "server/ai/AIDefaultScript.h"
#include "server/ai/AIPlayer.h"

namespace server {

AIEnemy::AIEnemy(const std::string& user, int life, std::shared_ptr<const CardRegistry> cards)
    : m_life(life),
      m_script(std::make_shared<AIDefaultScript>()),
      cards_(cards ? std::move(cards) : CardRegistry::game()) {
    // idOf reads cards_, so it can run only in the body, once the initializers are done.
    m_userid = idOf(user);
    userName_ = user;
    names_[m_userid] = user;
}

AIEnemy::~AIEnemy() = default;

int AIEnemy::idOf(const std::string& className) const {
    auto card = cards_->create(className);
    if (!card) throw std::invalid_argument("no card class " + className);
    return card->A_cardID();
}

AIEnemy& AIEnemy::addMinors(const std::string& minor, int count) {
    int id = idOf(minor);
    if (dk.count(id))
        throw std::invalid_argument("card class " + minor + " is already in the opponent's deck");
    dk[id] = count;
    names_[id] = minor;
    // Drops the cached record so that the next getDeck includes this card. References returned by
    // getDeck earlier must not be used after this.
    m_deck.reset();
    return *this;
}

std::string AIEnemy::className(int cardId) const {
    auto it = names_.find(cardId);
    return it == names_.end() ? std::string() : it->second;
}

const Decks& AIEnemy::getDeck() {
    if (!m_deck) {
        Decks d;
        d.setDeck(dk);
        d.user_id = m_userid;
        m_deck = d;
    }
    return *m_deck;
}

std::shared_ptr<AIPlayer> AIEnemy::getAIPlayer() const {
    return std::make_shared<AIPlayer>(m_script, *this);
}

}  // namespace server
