/*
 * Builds two mirrored halves of cells, finds cells by side, column and row, and applies terrain
 * and round changes to them. Terrain from the server and from initEnvironment meets in UpdateGrid,
 * which takes the side from the sign of the column. start publishes readiness only after the cells
 * are made, and onDestroy withdraws it before it drops the listener and the cells. The readiness
 * poll in ClientController waits for that flag before it reports to the server.
 */
#include "client/ChessBoard.h"

#include <algorithm>
#include <exception>

#include "client/ChessGrid.h"
#include "client/ClientSocket.h"
#include "client/GameQueue.h"
#include "client/MinorPool.h"
#include "client/Requests.h"
#include "core/Log.h"
#include "data/GameDatabase.h"
#include "engine/Template.h"
#include "engine/Ui.h"
#include "net/MainClientSocket.h"

namespace client {

std::atomic<bool> ChessBoard::s_ready{false};
std::atomic<bool> ChessBoard::s_isFighting{false};

namespace {
ChessBoard* s_inst = nullptr;  // main thread
}

// The board's listener of "env" on the receive thread.
class ChessBoard::Receiver final : public MessageListener {
  public:
    Receiver(engine::ComponentRef<ChessBoard> board, net::MainClientSocket& socket)
        : board_(board), socket_(socket) {}
    std::string Identity() const override { return proto::id::Env; }
    void onMessageReceived(const Message& m) override {
        const auto type = m.get(proto::key::Type);
        if (!type) return;
        if (*type == proto::type::CreateEnvironment) {
            const std::string se = m.get(proto::key::SE).value_or("");
            const int x = numberOf(m, proto::key::X);
            const int y = numberOf(m, proto::key::Y);
            const bool own = m.getIsP1();
            GameQueue::Instance().addAction(
                [board = board_, own, x, y, se] {
                    // An own column 2 is passed as -2, which is how UpdateGrid tells the sides
                    // apart.
                    if (auto* b = board.get()) b->UpdateGrid(own ? -x : x, y, se);
                },
                10);
            // The ninth own terrain of the match: the board is covered.
            if (own && ++count_ == kCellsPerSide)
                socket_.send(request(proto::id::Controller, proto::type::Prepared));
        } else if (*type == proto::type::Enable) {
            const int x = numberOf(m, proto::key::X);
            const int y = numberOf(m, proto::key::Y);
            GameQueue::Instance().addAction(
                [board = board_, x, y] {
                    // Enable messages act on the own side only, whatever side the message came
                    // from.
                    if (auto* b = board.get())
                        if (ChessGrid* g = b->getGrid(x, y, true)) g->setEnabled(true);
                },
                10);
        }
    }

