/*
 * Keeps one holder node of cloned cards per snapshot and pages through them by changing scale, so
 * turning a page builds nothing. save appends to the list, showRecord picks an entry by round and
 * flag, and showing holds the index of the entry in view. The game-end listener lives from OnInit
 * to OnDestroy.
 */
#include "client/FightRecorder.h"

#include "client/ChessBoard.h"
#include "client/ChessGrid.h"
#include "client/Minor.h"
#include "core/EventCenter.h"
#include "engine/Controls.h"
#include "engine/Physics2D.h"
#include "engine/Template.h"
#include "engine/Ui.h"
#include "ui/UIManager.h"
#include "ui/widgets/AnimationText.h"

namespace client {

namespace {

// What makes a card copy a still picture: no canvas of its own, nothing the pointer or a dragged
// card can touch.
void makeStill(engine::Node* copy) {
    for (auto* canvas : copy->getComponentsInChildren<engine::Canvas>())
        canvas->node()->removeComponent(canvas);
    for (auto* g : copy->getComponentsInChildren<engine::Graphic>()) g->raycastTarget = false;
    for (auto* box : copy->getComponentsInChildren<engine::BoxCollider2D>())
        box->node()->removeComponent(box);
}

}  // namespace

// The handle gives null once the holder node is gone, and then showing or hiding does nothing.
void FightRecorder::FightRecord::show() {
    if (engine::Node* n = record.get()) n->setLocalScale(1);
}

void FightRecorder::FightRecord::hide() {
    if (engine::Node* n = record.get()) n->setLocalScale(0);
}

void FightRecorder::OnInit(engine::Node*) {
    m_goMinors = FindChild("m_goMinors");
    m_anitextRound = FindChildComponent<AnimationText>("controller/page/round/m_anitextRound");
    m_btnLastPage = FindChildComponent<engine::Button>("controller/m_btnLastPage");
    m_btnNextPage = FindChildComponent<engine::Button>("controller/m_btnNextPage");
    m_btnCloseRecord = FindChildComponent<engine::Button>("m_btnCloseRecord");
    if (m_btnLastPage) m_btnLastPage->onClick.add([this] { lastPage(); });
    if (m_btnNextPage) m_btnNextPage->onClick.add([this] { nextPage(); });
    if (m_btnCloseRecord)
        m_btnCloseRecord->onClick.add([] { UIManager::Instance().HideWindow<FightRecorder>(); });
    reclist.clear();
    showing = -1;
    // A filled delegate means already subscribed, so a repeated OnInit adds no second listener;
    // OnDestroy empties it again.
    if (listener_.empty()) {
        listener_ = Delegate<int>(this, &FightRecorder::onEnd);
        EventCenter::Instance().AddEventListener<int>(EventCenter::GAME_EVENT::GameEnd, listener_);
    }
}

void FightRecorder::OnDestroy() {
    reclist.clear();
    showing = -1;
    if (listener_.empty()) return;
    EventCenter::Instance().RemoveEventListener<int>(EventCenter::GAME_EVENT::GameEnd, listener_);
    listener_ = {};
}

void FightRecorder::onEnd(int) {
    if (!isDestroyed() && isShowing()) UIManager::Instance().HideWindow<FightRecorder>();
}

void FightRecorder::save(int r, bool isFightStart) {
    if (!m_goMinors) return;
    engine::Node* holder = m_goMinors->createChild("record " + std::to_string(r));
    // The holder is scaled to zero before any card is cloned into it, so a new snapshot stays out
    // of sight until showRecord picks it.
    holder->setLocalScale(0);
    holder->setLocalPosition({0, 40, 0});
    if (ChessBoard* board = ChessBoard::inst()) {
        for (bool own : {true, false})
            for (ChessGrid* cell : board->GetGridsOnOneSide(own)) {
                Minor* card = cell->minor;
                // Empty cells and cards already destroyed leave no copy.
                if (!card || card->destroyed()) continue;
                engine::Node* copy = engine::clone(*card->node(), holder);
                if (!copy) continue;
                makeStill(copy);
                if (auto* still = copy->getComponent<Minor>()) still->cloneDataFrom(*card);
            }
    }
    reclist.push_back({engine::NodeRef(holder), r, isFightStart});
}

bool FightRecorder::showRecord(int r, bool isFightStart) {
    int found = -1;
    // The loop runs on past a match so that the latest wins: with rounds 1, 2, 2 stored under the
    // same flag, asking for 2 gives index 2.
    for (size_t i = 0; i < reclist.size(); ++i)
        if (reclist[i].round == r && reclist[i].isFightStart == isFightStart) found = static_cast<int>(i);
    // A miss returns before anything is hidden, so the snapshot in view stays; turn relies on
    // this.
    if (found < 0) return false;
    if (showing >= 0) reclist[showing].hide();
    reclist[found].show();
    showing = found;
    return true;
}

void FightRecorder::OnShow() {
    round = 1;
    if (m_anitextRound) m_anitextRound->changeTextDirectly("1");
    // Opening starts at round 1. Without a snapshot for it, the one left from the last viewing is
    // hidden, so the page number and the cards do not disagree.
    if (!showRecord(1, true) && showing >= 0) {
        reclist[showing].hide();
        showing = -1;
    }
}

void FightRecorder::turn(int by) {
    // The step is tried first and taken back on a miss. With rounds 1 to 3 stored, next on 3 tries
    // 4, finds nothing and returns to 3 with the text untouched; previous on 1 fails at 0 in the
    // same way.
    round += by;
    if (showRecord(round, true)) {
        if (m_anitextRound) m_anitextRound->changeText(std::to_string(round));
    } else {
        round -= by;
    }
}

void FightRecorder::lastPage() {
    turn(-1);
}

void FightRecorder::nextPage() {
    turn(+1);
}

}  // namespace client
