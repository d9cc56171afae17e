/*
 * Builds and owns the cells of both sides, unlocks them round by round and finds cards and targets
 * on them. Terrain is laid first, because the lookups skip cells that do not exist yet and
 * unlocking such a cell enables nothing. Terrain choice and random targets draw from the same
 * seeded generator, so an added or reordered draw shifts the results of later ones.
 */
#include "server/GamingBoard.h"

#include <stdexcept>

#include "net/Protocol.h"
#include "server/CoinManager.h"
#include "server/GameController.h"
#include "server/Minor.h"
#include "server/ServerDeckPool.h"
#include "server/SmallEnvironment.h"
#include "server/Wire.h"

namespace server {

namespace {
// Cell (2, 3) gives 1 * 3 + 2 = 5. Callers check inRange first: (1, 0) would give -1, which turns
// into a huge size_t.
size_t indexOf(int x, int y) {
    return static_cast<size_t>((x - 1) * 3 + (y - 1));
}
bool inRange(int x, int y) {
    return x >= 1 && x <= 3 && y >= 1 && y <= 3;
}
}  // namespace

GamingBoard::GamingBoard(GameController* controller, uint64_t seed)
    : m_random(seed), m_controller(controller) {
    // The slots start out null; getGrid returns null for a cell until addGrid fills it.
    m_redGrids.resize(9);
    m_blueGrids.resize(9);
}

GamingBoard::~GamingBoard() = default;

std::pair<int, int> GamingBoard::cellOfRound(int round) {
    // Rounds 1 to 4 open a two by two block at the front, 5 and 6 add lane 3 to those rows, and 7
    // to 9 open the back row. Round 4 reads order[3], which is (2, 2).
    static const std::pair<int, int> order[] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {1, 3},
                                                {2, 3}, {3, 1}, {3, 2}, {3, 3}};
    if (round < 1 || round > 9) return {0, 0};
    return order[round - 1];
}

void GamingBoard::generateRandomEnvironment() {
    // The upper bound is exclusive, so the group is 1, 2 or 3.
    generateRandomEnvironmentUsingHugeEnv(m_random.Next(1, 4));
}

// Each cell makes its own draw within the group, so neighbouring cells can differ while the two
// sides match cell by cell.
void GamingBoard::generateRandomEnvironmentUsingHugeEnv(int hugeID) {
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 3; ++y) createGrid(x, y, hugeID);
}

void GamingBoard::createGrid(int x, int y, int htype) {
    const TerrainCatalog* catalog = m_controller->services().terrain.get();
    if (!catalog) throw std::runtime_error("no terrain catalogue for this match");
    auto rows = catalog->rowsOfGroup(htype);
    if (rows.empty()) throw std::runtime_error("terrain group " + std::to_string(htype) + " has no rows");
    const std::string cls = "SE_" + rows[static_cast<size_t>(m_random.Next(static_cast<int>(rows.size())))];
    // Each side gets its own object of the class, because each cell takes ownership of its
    // terrain.
    auto blue = catalog->create(cls);
    if (!blue) throw std::runtime_error("no terrain class " + cls);
    auto red = catalog->create(cls);
    addGrid(x, y, std::move(red), std::move(blue));
}

void GamingBoard::addGrid(int x, int y, std::unique_ptr<SmallEnvironment> red,
                          std::unique_ptr<SmallEnvironment> blue) {
    // Tested before indexOf is used, so a bad coordinate throws while the board is still
    // unchanged.
    if (!inRange(x, y))
        throw std::out_of_range("no cell (" + std::to_string(x) + ", " + std::to_string(y) + ")");
    // A cell laid again replaces the old one, which must stop hearing messages before it is freed.
    for (auto* slot : {&m_blueGrids[indexOf(x, y)], &m_redGrids[indexOf(x, y)]})
        if (*slot) m_controller->unregisterMessageListener(slot->get());
    m_blueGrids[indexOf(x, y)] = std::make_unique<ServerGrid>(this, x, y, false, std::move(blue));
    m_redGrids[indexOf(x, y)] = std::make_unique<ServerGrid>(this, x, y, true, std::move(red));
}

