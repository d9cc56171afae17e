#pragma once
// Both sides' cells (three rows by three lanes each), the round counter with the order in which cells
// unlock, the lookups card rules use to find cards and targets, and the fight-start board snapshot.
// Cell (x, y) of a side is at index (x - 1) * 3 + (y - 1) of that side's list.

#include <memory>
#include <vector>

#include "engine/Random.h"
#include "server/ServerGrid.h"

namespace server {

class GameController;
class Minor;
class SmallEnvironment;

class GamingBoard {
  public:
    explicit GamingBoard(GameController* controller, uint64_t seed);
    ~GamingBoard();

    // Every cell of both sides from one terrain group drawn from 1, 2 and 3.
    void generateRandomEnvironment();
    // Every cell of both sides from terrain group hugeID.
    void generateRandomEnvironmentUsingHugeEnv(int hugeID);
    // Cell (x, y) of both sides with one terrain drawn from group htype (the same class on both sides).
    void createGrid(int x, int y, int htype);
    // Cell (x, y) of both sides with the given terrains (rule packs and tests that lay terrain directly).
    void addGrid(int x, int y, std::unique_ptr<SmallEnvironment> red, std::unique_ptr<SmallEnvironment> blue);

    // The next round: its number, its cell unlocked, its coins.
    void startNewRound();
    void enableGrid(int x, int y);
    void enableGrid(int x, int y, bool isP1);

    ServerGrid* getGrid(int x, int y, bool isRed) const;
    // The card at row x, lane y (the lane comes first), or none.
    Minor* getMinor(bool isRed, int y, int x) const;
    std::vector<ServerGrid*> getOneSideGirds(bool isRed) const;
    std::vector<ServerGrid*> getAllGirds() const;
    std::vector<Minor*> getOneSideMinor(bool isRed) const;
    std::vector<Minor*> getAllMinor() const;
    Minor* getRandomMinor(bool isRed);
    Minor* getFront(bool isRed, int line) const;
    // The normal target of a card of side isRed in that lane: the opposite front card of the lane,
    // else a random opposite card, else none.
    Minor* getTarget(bool isRed, int line);
    Minor* getTarget(Minor* m);
    int getRound() const { return m_round; }
    void sendChessboardToClient();

    GameController* getController() const { return m_controller; }
    engine::Random& random() { return m_random; }

    // The cell each round unlocks (x, y), rounds 1..9; {0, 0} afterwards.
    static std::pair<int, int> cellOfRound(int round);

  private:
    engine::Random m_random;
    GameController* m_controller;
    int m_round = 0;
    std::vector<std::unique_ptr<ServerGrid>> m_redGrids;
    std::vector<std::unique_ptr<ServerGrid>> m_blueGrids;
};

}  // namespace server
