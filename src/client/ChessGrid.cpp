/*
 * Requests, carries out and shows the placing of a card on one cell. Attach only sends the
 * player's wish and changes nothing here; the card moves when a matching server message queues
 * placeNow. setMinor queues the same step from local code. update works out the lock, the
 * terrain's visibility and the glow from the cell's current state, so code that enables, fills or
 * empties a cell need not touch them.
 */
#include "client/ChessGrid.h"

#include <stdexcept>

#include "client/ChessBoard.h"
#include "client/ClientSocket.h"
#include "client/GameQueue.h"
#include "client/Glow.h"
#include "client/Minor.h"
#include "client/Pictures.h"
#include "client/Requests.h"
#include "engine/Animator.h"
#include "engine/Fields.h"
#include "engine/Ui.h"
#include "net/MainClientSocket.h"

namespace client {

namespace {

// The handles are looked up when the step runs, not when it is queued. If the cell or the card has
// gone by then, the step does nothing.
void queuePlacement(engine::ComponentRef<ChessGrid> cell, engine::ComponentRef<Minor> card, bool show) {
    GameQueue::Instance().addAction(
        [cell, card, show] {
            ChessGrid* g = cell.get();
            Minor* c = card.get();
            if (g && c) g->placeNow(c, show);
        },
        10);
}

}  // namespace

// The cell's listener of "Attach" on the receive thread.
class ChessGrid::Receiver final : public MessageListener {
  public:
    // Column and row are kept as text so that they compare directly with the message's values.
    Receiver(engine::ComponentRef<ChessGrid> cell, int x, int y, bool own)
        : cell_(cell), x_(std::to_string(x)), y_(std::to_string(y)), own_(own) {}
    std::string Identity() const override { return proto::id::Attach; }
    void onMessageReceived(const Message& m) override {
        // A message without a column or row never matches, because an empty optional differs from
        // one that holds a value.
        if (m.get(proto::key::X) != std::optional<std::string>(x_) ||
            m.get(proto::key::Y) != std::optional<std::string>(y_) || m.getIsP1() != own_)
            return;
        auto card = Minor::findLive(m.get(proto::key::Uuid).value_or(""));
        if (!card) return;
        queuePlacement(cell_, card,
                       m.get(proto::key::Show) == std::optional<std::string>(proto::value::True));
    }

  private:
    const engine::ComponentRef<ChessGrid> cell_;
    const std::string x_, y_;
    const bool own_;
};

void ChessGrid::fields(engine::FieldVisitor& v) {
    v.field("isRed", isRed);
    v.field("x", x);
    v.field("y", y);
}

void ChessGrid::awake() {
    locked = node()->find("lock");
    // Without the "enable" child the animator stays null, and lighting() then reports false.
    if (engine::Node* glow = node()->find("enable")) lightAnimator = glow->getComponent<engine::Animator>();
}

void ChessGrid::start() {
    socket_ = &socket();
    // The receiver copies the column, row and side now, so they must be set before start runs;
    // changing them later would not change which messages it accepts.
    receiver_ = std::make_shared<Receiver>(engine::ComponentRef<ChessGrid>(this), x, y, isRed);
    socket_->registerMessageListener(receiver_);
}

void ChessGrid::onDestroy() {
    if (receiver_ && socket_) socket_->unregisterMessageListener(receiver_.get());
    receiver_.reset();
}

void ChessGrid::Attach(Minor* card) {
    if (!isEnabled || !card) return;
    Message m;
    m.setIdentity(proto::id::Attach);
    m.add(proto::key::Uuid, card->uuid());
    m.add(proto::key::X, x);
    m.add(proto::key::Y, y);
    sendToServer(m);
}

void ChessGrid::setMinor(Minor* card, bool show) {
    queuePlacement(engine::ComponentRef<ChessGrid>(this), engine::ComponentRef<Minor>(card), show);
}

// The card must not be null. Own cells move the card whether show is set or not; enemy cells move
// it only when it is.
void ChessGrid::placeNow(Minor* card, bool show) {
    minor = card;
    // A card the server places on an own cell is the player's, however it came into the match.
    if (isRed) card->setSide(true);
    // Done before the early return, so that a hidden enemy card also knows its cell.
    card->setOnGrid(this);
    if (!show && !isRed) return;  // recorded on the enemy cell, still hidden
    // The card becomes a sibling of the cell, because the cell's local position taken below is
    // relative to their common parent. The covered test in update relies on the same parent and
    // position.
    if (engine::Node* board = node()->parent()) card->node()->setParent(board);
    const engine::Vec3 at = node()->localPosition();
    card->setLocation(at.x, at.y);
}

bool ChessGrid::lighting() const {
    return lightAnimator && lightAnimator->getBool("lighting");
}

void ChessGrid::update() {
    if (engine::Node* lock = locked.get()) lock->setActive(!isEnabled);
    // A card standing shown on the cell covers its terrain picture and name band: they are not drawn
    // beneath it (the software renderer pays for every covered pixel); the card shows the terrain.
    const bool covered = minor && minor->node()->parent() == node()->parent() &&
                         minor->node()->localPosition().xy() == node()->localPosition().xy();
    // The scales change only when a card arrives or leaves. After unAttach the test turns false
    // and the terrain parts return to scale 1.
    if (covered != covered_) {
        covered_ = covered;
        for (const char* part : {"picture", "TypeBand", "Type"})
            if (engine::Node* n = node()->find(part)) n->setLocalScale(covered ? 0 : 1);
    }
    // The glow needs an enabled, empty cell and no fight; losing any one of these puts it out.
    setGlow(lightAnimator, isEnabled && !minor && !ChessBoard::isFighting());
}

void ChessGrid::changeTypeInfo(const std::string& name) {
    auto env = ClientSmallEnv::getType("CSE_" + name);
    if (!env) throw std::runtime_error("no display terrain class CSE_" + name);
    smallenviornment = std::move(env);
    for (auto* t : node()->getComponentsInChildren<engine::Text>())
        if (t->node()->name() == "Type") t->setText(smallenviornment->Display());
    for (auto* img : node()->getComponentsInChildren<engine::Image>())
        if (img->node()->name() == "picture") setPicture(img, smallenviornment->getSprite());
    // A card already standing here is given its cell again, now that the new terrain is in place.
    if (minor) minor->setOnGrid(this);
}

}  // namespace client
