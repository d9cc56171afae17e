#pragma once
// The computer opponent's view of its match: always side P2.

#include <vector>

namespace server {

class AIPlayer;
class GameController;
class Minor;
class ServerGrid;

class AIScriptController {
  public:
    explicit AIScriptController(AIPlayer* player) : m_AI(player) {}

    void setGameController(GameController* game) { m_game = game; }
    GameController* getGameController() const { return m_game; }

    // Draws P2's shop again.
    void refreshPool();
    // P2's current offers.
    std::vector<Minor*> getMinorInShop() const;
    // P2's enabled cells, in cell order.
    std::vector<ServerGrid*> getEnableGrids() const;
    int getCoin() const;
    // 0 without a card, on an occupied cell or when P2 cannot pay the card's level; else its worth there.
    float getStrength(Minor* card, ServerGrid* cell) const;
    // Places the card (paying its level); false on a locked or occupied cell.
    bool setMinorOnBoard(Minor* card, ServerGrid* cell);

  private:
    AIPlayer* m_AI;
    GameController* m_game = nullptr;
};

}  // namespace server
