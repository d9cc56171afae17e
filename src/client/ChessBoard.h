#pragma once
// The two boards of the battle scene: the player's nine cells on the left, the opponent's on the
// right, made from the cell template when the board starts. It keeps the round number (its text child
// "Round" reads "回合 " + number) and the fighting flag, lays the match's terrain, and follows the
// server's "env" messages: terrain laid or changed on one cell, own cells unlocked.
//
// The messages arrive on the client socket's receive thread at a receiver of the board's, which
// reads only what is fixed before it is registered (the board's handle, the socket) and counters of
// its own; everything it changes on screen goes through the display queue, in steps that find the
// board through its handle.
//
// While the shop strip lies open over the enemy board, the enemy's cells and outline are not drawn.

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/Fields.h"
#include "engine/Node.h"

namespace engine {
class Text;
}
class MessageListener;
namespace net {
class MainClientSocket;
}

namespace client {

class ChessGrid;
class Minor;

class ChessBoard : public engine::Behaviour {
  public:
    static constexpr int kColumns = 3, kRows = 3;
    static constexpr int kCellsPerSide = kColumns * kRows;

    void fields(engine::FieldVisitor& v) override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // The board of the running battle scene, or none (main thread).
    static ChessBoard* inst();
    // Whether a board exists and has laid out its cells (any thread).
    static bool ready() { return s_ready.load(); }
    // Whether a fight is being shown: drags and glows stop (any thread).
    static bool isFighting() { return s_isFighting.load(); }
    static void setFighting(bool on) { s_isFighting = on; }

    ChessGrid* getGrid(int x, int y, bool isP1) const;
    const std::vector<ChessGrid*>& GetGridsOnOneSide(bool isP1) const {
        return isP1 ? m_redGrids : m_blueGrids;
    }
    // The layout is done (the enemy cell (3, 3) exists).
    bool prepared() const { return getGrid(3, 3, false) != nullptr; }
    int round() const { return m_round; }
    void addRound();
    // Every cell (own, then enemy) that holds the card forgets it.
    void removeMinor(const Minor* card);
    // Lays the match's terrain names on both boards, column by column; a name that cannot be laid is
    // logged and the others are still laid.
    void initEnvironment(const std::vector<std::string>& names);
    // x < 0: the own cell at column -x; x > 0: the enemy cell. The cell takes the terrain, which is
    // recorded as discovered. Throws for a terrain without a display class.
    void UpdateGrid(int x, int y, const std::string& name);

  private:
    class Receiver;
    void initGrid();

    static std::atomic<bool> s_ready;
    static std::atomic<bool> s_isFighting;

    engine::TemplateRef m_gridObject;
    std::vector<ChessGrid*> m_redGrids;
    std::vector<ChessGrid*> m_blueGrids;
    int m_round = 1;
    engine::Text* m_roundText = nullptr;
    bool enemyHidden_ = false;  // the open shop strip lies over the enemy board
    std::shared_ptr<MessageListener> receiver_;
    net::MainClientSocket* socket_ = nullptr;  // the one the receiver is registered with
};

}  // namespace client
