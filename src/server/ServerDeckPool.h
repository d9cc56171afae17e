#pragma once
// Decks, shops and the match's card lookup. Turns each side's deck list into cards, draws each
// side's shop of up to six offers from its remaining deck, and creates extra cards for rules.
// The pool owns every card of the match (heroes excepted) until the match is released.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "net/MessageListener.h"
#include "net/Protocol.h"

namespace server {

class GameController;
class Minor;

class ServerDeckPool final : public MessageListener {
  public:
    static constexpr int kShopSize = 6;

    ServerDeckPool(GameController* controller, uint64_t seed);
    ~ServerDeckPool() override;

    std::string Identity() const override { return proto::id::MinorPool; }
    void onMessageReceived(const Message& message) override;

    // The card with that id (skipping destroyed ones, dropping at most one of them), or none.
    Minor* getMinor(const std::string& uuid);
    const std::vector<Minor*>& getMinorsInShop(bool isP1) const {
        return isP1 ? minorsInShopP1 : minorsInShopP2;
    }
    bool isInShop(const Minor* m, bool isP1) const;
    const std::vector<Minor*>& getDeck(bool isP1) const { return isP1 ? p1Deck : p2Deck; }
    const std::vector<Minor*>& getAllMinors() const { return allMinors; }

    // The deck a side sent at loading: one card per name, no message; when the list is used up the
    // side's deck has arrived (and the loader hears when it is the second).
    void CreateDeckFromRequest(bool isP1, const std::vector<std::string>& names);
    bool deckArrived(bool isP1) const { return isP1 ? p1ready : p2ready; }
    // Tells both players a side's deck cards ("summon", unowned).
    void summonDeckCard(bool isP1);
    // Adds new cards to a side's deck during the game and tells both players.
    void CreateCardIntoDeck(bool isP1, const std::vector<std::string>& classNames);
    // A card outside any deck (status Special) for a side; both players are told (owned by the side).
    Minor* summonSpecificCard(const std::string& cardType, bool isP1);

    void refreshShop(bool isP1);
    void toggleLockShop(bool isP1);
    bool isLocked(bool isP1) const { return isP1 ? p1Lock : p2Lock; }
    // Empties the offers; the side's deck keeps only the cards still in the deck status.
    void clearShop(bool isP1);
    // Removes a card from play (a sale): "destroy" to both, the card destroyed and dropped from the lookup.
    void DestroySpecificCard(Minor* card);
    void roundInit(int round) {}
    void destroy();

  private:
    Minor* createCard(const std::string& name, bool isP1, bool intoDeck);

    std::vector<std::unique_ptr<Minor>> owned_;
    std::vector<Minor*> allMinors;
    std::vector<Minor*> p1Deck, p2Deck;
    GameController* controller;
    std::vector<Minor*> minorsInShopP1, minorsInShopP2;
    bool p1Lock = false, p2Lock = false;
    bool p1ready = false, p2ready = false;
    engine::Random rd;
    std::mutex lookup_;
};

}  // namespace server
