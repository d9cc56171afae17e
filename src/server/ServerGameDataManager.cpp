/*
 * Takes each side's hero and deck while the server waits for them, checks both, and passes the
 * deck names to minorPool and the hero card to the side's player object. Later calls change health
 * or hero and report it to both clients. Hero, deck and health sit in one field per side, picked
 * by isP1. Send reads the hero and health fields, so it reports what was stored up to that moment.
 */
#include "server/ServerGameDataManager.h"

#include "core/Log.h"
#include "net/PeerText.h"
#include "net/Protocol.h"
#include "server/BasePlayer.h"
#include "server/CardRegistry.h"
#include "server/GameController.h"
#include "server/GameLoader.h"
#include "server/GamePacks.h"
#include "server/GamingBoard.h"
#include "server/Minor.h"
#include "server/ServerDeckPool.h"
#include "server/SmallEnvironment.h"
#include "server/Wire.h"

namespace server {

namespace {
constexpr const char* kCollectible = "Classic";  // the `Source` of the cards a player collects
constexpr size_t kNameMax = 64;                  // a card name from a peer, in a log line
}  // namespace

ServerGameDataManager::ServerGameDataManager(GameController* con, GamePacks* pack)
    : m_pack(pack), m_con(con) {
    con->registerMessageListener(this);
}

void ServerGameDataManager::onMessageReceived(const Message& message) {
    auto type = message.get(proto::key::Type);
    if (!type) return;
    const bool side = message.getIsP1();
    // The players' data is taken only while the server waits for it, once per side.
    if (!m_con->loader || !m_con->loader->awaitingPlayerData()) return;
    // Without a pack this is false: any class the controller knows then passes as a hero, and the
    // sources of deck cards are not compared.
    const bool onlyHeld = m_pack && m_pack->onlyHeldCards();
    if (*type == proto::type::User) {
        bool& taken = side ? p1UserTaken : p2UserTaken;
        auto value = message.get(proto::key::Value);
        // A repeated hero is dropped without a reply. A message without a value leaves the flag
        // unset, so the side can still send one.
        if (taken || !value) return;
        if (onlyHeld) {
            auto row = rowOf(*value);
            if (!row || !row->Hero || row->Source != kCollectible)
                return refuse(side, "hero " + net::peerText(*value, kNameMax));
        } else if (!m_con->knowsCard(*value)) {
            // An unknown hero is ignored, not refused: the match goes on and the side may name
            // another.
            return;
        }
        taken = true;
        (side ? p1User : p2User) = *value;
        makeHero(side, *value);
    } else if (*type == proto::type::Deck) {
        bool& taken = side ? p1DeckTaken : p2DeckTaken;
        if (taken) return;
        auto value = message.get(proto::key::Value);
        // Thrown before the flag is set, so this side's deck can still be taken from a later
        // message.
        if (!value) throw wire::MalformedRequest("deck request without value");
        std::vector<std::string> names;
        if (!value->empty()) names = wire::split(*value, '-');
        // The whole list counts, before the loop below stops at an empty name: 24 names pass, 25
        // close the match.
        if (names.size() > static_cast<size_t>(kMaxDeckSize))
            return refuse(side, "a deck of " + std::to_string(names.size()) + " cards");
        if (onlyHeld) {
            for (const auto& n : names) {
                if (n.empty()) break;  // the deck ends there
                auto row = rowOf(n);
                if (row && row->Source != kCollectible)
                    return refuse(side, "deck card " + n + " (" + row->Source + ")");
            }
        }
        // Unknown names are skipped (with their warning) as the deck is created.
        taken = true;
        (side ? p1Deck : p2Deck) = names;
        // The names are stored and the flag set before this call, because it can tell the loader
        // that both decks have arrived.
        m_con->minorPool->CreateDeckFromRequest(side, names);
    }
}

// Rows are keyed by card id, so a card is created just to ask for its id.
std::optional<CardRow> ServerGameDataManager::rowOf(const std::string& className) const {
    auto card = m_con->services().cards->create(className);
    if (!card) return std::nullopt;
    return m_con->services().rows->row(card->A_cardID());
}

// Ends the match for both players, not only the request. Callers return at once, before any field
// of the side has been written.
void ServerGameDataManager::refuse(bool isP1, const std::string& why) {
    Log::Assertion(std::string("player data refused from ") + (isP1 ? "P1" : "P2") + ": " + why +
                   "; the match is closed");
    m_con->DestroyGame();
}

void ServerGameDataManager::makeHero(bool isP1, const std::string& className) {
    auto hero = m_con->createMinor(className);
    BasePlayer* player = m_con->playerOf(isP1);
    if (!hero || !player) return;
    // The side is set before the move, as hero no longer holds the card afterwards.
    hero->setIsRed(isP1);
    player->setMinorUser(std::move(hero));
}

void ServerGameDataManager::Send() {
    std::vector<std::string> names;
    // Only the cells of P1's side are read, and both players get this same list.
    for (ServerGrid* g : m_con->board->getOneSideGirds(true))
        names.push_back(g->getEnvironment() ? g->getEnvironment()->getName() : std::string("无"));
    const std::string se = wire::join(names, '-');
    // Slot 1 is the receiver and slot 2 the opponent. With P1 at 20 health and P2 at 30, P1 gets
    // Health1 20 and Health2 30, while P2 gets 30 and 20.
    auto pack = [&](bool own) {
        Message m = wire::typed(proto::id::GameData, proto::type::Pack);
        m.add(proto::key::Coin, "0");
        m.add(proto::key::User1, own ? p1User : p2User).add(proto::key::User2, own ? p2User : p1User);
        m.add(proto::key::Health1, own ? p1Health : p2Health)
            .add(proto::key::Health2, own ? p2Health : p1Health);
        m.add(proto::key::GameMode, gameMode).add(proto::key::SE, se);
        return m;
    };
    m_con->player1Send(pack(true));
    m_con->player2Send(pack(false));
}

// A "GameData" message about one side, to both players.
void ServerGameDataManager::sendAboutSide(bool isP1, const char* type, const std::string& value) {
    Message m = wire::typed(proto::id::GameData, type).add(proto::key::Value, value);
    // Both clients receive an identical message, so this flag is what tells them which side it
    // concerns.
    m.setIsP1(isP1);
    m_con->SendToAll(m);
}

void ServerGameDataManager::setHealth(bool isP1, int health) {
    (isP1 ? p1Health : p2Health) = health;
    sendAboutSide(isP1, proto::type::PlayerHealth, std::to_string(health));
}

// Sends two messages, the loss and then the new total. Nothing is clamped: 5 health less a cost of
// 8 is stored, sent and returned as -3.
int ServerGameDataManager::CostHealth(bool isP1, int healthCost) {
    sendAboutSide(isP1, proto::type::PlayerDamage, std::to_string(healthCost));
    int left = getHealth(isP1) - healthCost;
    setHealth(isP1, left);
    return left;
}

void ServerGameDataManager::setUser(bool isP1, const std::string& className) {
    sendAboutSide(isP1, proto::type::User, className);
    (isP1 ? p1User : p2User) = className;
    makeHero(isP1, className);
}

}  // namespace server
