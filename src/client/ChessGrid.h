#pragma once
// One cell of a battle board: its terrain (texts "Type" show its name, images "picture" its picture),
// a lock overlay (child "lock") while it is disabled, and a placement glow (the animator on child
// "enable": trigger "light_yellow" lights it, "light_stop" ends it, bool "lighting" tells which) while
// it is enabled and empty and the board is not fighting. A card shown on the cell covers its terrain
// picture and name band, which are then not drawn.
//
// The cell follows the server's "Attach" messages about its own column, row and side: the card named
// is placed on it in a display step. Its listener holds only what is fixed when the cell starts (the
// column, row and side, the cell's handle); the step finds the cell and the card through handles.

#include <memory>
#include <string>

#include "client/ClientSmallEnv.h"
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

class ChessGrid : public engine::Behaviour {
  public:
    void fields(engine::FieldVisitor& v) override;
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // The player's request to put one of its cards here (buy or move): sent only while the cell is
    // enabled.
    void Attach(Minor* card);
    // Queues the placement step of the card on this cell (shown: moved onto the cell even when it is
    // an enemy cell).
    void setMinor(Minor* card, bool show);
    // The cell forgets its card.
    void unAttach() { minor = nullptr; }
    // The placement step: the cell holds the card, the card stands on the cell and, when shown or on
    // an own cell, moves onto it; a card placed on an own cell becomes the player's.
    void placeNow(Minor* card, bool show);

    // The cell takes a new terrain of the display class "CSE_" + name. Throws for a name without a
    // class, leaving the cell as it was.
    void changeTypeInfo(const std::string& name);
    void setEnabled(bool on) { isEnabled = on; }
    bool enabled() const { return isEnabled; }
    const ClientSmallEnv* environment() const { return smallenviornment.get(); }
    // Whether the glow is on (its animator's "lighting").
    bool lighting() const;

    bool isRed = true;  // own side
    int x = 1;          // column, 1 at the centre line
    int y = 1;          // row, 1 at the top
    // The card standing on the cell (set by the placement step of the battle cards).
    Minor* minor = nullptr;

  private:
    class Receiver;

    std::unique_ptr<ClientSmallEnv> smallenviornment;
    bool isEnabled = false;
    bool covered_ = false;  // a card is shown on the cell
    engine::NodeRef locked;
    engine::Animator* lightAnimator = nullptr;
    std::shared_ptr<MessageListener> receiver_;
    net::MainClientSocket* socket_ = nullptr;  // the one the receiver is registered with
};

}  // namespace client
