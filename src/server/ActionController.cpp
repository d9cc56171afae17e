/*
 * Runs the rounds of a match: a countdown, the fight that follows it, and the result that leads to
 * the next countdown. The timer's task calls start(), which plays passes over the 3 by 3 cells of
 * both sides until one has a claim to win or the passes run out. stop() then settles the round
 * and, if the match goes on and has no bot, starts the timer again. Fight state changes under the
 * match lock, which is taken cell by cell and let go during pauses, so each cell checks again
 * whether the match still runs.
 */
#include "server/ActionController.h"

#include <stdexcept>

#include "core/Log.h"
#include "engine/EngineLog.h"
#include "net/Protocol.h"
#include "server/ActionEventHandler.h"
#include "server/Buff.h"
#include "server/GameController.h"
#include "server/GamingBoard.h"
#include "server/Minor.h"
#include "server/ServerDeckPool.h"
#include "server/ServerGameDataManager.h"
#include "server/TaskRunner.h"
#include "server/Wire.h"

namespace server {

namespace {
void logFailure(const std::exception& e) {
    Log::Error(std::string("Server caught error ") + e.what() + " " + engine::stackTrace(2));
}
}  // namespace

// --- Countdown ---

void ActionController::Timer::start() {
    if (m_started.exchange(true)) return;
    GameController* game = owner_->m_controller;
    auto keep = game->shared_from_this();
    // The captured pointer keeps the match alive until the task has run, even if every other owner
    // lets go of it.
    game->services().tasks->post([keep, this] { run(); });
}

// Counts down to 0 and acts one second later: set to 20, it reports 20, 19 and so on to 0, so 21
// sleeps pass before onTimeUp(). onEverySecond() runs under the match lock, onTimeUp() without it.
void ActionController::Timer::run() {
    GameController* game = owner_->m_controller;
    try {
        int sec = m_time;
        while (true) {
            {
                auto lk = game->lock();
                if (shut || game->isDestroyed()) {
                    m_started = false;
                    return;
                }
                onEverySecond(sec);
            }
            game->clock().sleepMs(1000);
            // Read again after the sleep, so a setTime() made meanwhile counts from here; a time
            // of 0 ends the countdown now.
            sec = m_time;
            if (sec == 0) {
                // Cleared before onTimeUp(), which plays the whole fight on this thread: stop()
                // starts the next countdown from inside it, and that call would be ignored while
                // the flag was still set.
                m_started = false;
                // A shut countdown or a destroyed match starts no fight.
                if (shut || game->isDestroyed()) return;
                onTimeUp();
                return;
            }
            if (shut) {
                m_started = false;
                return;
            }
            m_time = sec - 1;
            sec -= 1;
        }
    } catch (const std::exception& e) {
        Log::Error(std::string("Server caught error ") + e.what());
        Log::Error(engine::stackTrace(1));
        m_started = false;
    }
}

void ActionController::ActionTimer::onEverySecond(int sec) {
    GameController* game = con->m_controller;
    if (!game->isGamePlaying()) {
        // run() sees this after its sleep and ends without a fight. Nothing sets the flag back, so
        // a later run of this timer ends at its first check.
        shutdown();
        return;
    }
    game->SendToAll(wire::typed(proto::id::GameData, proto::type::TimeLeft).add(proto::key::Value, sec));
}

void ActionController::ActionTimer::onTimeUp() {
    con->start();
}

// --- Fight ---

ActionController::ActionController(GameController* controller, uint64_t seed)
    : m_controller(controller), m_random(seed), m_timer(this) {}

void ActionController::init(bool isBot) {
    m_isBot = isBot;
    if (!isBot) {
        m_timer.setTime(kFirstCountdown);
        m_timer.start();
    }
    m_controller->minorPool->refreshShop(true);
    m_controller->minorPool->refreshShop(false);
}

void ActionController::set_winner(bool isP1Win, int piority) {
    int& p = isP1Win ? p1_win_piority : p2_win_piority;
    // Only the strongest claim of a side counts: a claim of 1 after one of 3 leaves 3.
    if (piority > p) p = piority;
}

void ActionController::emptySideCheck() {
    GamingBoard& board = *m_controller->board;
    // If both sides are empty, both get a claim of 1 and stop() finds a draw. A rule's claim of 2
    // or more outranks an empty board.
    if (board.getOneSideMinor(true).empty()) set_winner(false, 1);
    if (board.getOneSideMinor(false).empty()) set_winner(true, 1);
}

void ActionController::start() {
    GameController* game = m_controller;
    // Declared first, so the match outlives the guard below.
    auto keep = game->shared_from_this();
    {
        // Except from inside the fight, call this without the match lock: the running loop needs
        // that lock for its next cell, so a caller waiting here with it would wait forever.
        std::unique_lock<std::mutex> lk(runMutex_);
        // A rule inside a running fight cannot start another one.
        if (passLoopRunning_ && passLoopThread_ == std::this_thread::get_id()) return;
        // Fights never overlap: wait until the previous pass loop has made its last pause.
        runCv_.wait(lk, [&] { return !passLoopRunning_; });
        passLoopRunning_ = true;
        passLoopThread_ = std::this_thread::get_id();
    }
    struct RunGuard {
        ActionController* self;
        ~RunGuard() {
            {
                std::lock_guard<std::mutex> lk(self->runMutex_);
                self->passLoopRunning_ = false;
                self->passLoopThread_ = {};
            }
            self->runCv_.notify_all();
        }
    } guard{this};
    try {
        {
            auto lk = game->lock();
            if (game->isDestroyed() || game->isGameOver() || !m_stopped) return;
            act_round = 0;
            // Reset before the FightStart listeners run, so a claim made by one of them is kept
            // and ends the fight in passes() before any card acts.
            p1_win_piority = p2_win_piority = 0;
            m_isFighting = true;
            m_firstDeathActioned = false;
            m_FirstActionPlayer = m_random.Next(100) < 50;
            lastFightRound_ = game->board->getRound();
            Message rs = wire::typed(proto::id::Controller, proto::type::RoundStart);
            rs.setIsP1(m_FirstActionPlayer);
            game->SendToAll(rs);
            m_stopped = false;
            game->board->sendChessboardToClient();
            m_redMinors.clear();
            m_blueMinors.clear();
            FightStartEvent fs(game->board->getRound());
            game->handler->callEvent(fs, false);
            game->handler->callEvent(fs, true);
            game->SendToAll(wire::typed(proto::id::Controller, proto::type::SaveChessboard));
        }
        passes();
    } catch (const std::exception& e) {
        logFailure(e);
        endAfterFailure();
    }
}

// A rule failed inside the fight: the fight ends here, with the round's result, so later fights can start.
void ActionController::endAfterFailure() {
    auto lk = m_controller->lock();
    // A failure before start() cleared m_stopped leaves no round to settle, so no result is sent
    // and no health is lost.
    if (m_stopped || m_controller->isDestroyed()) {
        m_isFighting = false;
        m_stopped = true;
        return;
    }
    try {
        stop();
    } catch (const std::exception& e) {
        logFailure(e);
        m_isFighting = false;
        m_stopped = true;
    }
}

void ActionController::passes() {
    GameController* game = m_controller;
    while (true) {
        {
            auto lk = game->lock();
            if (game->isDestroyed() || m_stopped) return;
            emptySideCheck();
            if (p1_win_piority > 0 || p2_win_piority > 0) {
                stop();
                return;
            }
            if (act_round >= kMaxPasses) {
                stop();  // neither side has a claim: a draw
                return;
            }
            ++act_round;
            const auto& passBonus = game->services().passBonus;
            // On passes 5, 10 and so on up to 30, passBonus is asked once for each card; an empty
            // answer gives that card nothing.
            if (act_round % 5 == 0 && passBonus) {
                for (Minor* m : game->board->getAllMinor()) {
                    if (auto bonus = passBonus(*game)) {
                        game->retain(bonus);
                        bonus->setOwner(m);
                    }
                }
            }
        }
        const int pause = pauseMs(act_round);
        // Each pass pauses nine times, after empty cells too: 9 * 300 ms in pass 1, 9 * 6100 ms in
        // pass 30. When the fight ends midway, the remaining cells only pause, and a new start()
        // waits for them.
        for (int x = 1; x <= 3; ++x) {
            for (int y = 1; y <= 3; ++y) {
                {
                    auto lk = game->lock();
                    // A match destroyed during a pause runs nothing more.
                    if (game->isDestroyed()) return;
                    if (!m_stopped) {
                        callAction(game->board->getMinor(m_FirstActionPlayer, y, x));
                        callAction(game->board->getMinor(!m_FirstActionPlayer, y, x));
                    }
                }
                game->clock().sleepMs(pause);
            }
        }
        if (m_stopped) return;
    }
}

void ActionController::callAction(Minor* m) {
    // An empty cell has no card. The second test matters when the first card of a cell has just
    // ended the fight: its opponent no longer acts.
    if (!m || m_stopped) return;
    m->action();
    for (Minor* c : m_controller->board->getAllMinor()) c->checkDestroy();
    emptySideCheck();
    if (p1_win_piority > 0 || p2_win_piority > 0) stop();
}

// Rules that react to the fight's end cannot keep the round from ending.
void ActionController::raiseFinish(FightFinishEvent& e, bool after) {
    try {
        m_controller->handler->callEvent(e, after);
    } catch (const std::exception& ex) {
        logFailure(ex);
    }
}

// The callers here hold the match lock. The winner is fixed before the finish event goes out, so a
// claim made by a listener of that event no longer changes the result.
void ActionController::stop() {
    GameController* game = m_controller;
    const int a = p1_win_piority, b = p2_win_piority;
    m_isFighting = false;
    m_stopped = true;
    game->minorPool->refreshShop(true);
    game->minorPool->refreshShop(false);
    const int round = game->board->getRound();
    const int winner = a > b ? 1 : (b > a ? -1 : 0);
    FightFinishEvent fe(round, winner);
    raiseFinish(fe, false);
    Message r1 = wire::typed(proto::id::Controller, proto::type::RoundEnd);
    Message r2 = wire::typed(proto::id::Controller, proto::type::RoundEnd);
    bool over = false;
    if (winner == 0) {
        r1.add(proto::key::Value, proto::value::Mid);
        r2.add(proto::key::Value, proto::value::Mid);
    } else {
        const bool p1Won = winner == 1;
        r1.add(proto::key::Value, p1Won ? proto::value::Win : proto::value::Lose);
        r2.add(proto::key::Value, p1Won ? proto::value::Lose : proto::value::Win);
        // The loser pays: if player 1 won, the flag is false and player 2 is charged. A draw never
        // gets here and costs nobody health.
        if (game->dataManager->CostHealth(!p1Won, round) <= 0) {
            r1.add(proto::key::FinalEnd, p1Won ? proto::value::Win : proto::value::Lose);
            r2.add(proto::key::FinalEnd, p1Won ? proto::value::Lose : proto::value::Win);
            over = true;
        }
    }
    game->player1Send(r1);
    game->player2Send(r2);
    raiseFinish(fe, true);
    if (over) {
        game->EndGame();
    } else {
        game->board->startNewRound();
        if (m_isBot) {
            game->SendToAll(wire::typed(proto::id::Controller, proto::type::NewRound));
        } else {
            // Taken after startNewRound(), so the time follows the round the board reports then:
            // round 2 gives 2 * 15 + 20 = 50.
            m_timer.setTime(game->board->getRound() * 15 + 20);
            m_timer.start();
        }
    }
    for (Minor* m : game->board->getAllMinor()) m->roundEnd();
}

// Does not end a running pass loop itself; the loop leaves at its next isDestroyed() check.
void ActionController::destroy() {
    m_redMinors.clear();
    m_blueMinors.clear();
    m_timer.shutdown();
}

}  // namespace server
