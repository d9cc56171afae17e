/*
 * Steers a match on the client: it answers server messages and link events, changes scenes and
 * ends the match. onGameReady starts the move into the battle scene, and a WaitResource message
 * starts a poll that reports Prepared once the scene is up. Round messages mostly queue steps, so
 * that they run in turn with the display. A match ends through a final RoundEnd, which raises
 * GameEnd, or through a lost link, which leads back to the menu. The link counter ties each poll
 * to the link it was started for.
 */
#include "client/ClientController.h"

#include <mutex>
#include <thread>
#include <utility>

#include "client/BattleHooks.h"
#include "client/ChessBoard.h"
#include "client/ChessGrid.h"
#include "client/ClientSocket.h"
#include "client/FightRecorder.h"
#include "client/GameDataManager.h"
#include "client/GameQueue.h"
#include "client/Minor.h"
#include "client/MinorPool.h"
#include "client/Requests.h"
#include "client/SkillController.h"
#include "client/UIInGame.h"
#include "core/EventCenter.h"
#include "core/Log.h"
#include "core/Loom.h"
#include "core/ThreadOwner.h"
#include "data/GameDatabase.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "net/MainClientSocket.h"
#include "ui/ConfirmBox.h"
#include "ui/TransitionDoor.h"
#include "ui/UIManager.h"
#include "ui/widgets/Titles.h"

