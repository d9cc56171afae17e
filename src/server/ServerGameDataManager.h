#pragma once
// Each side's hero, deck list and health, and the match data sent to the clients at loading.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/MessageListener.h"
#include "net/Protocol.h"
#include "server/CardRows.h"

namespace server {

class GameController;
class GamePacks;

class ServerGameDataManager final : public MessageListener {
  public:
    static constexpr int kMaxDeckSize = 24;
    static constexpr int kStartHealth = 20;

    ServerGameDataManager(GameController* con, GamePacks* pack);

    std::string Identity() const override { return proto::id::GameData; }
    // "deck" and "user" from a player, accepted only while the server waits for the players' data,
    // once per side. An unknown card in a deck is skipped; a deck of more than 24 names, and where
    // the pack takes only cards a player can hold, a deck card that is not collectible or a hero
    // that is not a hero card, close the match.
    void onMessageReceived(const Message& message) override;

    // The "pack" message to each player from its own view.
    void Send();
    void setHealth(bool isP1, int health);
    // Takes health and reports the loss; returns the new health (may be below 0).
    int CostHealth(bool isP1, int healthCost);
    // Makes a card of that class the side's hero (level packs); both players hear "user".
    void setUser(bool isP1, const std::string& className);
    int getHealth(bool isP1) const { return isP1 ? p1Health : p2Health; }
    const std::string& getUser(bool isP1) const { return isP1 ? p1User : p2User; }
    const std::vector<std::string>& getDeckNames(bool isP1) const { return isP1 ? p1Deck : p2Deck; }

    int gameMode = 0;

  private:
    void makeHero(bool isP1, const std::string& className);
    // The card row of a class, or none for an unknown class.
    std::optional<CardRow> rowOf(const std::string& className) const;
    // A request no same-version client sends: the match ends as a close.
    void refuse(bool isP1, const std::string& why);
    void sendAboutSide(bool isP1, const char* type, const std::string& value);

    GamePacks* m_pack;
    GameController* m_con;
    std::vector<std::string> p1Deck, p2Deck;
    std::string p1User, p2User;
    int p1Health = kStartHealth, p2Health = kStartHealth;
    bool p1DeckTaken = false, p2DeckTaken = false;
    bool p1UserTaken = false, p2UserTaken = false;
};

}  // namespace server
