/*
 * Creates the cards of both sides and keeps the lists that refer to them: owned_ holds the
 * objects, while the decks, the shop offers and allMinors hold plain pointers into it. Deck
 * requests fill a side's deck and tell the loader when both sides are ready; refreshShop() then
 * draws offers from that deck. Cards that leave the deck status stay listed until the next
 * clearShop(). The lookup_ mutex guards allMinors alone, not the decks or the shops.
 */
#include "server/ServerDeckPool.h"

#include <algorithm>

#include "core/Log.h"
#include "net/PeerText.h"
#include "net/Protocol.h"
#include "server/GameController.h"
#include "server/GameLoader.h"
#include "server/Minor.h"
#include "server/Wire.h"

namespace server {

// The pool has its own random stream, so the same seed with the same decks and refreshes gives the
// same offers.
ServerDeckPool::ServerDeckPool(GameController* controller, uint64_t seed) : controller(controller), rd(seed) {
    controller->registerMessageListener(this);
}

ServerDeckPool::~ServerDeckPool() = default;

void ServerDeckPool::onMessageReceived(const Message& message) {
    // proto::type::Summon is never a player's to send; proto::type::Lock only while preparing.
    if (message.get(proto::key::Type) == std::optional<std::string>(proto::type::Lock) &&
        controller->phase() == GameController::Phase::Preparation)
        toggleLockShop(message.getIsP1());
}

// Finds a live card by id. A successful search also drops one destroyed entry, the last one passed
// on the way, so the list shrinks gradually; a failed search removes nothing.
Minor* ServerDeckPool::getMinor(const std::string& uuid) {
    std::lock_guard<std::mutex> lk(lookup_);
    long lastDestroyed = -1;
    for (size_t i = 0; i < allMinors.size(); ++i) {
        Minor* m = allMinors[i];
        if (m->isDestroyed()) {
            lastDestroyed = static_cast<long>(i);
            continue;
        }
        if (m->getUniqueId() == uuid) {
            if (lastDestroyed >= 0) allMinors.erase(allMinors.begin() + lastDestroyed);
            return m;
        }
    }
    return nullptr;
}

bool ServerDeckPool::isInShop(const Minor* m, bool isP1) const {
    const auto& shop = getMinorsInShop(isP1);
    return std::find(shop.begin(), shop.end(), m) != shop.end();
}

Minor* ServerDeckPool::createCard(const std::string& name, bool isP1, bool intoDeck) {
    auto card = controller->createMinor(name);
    if (!card) {
        Log::Assertion("服务器随从池: 随从类型" + net::peerText(name, 64) + "未找到。");
        return nullptr;
    }
    // Init() draws the id and may throw when none is left; at this point the card is in no list
    // yet.
    card->Init(controller);
    card->setIsRed(isP1);
    // A Special card joins no deck, so the shop never offers it.
    card->setStatus(intoDeck ? MinorStatus::Deck : MinorStatus::Special);
    Minor* raw = card.get();
    owned_.push_back(std::move(card));
    if (intoDeck) (isP1 ? p1Deck : p2Deck).push_back(raw);
    std::lock_guard<std::mutex> lk(lookup_);
    allMinors.push_back(raw);
    return raw;
}

void ServerDeckPool::CreateDeckFromRequest(bool isP1, const std::vector<std::string>& names) {
    for (const auto& name : names) {
        if (name.empty()) return;
        createCard(name, isP1, true);
    }
    bool& mine = isP1 ? p1ready : p2ready;
    bool other = isP1 ? p2ready : p1ready;
    // Runs once, when the second side becomes ready: the first side finds other false, and a
    // repeated request finds mine already true.
    if (other && !mine) controller->loader->ServerPrepared();
    mine = true;
}

namespace {
std::string cardEntries(const std::vector<Minor*>& cards) {
    std::vector<std::string> parts;
    for (Minor* m : cards) parts.push_back(m->A_name() + "-" + m->getUniqueId());
    return wire::join(parts, ' ');
}
}  // namespace

void ServerDeckPool::summonDeckCard(bool isP1) {
    const auto& deck = getDeck(isP1);
    controller->SendToAll(
        wire::typed(proto::id::MinorPool, proto::type::Summon).add(proto::key::List, cardEntries(deck)));
    // A line for each of P2's cards: a match that logs its traffic only (no log line per card
    // otherwise, where thousands of matches are played).
    if (!isP1 && controller->services().logTraffic)
        for (Minor* m : deck) Log::Assertion("sending " + m->A_name());
}

void ServerDeckPool::CreateCardIntoDeck(bool isP1, const std::vector<std::string>& classNames) {
    std::vector<Minor*> made;
    // Names without a card class are skipped. Only the new cards are announced, not the whole
    // deck.
    for (const auto& name : classNames)
        if (Minor* m = createCard(name, isP1, true)) made.push_back(m);
    controller->SendToAll(
        wire::typed(proto::id::MinorPool, proto::type::Summon).add(proto::key::List, cardEntries(made)));
}

Minor* ServerDeckPool::summonSpecificCard(const std::string& cardType, bool isP1) {
    Minor* m = createCard(cardType, isP1, false);
    if (!m) return nullptr;
    Message msg =
        wire::typed(proto::id::MinorPool, proto::type::Summon).add(proto::key::List, cardEntries({m}));
    msg.setIsP1(isP1);
    controller->SendToAll(msg);
    return m;
}

void ServerDeckPool::refreshShop(bool isP1) {
    const char* side = wire::boolText(isP1);
    Log::Message(std::string("refresh - isP1 1: ") + side);
    if (isLocked(isP1)) {
        // A refresh uses up the lock: the current offers stay and the player is told the shop is
        // open again, so the next refresh draws new ones.
        toggleLockShop(isP1);
        return;
    }
    Log::Message(std::string("refresh - isP1 2: ") + side);
    clearShop(isP1);
    auto& deck = isP1 ? p1Deck : p2Deck;
    auto& shop = isP1 ? minorsInShopP1 : minorsInShopP2;
    // Picks already on offer are drawn again, so the loop ends only if the deck holds enough
    // different cards; a deck no larger than the shop is offered whole. clearShop() must come
    // first, because it drops cards that have left the deck and so settles the size tested here.
    if (deck.size() > static_cast<size_t>(kShopSize)) {
        while (shop.size() < static_cast<size_t>(kShopSize)) {
            Minor* pick = deck[static_cast<size_t>(rd.Next(static_cast<int>(deck.size())))];
            if (std::find(shop.begin(), shop.end(), pick) == shop.end()) shop.push_back(pick);
        }
    } else {
        shop = deck;
    }
    std::vector<std::string> ids;
    for (Minor* m : shop) ids.push_back(m->getUniqueId());
    Message msg =
        wire::typed(proto::id::MinorPool, proto::type::Shop).add(proto::key::List, wire::join(ids, ' '));
    Log::Message(std::string("refresh - isP1 3: ") + side);
    // Only the side itself learns its offers.
    controller->sendTo(isP1, msg);
}

void ServerDeckPool::toggleLockShop(bool isP1) {
    bool& lock = isP1 ? p1Lock : p2Lock;
    lock = !lock;
    controller->sendTo(isP1,
                       wire::typed(proto::id::MinorPool, proto::type::Lock).add(proto::key::Value, lock));
}

void ServerDeckPool::clearShop(bool isP1) {
    // A card that has left the deck status (bought, removed from play, placed by a rule) is no longer
    // the side's to be offered, whether it was among the offers or not.
    auto& deck = isP1 ? p1Deck : p2Deck;
    std::erase_if(deck, [](Minor* m) { return m->GetMinorStatus() != MinorStatus::Deck; });
    (isP1 ? minorsInShopP1 : minorsInShopP2).clear();
}

void ServerDeckPool::DestroySpecificCard(Minor* card) {
    if (!card || card->isDestroyed()) return;
    // Sent first because destroy() clears the id that the message carries.
    controller->SendToAll(card->initMessage(proto::type::Destroy));
    // Called without the lock: the card's own cleanup may look up other cards through getMinor(),
    // and taking lookup_ twice on one thread would hang.
    card->destroy();
    std::lock_guard<std::mutex> lk(lookup_);
    auto it = std::find(allMinors.begin(), allMinors.end(), card);
    // The entry may be gone already, since getMinor() drops destroyed cards too.
    if (it != allMinors.end()) allMinors.erase(it);
}

void ServerDeckPool::destroy() {
    minorsInShopP1.clear();
    minorsInShopP2.clear();
    p1Deck.clear();
    p2Deck.clear();
    std::vector<Minor*> all;
    {
        std::lock_guard<std::mutex> lk(lookup_);
        // The list is emptied under the lock and walked outside it, so a card's cleanup can call
        // back into the pool without hanging or disturbing the loop. No Destroy messages are sent
        // here, and the objects stay in owned_.
        all.swap(allMinors);
    }
    for (Minor* m : all) m->destroy();
}

}  // namespace server
