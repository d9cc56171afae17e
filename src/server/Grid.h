#pragma once
// One cell of one side: row x (1 = front) and lane y, both 1..3, at most one card. Every cell hears
// the "Attach" requests and acts on those of its own player for itself.

#include <string>

#include "net/MessageListener.h"
#include "net/Protocol.h"

namespace server {

class GameController;
class GamingBoard;
class Minor;

class Grid : public MessageListener {
  public:
    Grid(GamingBoard* board, int x, int y, bool isP1);
    ~Grid() override = default;

    std::string Identity() const override { return proto::id::Attach; }
    void onMessageReceived(const Message& message) override;
    // A card has just been put on the cell / is leaving it.
    virtual void onAttach() = 0;
    virtual void onUnAttach() = 0;

    void enable() { isEnabled = true; }
    bool getIsEnabled() const { return isEnabled; }
    int getX() const { return m_x; }
    int getY() const { return m_y; }
    bool isP1() const { return m_isP1; }
    Minor* getMinor() const { return m_minor; }
    GamingBoard* getGamingBoard() const { return m_board; }
    GameController* getGameController() const { return m_controller; }

    // Places, moves or swaps the card onto this cell, charging its level when it comes from the deck;
    // true when the card now stands here.
    bool setMinor(Minor* m);
    // Takes the card off the cell.
    void kickMinor();
    // "Attach" telling both players that the card stands on this cell (owned by the cell's side).
    Message attachMessage(const Minor* m, bool show) const;
    void destroy();

  protected:
    Minor* m_minor = nullptr;
    int m_x, m_y;
    bool m_isP1;
    GamingBoard* m_board;
    GameController* m_controller;
    bool isEnabled = false;
};

}  // namespace server