namespace client {

std::atomic<int> ClientController::isWin{0};
std::atomic<bool> ClientController::isGaming{false};
std::atomic<bool> ClientController::underWay_{false};
std::atomic<int> ClientController::polls_{0};

namespace {

// The lock and the slot are function statics, so they exist at first use whatever order static
// objects are built in.
std::mutex& hookLock() {
    static std::mutex m;
    return m;
}
std::function<void()>& hookSlot() {
    static std::function<void()> hook;
    return hook;
}

// Takes the hook and leaves none: one exchange under the hook's lock.
std::function<void()> takeHook() {
    std::lock_guard<std::mutex> lk(hookLock());
    return std::exchange(hookSlot(), {});
}

// Does nothing when no engine is running.
void loadScene(const char* name) {
    if (engine::Engine* e = engine::Engine::current()) e->loadScene(name);
}

void releaseCurtain() {
    if (auto* door = UIManager::Instance().FindWindow<TransitionDoor>()) door->Continue();
}

void moveTimer(engine::Vec2 to) {
    if (auto* hud = UIManager::Instance().FindWindow<UIInGame>()) hud->setTimerPosition(to);
}

}  // namespace

namespace {
std::atomic<net::MainClientSocket*> s_testSocket{nullptr};
}

net::MainClientSocket& socket() {
    if (net::MainClientSocket* s = s_testSocket.load()) return *s;
    return net::MainClientSocket::Instance();
}

// The socket is not owned and must stay valid while it is set. Null brings back the shared one.
void setSocketForTests(net::MainClientSocket* s) {
    s_testSocket = s;
}

bool sendToServer(const Message& m) {
    return socket().send(m);
}

void ClientController::setFightFinishEvent(std::function<void()> hook) {
    std::lock_guard<std::mutex> lk(hookLock());
    hookSlot() = std::move(hook);
}

bool ClientController::hasFightFinishEvent() {
    std::lock_guard<std::mutex> lk(hookLock());
    return static_cast<bool>(hookSlot());
}

void ClientController::resetForTests() {
    isWin = 0;
    isGaming = false;
    underWay_ = false;
    setFightFinishEvent({});
}

ClientController::ClientController() {
    auto& socket = client::socket();
    // The socket and the event bus now hold callbacks into this object, so it must live as long as
    // they may call it.
    socket.registerMessageListener(this);
    auto& bus = EventCenter::Instance();
    bus.AddEventListener<int>(EventCenter::GAME_EVENT::GameEnd, {this, &ClientController::onGameEnd});
    bus.AddEventListener<std::string>(EventCenter::MULPLAY_EVENT::ConnectionLost,
                                      {this, &ClientController::onConnectionLost});
    bus.AddEventListener(EventCenter::MULPLAY_EVENT::ConnectStart, {this, &ClientController::onConnectStart});
    // The results are unused: the two calls make sure that both objects exist before the
    // game-ready callback is set.
    GameDataManager::Instance();
    GameQueue::Instance();
    socket.setOnGameReady([this] { onGameReady(); });
    // The title widgets reach the match state and the display queue only through these two
    // functions.
    Titles::isGaming = [] { return isGaming.load(); };
    Titles::enqueueStep = [](std::function<void()> step) {
        GameQueue::Instance().addAction(std::move(step));
    };
}

bool ClientController::InitPlayerData(const std::optional<Decks>& selectedDeck) {
    if (!selectedDeck) return false;
    MinorDataPtr hero = GameDatabase::LoadMinor(selectedDeck->user_id);
    // A missing hero refuses the whole deck, while any other missing card is only logged and left
    // out.
    if (!hero) {
        Log::Assertion("deck " + std::to_string(selectedDeck->ID) + ": hero card " +
                       std::to_string(selectedDeck->user_id) + " has no row; the deck is refused");
        Loom::QueueOnMainThreadIfAsync([] { ConfirmBox::SendMessage(kNoHero); });
        return false;
    }
    std::vector<std::string> names;
    for (const auto& [id, copies] : selectedDeck->getDeck()) {
        MinorDataPtr card = GameDatabase::LoadMinor(id);
        if (!card) {
            Log::Assertion("deck " + std::to_string(selectedDeck->ID) + ": card " + std::to_string(id) +
                           " has no row and is left out");
            continue;
        }
        // Each copy becomes an entry of its own: 2 copies of A and 1 of B give A, A, B.
        for (int i = 0; i < copies; ++i) names.push_back(card->Name());
    }
    // Reached only with a valid hero, so a refused deck leaves the earlier game data in place.
    GameDataManager::Instance().InitData(std::move(names), hero->Name());
    return true;
}

void ClientController::prepared() {
    sendToServer(request(proto::id::GameLoad, proto::type::Prepared));
}

// A message without a type, or with one not listed here, is ignored.
void ClientController::onMessageReceived(const Message& m) {
    namespace t = proto::type;
    const auto type = m.get(proto::key::Type);
    if (!type) return;
    auto& queue = GameQueue::Instance();
    if (*type == t::WaitResource) {
        startPoll();
    } else if (*type == t::Close) {
        client::socket().close_by_server();
        EventCenter::Instance().EventTrigger(EventCenter::MULPLAY_EVENT::ConnectionLost,
                                             std::string(net::MainClientSocket::kInterrupted));
    } else if (*type == t::Surrender) {
        // Empties the queue at once, so display steps still waiting are not played after a
        // surrender.
        queue.clearQueue();
    } else if (*type == t::GameStart) {
        sendToServer(request(proto::id::Controller, t::Refresh));
        isGaming = true;
        isWin = 0;
        releaseCurtain();
    } else if (*type == t::SaveChessboard) {
        queue.addAction(
            [] {
                // The board is recorded before Refresh goes out from the same step, so the
                // server's answer cannot change it first. Refresh is sent even when there was no
                // board to record.
                saveChessboard();
                sendToServer(request(proto::id::Controller, t::Refresh));
            },
            1);
    } else if (*type == t::RoundStart) {
        // The pool and the fighting flag change on arrival, while the skill and the timer wait for
        // their turn in the queue.
        MinorPool::setVisible(false);
        ChessBoard::setFighting(true);
        queue.addAction(
            [] {
                if (SkillController* skill = SkillController::skillController()) skill->disable();
                moveTimer(UIInGame::kTimerDuringFight);
            },
            60);
    } else if (*type == t::RoundEnd) {
        // Only the presence of the key counts, not its value.
        const bool final = m.has(proto::key::FinalEnd);
        const auto value = m.get(proto::key::Value);
        // Win gives 1 and Lose gives -1; another value or none gives 0.
        const int win = value == std::optional<std::string>(proto::value::Win)
                            ? 1
                            : (value == std::optional<std::string>(proto::value::Lose) ? -1 : 0);
        // Set on arrival and not in the queued step, so that a link lost before that step runs
        // does not turn the result into a defeat.
        if (final) finalSeen_ = true;
        queue.addAction(
            [] {
                if (SkillController* skill = SkillController::skillController()) skill->enable();
            },
            30);
        queue.addAction([this, final, win] { FightFinished(final, win); }, 10);
    }
}

void ClientController::saveChessboard() {
    auto& ui = UIManager::Instance();
    if (auto* shown = ui.FindWindow<FightRecorder>(); shown && shown->IsShowing())
        ui.HideWindow<FightRecorder>();
    ChessBoard* board = ChessBoard::inst();
    // Without a board there is no round to record.
    if (!board) return;
    if (auto* record = ui.GetWindow<FightRecorder>()) record->save(board->round(), true);
}

void ClientController::FightFinished(bool final, int win) {
    MinorPool::setVisible(true);
    moveTimer(UIInGame::kTimerBetweenFights);
    ChessBoard::setFighting(false);
    if (final) {
        GameQueue::Instance().clearQueue();
        // Stored before the event is raised, so that listeners of GameEnd can already read the
        // result.
        isWin = win;
        EventCenter::Instance().EventTrigger(EventCenter::GAME_EVENT::GameEnd, win);
        return;
    }
    ChessBoard* board = ChessBoard::inst();
    if (!board) return;
    board->addRound();
    // Enemy placements stay hidden until the server shows them at the next fight start.
    for (ChessGrid* cell : board->GetGridsOnOneSide(false))
        if (Minor* card = cell->minor) card->setLocation(0, 1000);
    // Own cells that hold a live card are enabled; empty cells keep their lock.
    for (ChessGrid* cell : board->GetGridsOnOneSide(true))
        if (cell->minor && !cell->minor->destroyed()) cell->setEnabled(true);
}

void ClientController::onGameEnd(int) {
    // Raised before the socket closes, so a poll still waiting for this link stops. underWay_
    // stays set until InvokeFinish, and a loss reported until then is recognised as coming after
    // the result.
    ++link_;
    client::socket().close();
    isGaming = false;
}

void ClientController::InvokeFinish() {
    underWay_ = false;
    loadScene("MainMenu");
    // takeHook has released the lock by now, so the hook may itself set the next one without a
    // deadlock. The slot is already empty, so a hook runs once.
    if (auto hook = takeHook()) hook();
}

// Called from the poll's thread, so all three checks must be readable away from the main thread.
bool ClientController::sceneReady() {
    return ChessBoard::ready() && MinorPool::exists() && UIInGame::showingNow();
}

void ClientController::onConnectStart() {
    ++link_;  // a new link: what waited for the old one stops
}

void ClientController::onGameReady() {
    // Cleared before underWay_ is set. Otherwise a loss early in the new match could be ignored
    // because of the last match's result.
    finalSeen_ = false;
    underWay_ = true;
    Loom::QueueOnMainThread([] {
        // Queues its work again, so the scene change is a main-thread task of its own whether the
        // door or the branch without a door calls it.
        auto enterBattle = [] {
            Loom::QueueOnMainThread([] {
                UIManager::Instance().HideAll();
                loadScene("MainGame");
                BattleHooks::call(BattleHooks::instance().runOverlay);
            });
        };
        if (auto* door = UIManager::Instance().GetWindow<TransitionDoor>())
            door->MakeTransitionWait(enterBattle);
        else
            enterBattle();
    });
}

// Three cases: with the final result in, nothing more happens; during a match, the loss counts as
// a defeat; outside a match, the player only returns to the menu.
void ClientController::onConnectionLost(const std::string&) {
    ++link_;
    // Read once and handed to the queued step, which runs later and must follow the same decision
    // even if the flag has changed.
    const bool underWay = underWay_.load();
    if (underWay && finalSeen_.load()) return;  // the result is in: only the link is gone
    if (underWay) {
        isWin = -1;
        isGaming = false;
        GameQueue::Instance().clearQueue();
    }
    Loom::QueueOnMainThread([underWay] {
        BattleHooks::call(BattleHooks::instance().showMainMenu);
        // InvokeFinish loads the menu itself and also runs the finish hook, which must not run
        // when there was no match.
        if (underWay)
            InvokeFinish();
        else
            loadScene("MainMenu");
        // Opens a transition door that may still be closed from entering the battle.
        releaseCurtain();
    });
}

void ClientController::startPoll() {
    // The poll keeps the number of its link. If it started with 4 and a new connection makes it 5,
    // the comparison fails and the poll ends without sending.
    const uint64_t link = link_.load();
    auto& socket = client::socket();
    auto clock = engine::clockPtr();
    // Counted before the thread is started, so the poll is included even while it has not yet
    // begun to run.
    ++polls_;
    ThreadOwner::process().spawn("readiness", [this, link, &socket, clock](std::stop_token stop) {
        auto current = [&] { return link_.load() == link && socket.isConnected(); };
        while (current()) {
            if (!clock->sleepMsOrStop(kPollMs, stop)) break;
            std::this_thread::yield();
            // Checked again because the link may have changed or closed during the sleep, and
            // Prepared must not go out on another link.
            if (!current()) break;
            if (sceneReady()) {
                prepared();
                break;
            }
        }
        // Every way out of the loop ends here: a stop request, a changed link or a sent report.
        --polls_;
    });
}

}  // namespace client
