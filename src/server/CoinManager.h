#pragma once
// Both sides' coins. No change may take a side below 0: such a change is refused as a whole.

namespace server {

class GameController;

class CoinManager {
  public:
    explicit CoinManager(GameController* controller) : controller(controller) {}

    // Adds amount (negative to spend) and tells that side its total; false (nothing sent) below 0.
    bool changeRedCoin(int amount);
    bool changeBlueCoin(int amount);
    bool changeCoin(bool isP1, int amount) { return isP1 ? changeRedCoin(amount) : changeBlueCoin(amount); }
    int getCoin(bool isP1) const { return isP1 ? redCoin : blueCoin; }
    int getRedCoin() const { return redCoin; }
    int getBlueCoin() const { return blueCoin; }
    void onNewRound(int amount);
    void destroy() { controller = nullptr; }

    int redCoin = 0;
    int blueCoin = 0;

  private:
    GameController* controller;
};

}  // namespace server
