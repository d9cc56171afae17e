/*
 * Plays matches with real threads: each client runs on its own thread, and the match works through
 * a threaded task runner. ThreadedClient joins the two sides, taking the server's writes into the
 * scripted client and queueing the client's requests for the server to read. The tests wait for
 * messages the clients have seen, let the receive loops end and then watch a weak reference
 * expire. That last step shows that nothing keeps the match alive once both sides have gone.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "MatchHarness.h"
#include "server/GameLoader.h"
#include "server/TaskRunner.h"

namespace {

using namespace std::chrono_literals;

// A connection between the server and a client running on its own thread: the server's writes go
// to the client under its lock; the client's requests wait in a queue for the player's receive loop.
class ThreadedClient final : public server::Transport {
  public:
    ThreadedClient(bool isP1, std::vector<std::string> deck) : client(isP1, std::move(deck), "") {
        // May run with clientMutex_ already held, as the client works under that lock. The order
        // is therefore clientMutex_ before inMutex_; taking them the other way round elsewhere
        // could deadlock.
        client.sink = [this](const std::string& bytes) {
            {
                std::lock_guard<std::mutex> lk(inMutex_);
                inbound_.push_back(bytes);
            }
            inCv_.notify_all();
        };
    }
    ~ThreadedClient() override { stop(); }

    WriteResult write(std::string_view bytes) override {
        // Read without inMutex_, which is why closed_ is atomic.
        if (closed_) return WriteResult::Closed;
        {
            std::lock_guard<std::mutex> lk(clientMutex_);
            client.onServerText(std::string(bytes));
        }
        clientCv_.notify_all();
        return WriteResult::Ok;
    }
    ReadResult read(std::string& out) override {
        std::unique_lock<std::mutex> lk(inMutex_);
        // A hang guard, not a timing: the loop reads again after a time-out.
        if (!inCv_.wait_for(lk, 10s, [&] { return closed_ || !inbound_.empty(); }))
            return ReadResult::TimedOut;
        // The wait ended with an empty queue, so the connection was closed. Waiting data comes
        // first: with two chunks queued at close, read gives Data twice and then Closed.
        if (inbound_.empty()) return ReadResult::Closed;
        out += inbound_.front();
        inbound_.pop_front();
        return ReadResult::Data;
    }
    // Ignored, because read uses its own fixed wait.
    void setReceiveTimeoutMs(int) override {}
    void close() override {
        {
            std::lock_guard<std::mutex> lk(inMutex_);
            // Set under the lock although it is atomic; otherwise a reader that had just checked
            // it could miss the wake-up and sleep until its time-out.
            closed_ = true;
        }
        inCv_.notify_all();
        clientCv_.notify_all();
    }

    void run() {
        thread_ = std::thread([this] {
            std::unique_lock<std::mutex> lk(clientMutex_);
            while (!stop_) {
                // The wait releases clientMutex_, which lets write and waitFor in. It needs no
                // condition, since after each wake-up the loop checks stop_ and tries to deliver
                // again.
                if (!client.deliverOne()) clientCv_.wait_for(lk, 10s);
            }
        });
    }
    void stop() {
        {
            std::lock_guard<std::mutex> lk(clientMutex_);
            stop_ = true;
        }
        clientCv_.notify_all();
        // The joinable check lets stop run twice, as it does when a test calls it before the
        // destructor. The join must come before the members go, because the thread uses them.
        if (thread_.joinable()) thread_.join();
    }
    template <class F>
    bool waitFor(F pred) {
        std::unique_lock<std::mutex> lk(clientMutex_);
        // The predicate runs under clientMutex_, so it may read the client while its thread is
        // active. At the time limit its latest value is returned.
        return clientCv_.wait_for(lk, 60s, [&] { return pred(client); });
    }

    // Open to the tests, which must set its options before run(), as they do so without the lock.
    harness::ScriptedClient client;

  private:
    std::mutex clientMutex_;
    std::condition_variable clientCv_;
    std::mutex inMutex_;
    std::condition_variable inCv_;
    std::deque<std::string> inbound_;
    std::atomic<bool> closed_{false};
    bool stop_ = false;
    std::thread thread_;
};

// A match between the two players on background threads; the caller keeps only a weak reference.
std::weak_ptr<server::GameController> startMatch(const std::shared_ptr<server::HumanPlayer>& p1,
                                                 const std::shared_ptr<server::HumanPlayer>& p2,
                                                 uint64_t seed) {
    server::MatchServices s;
    s.clock = std::make_shared<engine::ManualClock>(true);
    s.tasks = std::make_shared<server::ThreadTaskRunner>();
    s.cards = testcards::registry();
    s.rows = testcards::rows();
    s.seed = seed;
    s.logTraffic = false;
    auto game = server::GameController::create(std::make_shared<testcards::TestPack>(), s);
    game->loader->init(p1, p2);
    // The local strong reference ends here, so from now on the match lives just as long as
    // something else holds it.
    return game;
}

TEST(ThreadedMatch, TwoPeopleOnTheirOwnThreadsPlayAndTheMatchIsReleased) {
    auto t1 =
        std::make_shared<ThreadedClient>(true, harness::repeat({"T_Brute", "T_Fighter", "T_Cycler"}, 8));
    auto t2 = std::make_shared<ThreadedClient>(false, harness::repeat({"T_Fighter", "T_Striker"}, 12));
    t1->client.surrenderAfterRounds = 3;
    auto p1 = std::make_shared<server::HumanPlayer>(t1);
    auto p2 = std::make_shared<server::HumanPlayer>(t2);
    t1->run();
    t2->run();

    std::weak_ptr<server::GameController> weak = startMatch(p1, p2, 5);
    // Both sides must have seen the final result before the second one closes, or its close could
    // cut off its own result.
    ASSERT_TRUE(t1->waitFor([](auto& c) { return c.finalSeen; }));
    ASSERT_TRUE(t2->waitFor([](auto& c) { return c.finalSeen; }));
    // The second person leaves by closing its connection.
    t2->close();
    ASSERT_TRUE(t1->waitFor([](auto& c) { return c.closeSeen; }));
    p1->waitReceiveLoopEnded();
    p2->waitReceiveLoopEnded();
    t1->stop();
    t2->stop();
    // Background work still holding the match finishes on its own.
    for (int i = 0; i < 1000000 && !weak.expired(); ++i) std::this_thread::yield();
    // The test still holds both players here, so a player that kept a strong reference to the
    // match would make this fail.
    EXPECT_TRUE(weak.expired());
}

TEST(ThreadedMatch, AConnectionThatEndsDuringLoadingFreesTheMatch) {
    auto t1 = std::make_shared<ThreadedClient>(true, harness::repeat({"T_Brute"}, 3));
    auto t2 = std::make_shared<ThreadedClient>(false, harness::repeat({"T_Fighter"}, 3));
    // This side never answers the loading request, so the match can't get past loading before the
    // close below.
    t2->client.answersLoading = false;
    auto p1 = std::make_shared<server::HumanPlayer>(t1);
    auto p2 = std::make_shared<server::HumanPlayer>(t2);
    t1->run();
    std::weak_ptr<server::GameController> weak = startMatch(p1, p2, 9);
    t2->close();
    ASSERT_TRUE(t1->waitFor([](auto& c) { return c.closeSeen; }));
    p1->waitReceiveLoopEnded();
    p2->waitReceiveLoopEnded();
    t1->stop();
    for (int i = 0; i < 1000000 && !weak.expired(); ++i) std::this_thread::yield();
    EXPECT_TRUE(weak.expired());
}

}  // namespace
