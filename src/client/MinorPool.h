#pragma once
// The shop strip of the battle scene. It makes the display object of every card the server brings
// into the match ("summon": one card from the card template per item, the receive thread waiting for
// each, so any later message finds it), lays the player's offers out in six slots ("shop", at once on
// the main thread) and opens or closes around fights (its animator's bool "toopen").
//
// A summon item names the card's class and its uuid, "I_ShiXiSheng-120"; an item whose class has no
// display class, whose uuid is not the decimal text of 100 to 999, or whose uuid names a live card
// makes nothing (logged), and the next item is made.

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/Fields.h"
#include "engine/Math.h"
#include "engine/Node.h"

class MessageListener;
namespace engine {
class Animator;
}
namespace net {
class MainClientSocket;
}

namespace client {

class Minor;

class MinorPool : public engine::Behaviour {
  public:
    static constexpr double kSummonStep = 1.5;
    static constexpr double kSummonY = -1000;
    static constexpr engine::Vec2 kAway{0, -1000};
    static constexpr engine::Vec2 kOverflowSlot{4, 0};
    // The local positions of the six slots.
    static constexpr engine::Vec2 kSlots[6] = {{-250, -180}, {0, -180}, {250, -180},
                                               {-250, 160},  {0, 160},  {250, 160}};

    void fields(engine::FieldVisitor& v) override;
    void start() override;
    void onDestroy() override;

    // The shop display of the running battle scene, or none (main thread).
    static MinorPool* minorPool();
    // Whether one exists (any thread).
    static bool exists() { return s_exists.load(); }
    // Opens or closes the strip, on the main thread, while a game is running (any thread).
    static void setVisible(bool open);

    // Makes the cards of a summon's items (main thread; the receive thread makes them one at a time).
    void summonCardInBack(const std::vector<std::string>& items);
    // Makes one item's card at index k; false when it makes nothing.
    bool summonOne(const std::string& item, int k);
    // Lays out an offer.
    void refreshShop(const std::vector<std::string>& uuids);
    // The live cards of the current offer, in slot order.
    std::vector<Minor*> inShop() const;
    bool open() const;
    // Whether the strip lies open over the enemy board (which is then not drawn).
    bool covering() const;

  private:
    class Receiver;
    static std::atomic<bool> s_exists;

    engine::TemplateRef m_minorObject;
    engine::Animator* m_shopanimator = nullptr;
    std::vector<engine::ComponentRef<Minor>> m_inShop;
    std::shared_ptr<MessageListener> receiver_;
    net::MainClientSocket* socket_ = nullptr;
};

}  // namespace client
