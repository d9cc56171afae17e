/*
 * Turns the server's card lists into objects in the scene. The receiver splits a list on the
 * receive thread and hands the work to the main thread, where summonOne builds a card and
 * refreshShop places cards that already exist. The two meet only through the card's uuid: a shop
 * list finds its cards in the lookup that summoning filled, so a card's summon has to come first.
 * start publishes the pool for the static calls and onDestroy withdraws it.
 */
#include "client/MinorPool.h"

#include <algorithm>

#include "client/ClientController.h"
#include "client/ClientSocket.h"
#include "client/Minor.h"
#include "core/Log.h"
#include "core/Loom.h"
#include "engine/Animator.h"
#include "engine/Template.h"
#include "net/MainClientSocket.h"
#include "net/Message.h"
#include "net/Protocol.h"

namespace client {

// Twin of s_pool for other threads, which must not read that plain pointer; both change together
// in start and onDestroy.
std::atomic<bool> MinorPool::s_exists{false};

namespace {
MinorPool* s_pool = nullptr;  // main thread

// A card id as the server draws them: the decimal text of 100 to 999.
bool isCardId(const std::string& s) {
    // "120" passes; "99", "1200" and "012" fail.
    return s.size() == 3 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           s[0] != '0';
}

std::vector<std::string> items(const Message& m) {
    std::vector<std::string> out;
    for (auto& item : Message::split(m.get(proto::key::List).value_or(""), proto::kCardEntrySeparator)) {
        if (item.empty()) break;  // the list ends at its first empty item
        out.push_back(item);
    }
    return out;
}
}  // namespace

// The shop display's listener of "MinorPool" on the receive thread.
class MinorPool::Receiver final : public MessageListener {
  public:
    explicit Receiver(engine::ComponentRef<MinorPool> pool) : pool_(pool) {}
    std::string Identity() const override { return proto::id::MinorPool; }
    void onMessageReceived(const Message& m) override {
        const auto type = m.get(proto::key::Type);
        if (type == std::optional<std::string>(proto::type::Summon)) {
            int k = 0;
            // One item at a time: the receive thread waits until its card exists (or failed).
            for (const auto& item : items(m)) {
                Loom::BlockedQueueOnMainThread([pool = pool_, item, k] {
                    if (MinorPool* p = pool.get()) p->summonOne(item, k);
                });
                // A failed item still counts, so k follows the place in the list, not the number
                // of cards made.
                ++k;
            }
        } else if (type == std::optional<std::string>(proto::type::Shop)) {
            // The list is split here and kept by the step, which runs later and must not depend on
            // m, a reference lent for this call.
            Loom::QueueOnMainThread([pool = pool_, list = items(m)] {
                if (MinorPool* p = pool.get()) p->refreshShop(list);
            });
        }
    }

  private:
    const engine::ComponentRef<MinorPool> pool_;
};

MinorPool* MinorPool::minorPool() {
    return s_pool;
}

void MinorPool::fields(engine::FieldVisitor& v) {
    v.field("m_minorObject", m_minorObject);
    v.field("m_shopanimator", m_shopanimator);
}

void MinorPool::start() {
    socket_ = &socket();
    receiver_ = std::make_shared<Receiver>(engine::ComponentRef<MinorPool>(this));
    socket_->registerMessageListener(receiver_);
    s_pool = this;
    s_exists = true;
    if (m_shopanimator) m_shopanimator->setBool("toopen", true);
}

void MinorPool::onDestroy() {
    if (receiver_ && socket_) socket_->unregisterMessageListener(receiver_.get());
    receiver_.reset();
    m_inShop.clear();
    // A newer pool may have started already; its entry must survive the end of the old one.
    if (s_pool == this) {
        s_pool = nullptr;
        s_exists = false;
    }
}

void MinorPool::setVisible(bool open) {
    Loom::QueueOnMainThread([open] {
        if (!ClientController::isGaming) return;
        if (MinorPool* p = minorPool(); p && p->m_shopanimator) p->m_shopanimator->setBool("toopen", open);
    });
}

bool MinorPool::covering() const {
    // Goes by the state the animator is in, while open() goes by the bool last set, so the two can
    // differ during the movement.
    return m_shopanimator && m_shopanimator->isInState("Open");
}

std::vector<Minor*> MinorPool::inShop() const {
    std::vector<Minor*> out;
    for (const auto& ref : m_inShop)
        if (Minor* card = ref.get()) out.push_back(card);
    return out;
}

bool MinorPool::open() const {
    return m_shopanimator && m_shopanimator->getBool("toopen");
}

void MinorPool::summonCardInBack(const std::vector<std::string>& list) {
    for (size_t k = 0; k < list.size(); ++k) summonOne(list[k], static_cast<int>(k));
}

bool MinorPool::summonOne(const std::string& item, int k) {
    const size_t dash = item.find(proto::kCardNameIdJoin);
    // "I_ShiXiSheng-120" splits into the class "I_ShiXiSheng" and the uuid "120". Without the join
    // the whole item becomes the class and the uuid stays empty, which isCardId refuses.
    const std::string cls = item.substr(0, dash);
    const std::string uuid = dash == std::string::npos ? "" : item.substr(dash + 1);
    if (!isCardId(uuid) || Minor::getMinorChess(uuid)) {
        Log::Error("summon \"" + item + "\": the card id is not a free id of 100 to 999; no card made");
        return false;
    }
    auto card = Minor::getType(cls);
    if (!card) {
        Log::Error("summon \"" + item + "\": no display class " + cls);
        return false;
    }
    if (!m_minorObject) {
        Log::Error("MinorPool: no card template");
        return false;
    }
    engine::Node* n = m_minorObject.get()->instantiate(node());
    if (!n) return false;
    n->setName(cls + " " + uuid);
    auto* minor = static_cast<Minor*>(n->attachComponent(std::move(card)));
    minor->setLocation(k * kSummonStep, kSummonY);
    // Comes last because it enters the card in the lookup: whoever finds it by uuid finds it
    // already placed.
    minor->setUniqueId(uuid);
    return true;
}

void MinorPool::refreshShop(const std::vector<std::string>& uuids) {
    // The offer's cards that were not bought leave the visible area.
    for (const auto& ref : m_inShop)
        if (Minor* card = ref.get(); card && !card->attached()) card->setLocation(kAway.x, kAway.y);
    m_inShop.clear();
    int k = 0;
    for (const auto& uuid : uuids) {
        Minor* card = Minor::getMinorChess(uuid);
        // An unknown uuid uses up no slot: with the second of three unknown, the third card lands
        // in slot 1.
        if (!card) continue;
        card->setSide(true);
        m_inShop.emplace_back(card);
        // The parent is set before the location, which is local to it.
        card->node()->setParent(node());
        // kSlots ends at index 5; the seventh card and later ones share kOverflowSlot.
        const engine::Vec2 at = k < 6 ? kSlots[k] : kOverflowSlot;
        card->setLocation(at.x, at.y);
        ++k;
    }
}

}  // namespace client