  private:
    const engine::ComponentRef<ChessBoard> board_;
    net::MainClientSocket& socket_;
    // Counts the own terrain messages since this receiver was made. It passes kCellsPerSide once,
    // so later terrain changes in the match do not send Prepared again.
    std::atomic<int> count_{0};
};

ChessBoard* ChessBoard::inst() {
    return s_inst;
}

void ChessBoard::fields(engine::FieldVisitor& v) {
    v.field("m_gridObject", m_gridObject);
}

void ChessBoard::start() {
    s_inst = this;
    s_isFighting = false;
    socket_ = &socket();
    receiver_ = std::make_shared<Receiver>(engine::ComponentRef<ChessBoard>(this), *socket_);
    // Registering before initGrid means that a message arriving while the cells are being made is
    // already queued, not missed.
    socket_->registerMessageListener(receiver_);
    if (engine::Node* round = node()->findDeep("Round")) m_roundText = round->getComponent<engine::Text>();
    if (m_roundText) m_roundText->setText("回合 " + std::to_string(m_round));
    initGrid();
    // Stays false when the cells could not be made, for instance without a cell template.
    s_ready = prepared();
}

void ChessBoard::update() {
    // The open strip covers the enemy board: what it covers costs the renderer nothing.
    MinorPool* pool = MinorPool::minorPool();
    const bool hide = pool && pool->covering();
    // The scales are written only when the strip's state changes, not on each update.
    if (hide == enemyHidden_) return;
    enemyHidden_ = hide;
    // Scaling to 0 hides the cells but leaves their nodes active.
    for (ChessGrid* g : m_blueGrids) g->node()->setLocalScale(hide ? 0 : 1);
    if (engine::Node* outline = node()->find("EnemyBoard")) outline->setLocalScale(hide ? 0 : 1);
}

void ChessBoard::onDestroy() {
    s_ready = false;
    if (receiver_ && socket_) socket_->unregisterMessageListener(receiver_.get());
    receiver_.reset();
    m_redGrids.clear();
    m_blueGrids.clear();
    // A board that has started since then keeps its own entry.
    if (s_inst == this) s_inst = nullptr;
}

void ChessBoard::initGrid() {
    if (!m_gridObject) {
        Log::Error("ChessBoard: no cell template");
        return;
    }
    for (int i = -kColumns; i <= kColumns; ++i) {
        if (i == 0) continue;
        for (int j = -1; j <= 1; ++j) {
            engine::Node* cell = m_gridObject.get()->instantiate(node());
            if (!cell) continue;
            // The shift by 50 moves each half towards the centre: columns -3, -1, 1 and 3 land at
            // -550, -150, 150 and 550, so neighbours are 200 apart and the halves 300. For the
            // rows, j = -1 gives 270, the top.
            cell->setLocalPosition({i * 200.0 + (i <= 0 ? 50 : -50), j * -270.0, 0});
            auto* grid = cell->getComponent<ChessGrid>();
            if (!grid) grid = cell->addComponent<ChessGrid>();
            grid->isRed = i < 0;
            // Columns count outwards from the centre on both sides, so -3 and 3 both become 3 and
            // only isRed tells them apart.
            grid->x = i < 0 ? -i : i;
            grid->y = j + 2;
            cell->setName(std::string(grid->isRed ? "Own " : "Enemy ") + std::to_string(grid->x) + "-" +
                          std::to_string(grid->y));
            (grid->isRed ? m_redGrids : m_blueGrids).push_back(grid);
        }
    }
}

// Gives null for a position outside the 3 by 3 cells, so callers must check.
ChessGrid* ChessBoard::getGrid(int x, int y, bool isP1) const {
    for (ChessGrid* g : GetGridsOnOneSide(isP1))
        if (g->x == x && g->y == y) return g;
    return nullptr;
}

void ChessBoard::addRound() {
    ++m_round;
    if (m_roundText) m_roundText->setText("回合 " + std::to_string(m_round));
    s_isFighting = false;
}

void ChessBoard::removeMinor(const Minor* card) {
    for (bool own : {true, false})
        for (ChessGrid* g : GetGridsOnOneSide(own))
            if (g->minor == card) g->unAttach();
}

void ChessBoard::UpdateGrid(int x, int y, const std::string& name) {
    // A column of -2 means own column 2. Column 0 matches no cell and the call does nothing.
    ChessGrid* g = x < 0 ? getGrid(-x, y, true) : getGrid(x, y, false);
    if (!g) return;
    g->changeTypeInfo(name);
    // Reached only when changeTypeInfo did not throw, so the environment is set and a terrain
    // without a display class is not recorded.
    GameDatabase::UnlockEnv(g->environment()->A_cardID());
}

void ChessBoard::initEnvironment(const std::vector<std::string>& names) {
    // Names past the ninth are ignored, and a shorter list leaves the remaining cells as they are.
    const int n = std::min<int>(static_cast<int>(names.size()), kCellsPerSide);
    for (int i = 0; i < n; ++i) {
        // Fills a column from top to bottom before the next: index 5 gives x = 5 / 3 + 1 = 2 and y
        // = 5 % 3 + 1 = 3.
        const int x = i / kRows + 1, y = i % kRows + 1;
        for (int side : {x, -x}) {
            try {
                UpdateGrid(side, y, names[i]);
            } catch (const std::exception& e) {
                Log::Error("terrain \"" + names[i] + "\" not laid at (" + std::to_string(side) + ", " +
                           std::to_string(y) + "): " + e.what());
            }
        }
    }
}

}  // namespace client
