#pragma once
// The automatic fight of every round and its result, and the preparation countdown of matches
// between two people. Every pause and second goes through the match's clock.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Random.h"

namespace server {

class GameController;
class FightFinishEvent;
class Minor;

class ActionController {
  public:
    // Base of the countdown: reports each second, then acts when the time is up.
    class Timer {
      public:
        virtual ~Timer() = default;
        virtual void onEverySecond(int sec) {}
        virtual void onTimeUp() {}

        void setTime(int time) { m_time = time; }
        int getTime() const { return m_time; }
        // Queues a run on the match's task runner unless one is already queued or running.
        void start();
        void run();
        void shutdown() { shut = true; }
        bool isShut() const { return shut; }
        bool isStarted() const { return m_started; }

      protected:
        explicit Timer(ActionController* owner) : owner_(owner) {}
        ActionController* owner_;
        std::atomic<int> m_time{0};
        std::atomic<bool> m_started{false};
        std::atomic<bool> shut{false};
    };

    class ActionTimer final : public Timer {
      public:
        explicit ActionTimer(ActionController* con) : Timer(con), con(con) {}
        void onEverySecond(int sec) override;
        void onTimeUp() override;

      private:
        ActionController* con;
    };

    static constexpr int kFirstCountdown = 20;

    ActionController(GameController* controller, uint64_t seed);

    void init(bool isBot);
    // Starts a fight and runs it to its end on the calling thread; nothing while one runs.
    void start();
    void set_winner(bool isP1Win, int piority);
    void stop();
    void destroy();

    bool isFighting() const { return m_isFighting; }
    bool isStopped() const { return m_stopped; }
    bool getFirstActionPlayer() const { return m_FirstActionPlayer; }
    bool firstDeathActioned() const { return m_firstDeathActioned; }
    void setFirstDeathActioned() { m_firstDeathActioned = true; }
    int getActRound() const { return act_round; }
    int getWinPiority(bool isP1) const { return isP1 ? p1_win_piority : p2_win_piority; }
    // The round whose fight has started last (0 before the first fight).
    int lastFightRound() const { return lastFightRound_; }
    ActionTimer& timer() { return m_timer; }

    // A fight in which nothing decides it (sides whose cards never harm each other) ends as a draw
    // after this many passes; by then the pauses alone have taken about a quarter of an hour.
    static constexpr int kMaxPasses = 30;
    // Pause after a cell in pass n: n * 200 + 100 ms.
    static int pauseMs(int pass) { return pass * 200 + 100; }

  private:
    void passes();
    void callAction(Minor* m);
    void emptySideCheck();
    void endAfterFailure();
    void raiseFinish(FightFinishEvent& e, bool after);

    std::atomic<bool> m_isFighting{false};
    int act_round = 0;
    GameController* m_controller;
    std::vector<Minor*> m_redMinors, m_blueMinors;
    bool m_FirstActionPlayer = true;
    bool m_firstDeathActioned = false;
    std::atomic<bool> m_stopped{true};
    bool m_isBot = false;
    engine::Random m_random;
    ActionTimer m_timer;
    int p1_win_piority = 0;
    int p2_win_piority = 0;
    int lastFightRound_ = 0;

    // A fight's pass loop runs from start until its last pause; no other fight begins meanwhile.
    std::mutex runMutex_;
    std::condition_variable runCv_;
    bool passLoopRunning_ = false;
    std::thread::id passLoopThread_;
};

}  // namespace server