// The counter starts at 0, so the first call plays round 1. From round 10 on, cellOfRound returns
// x = 0 and no cell is unlocked, but the deck pool and the coins still get their new round.
void GamingBoard::startNewRound() {
    ++m_round;
    auto [x, y] = cellOfRound(m_round);
    if (x) enableGrid(x, y);
    m_controller->minorPool->roundInit(m_round);
    m_controller->coinManager->onNewRound(m_round);
}

namespace {
Message enableMessage(int x, int y) {
    return wire::typed(proto::id::Env, proto::type::Enable).add(proto::key::X, x).add(proto::key::Y, y);
}
}  // namespace

void GamingBoard::enableGrid(int x, int y) {
    if (auto* g = getGrid(x, y, true)) g->enable();
    if (auto* g = getGrid(x, y, false)) g->enable();
    m_controller->SendToAll(enableMessage(x, y));
}

// Unlocks the cell for one side and tells that player only; the other side's cell at the same
// place keeps its state.
void GamingBoard::enableGrid(int x, int y, bool isP1) {
    if (auto* g = getGrid(x, y, isP1)) g->enable();
    m_controller->sendTo(isP1, enableMessage(x, y));
}

ServerGrid* GamingBoard::getGrid(int x, int y, bool isRed) const {
    if (!inRange(x, y)) return nullptr;
    return (isRed ? m_redGrids : m_blueGrids)[indexOf(x, y)].get();
}

// The lane comes before the row here and the two are swapped for getGrid: getMinor(true, 2, 3)
// reads the red cell at row 3, lane 2.
Minor* GamingBoard::getMinor(bool isRed, int y, int x) const {
    ServerGrid* g = getGrid(x, y, isRed);
    return g ? g->getMinor() : nullptr;
}

std::vector<ServerGrid*> GamingBoard::getOneSideGirds(bool isRed) const {
    std::vector<ServerGrid*> out;
    for (auto& g : isRed ? m_redGrids : m_blueGrids)
        if (g) out.push_back(g.get());
    return out;
}

// Red cells come first, then blue, each side row by row. Cells not yet laid are left out, so
// callers may use the pointers without a null test.
std::vector<ServerGrid*> GamingBoard::getAllGirds() const {
    auto out = getOneSideGirds(true);
    auto blue = getOneSideGirds(false);
    out.insert(out.end(), blue.begin(), blue.end());
    return out;
}

namespace {
std::vector<Minor*> cardsOn(const std::vector<ServerGrid*>& cells) {
    std::vector<Minor*> out;
    for (ServerGrid* g : cells)
        if (Minor* m = g->getMinor()) out.push_back(m);
    return out;
}
}  // namespace

std::vector<Minor*> GamingBoard::getOneSideMinor(bool isRed) const {
    return cardsOn(getOneSideGirds(isRed));
}

std::vector<Minor*> GamingBoard::getAllMinor() const {
    return cardsOn(getAllGirds());
}

Minor* GamingBoard::getRandomMinor(bool isRed) {
    auto list = getOneSideMinor(isRed);
    if (list.empty()) return nullptr;
    return list[static_cast<size_t>(m_random.Next(static_cast<int>(list.size())))];
}

// Scans from row 1 backwards: with cards in rows 2 and 3 of the lane, the one in row 2 is the
// front.
Minor* GamingBoard::getFront(bool isRed, int line) const {
    for (int x = 1; x <= 3; ++x)
        if (Minor* m = getMinor(isRed, line, x)) return m;
    return nullptr;
}

// For a red card in lane 2 this tries blue (1, 2), (2, 2) and (3, 2) in turn. A random number is
// drawn only when that lane is empty and blue has a card elsewhere.
Minor* GamingBoard::getTarget(bool isRed, int line) {
    if (Minor* front = getFront(!isRed, line)) return front;
    return getRandomMinor(!isRed);
}

Minor* GamingBoard::getTarget(Minor* m) {
    // A card that is off the board has no lane to aim along, so it has no target.
    if (!m || !m->getOnGrid()) return nullptr;
    return getTarget(m->getIsRed(), m->getOnGrid()->getY());
}

// Both players get the cards of both sides with the show flag set, whereas setMinor sets that flag
// only during a fight.
void GamingBoard::sendChessboardToClient() {
    for (ServerGrid* g : getAllGirds())
        if (Minor* m = g->getMinor()) m_controller->SendToAll(g->attachMessage(m, true));
}

}  // namespace server
