// The display queue's pacing: a step of cost N holds the next one for N ticks; throwing steps,
// clearing and pausing.

#include <stdexcept>
#include <string>
#include <vector>

#include "BattleFixture.h"

namespace clienttest {
namespace {

using GameQueueTest = BattleTest;

// Ticks, from the first, at which each step ran.
struct Recorder {
    explicit Recorder(client::GameQueue& queue) : q(queue) {}
    client::GameQueue& q;
    int tick = 0;
    std::vector<std::pair<std::string, int>> ran;
    void add(const std::string& name, int cost, bool throws = false) {
        q.addAction(
            [this, name, throws] {
                ran.emplace_back(name, tick);
                if (throws) throw std::runtime_error("step " + name + " failed");
            },
            cost);
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            ++tick;
            q.tick();
        }
    }
    int at(const std::string& name) const {
        for (auto& [n, t] : ran)
            if (n == name) return t;
        return -1;
    }
};

TEST_F(GameQueueTest, AStepOfCostNHoldsTheNextForNTicks) {
    struct Case {
        const char* name;
        int costA;
        bool throws;
        int gap;  // ticks from A to B
    };
    const Case cases[] = {
        {"cost 10", 10, false, 11},
        {"cost 0", 0, false, 1},
        {"a throwing step keeps its cost", 10, true, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        queue().resetForTests();
        clearLogs();
        Recorder r(queue());
        r.add("A", c.costA, c.throws);
        r.add("B", 10);
        r.ticks(30);
        ASSERT_EQ(r.ran.size(), 2u);
        EXPECT_EQ(r.at("B") - r.at("A"), c.gap);
        EXPECT_EQ(logged("Error in Queue: step A failed"), c.throws);
    }
}

TEST_F(GameQueueTest, ClearingPausingAndIsClear) {
    Recorder r(queue());
    r.add("only", 40);
    r.ticks(1);
    EXPECT_TRUE(queue().isClear());  // the last step ran; its hold-off does not count
    EXPECT_EQ(queue().cooldownLeft(), 40);
    queue().resetForTests();
    r.tick = 0;
    r.add("long", 40);
    r.add("dropped", 10);
    r.ticks(1);
    EXPECT_FALSE(queue().isClear());
    queue().clearQueue();  // during the hold-off of 40
    EXPECT_TRUE(queue().isClear());
    r.add("after", 0);
    r.ticks(40);
    EXPECT_EQ(r.at("after"), -1);
    r.ticks(1);
    EXPECT_EQ(r.at("after"), 42);  // right when the 40 ticks are over
    EXPECT_EQ(r.at("dropped"), -1);
    EXPECT_TRUE(queue().isClear());  // its hold-off counts no more

    r.add("paused", 5);
    queue().setPause(true);
    r.ticks(10);
    EXPECT_EQ(r.at("paused"), -1);
    queue().setPause(false);
    r.ticks(1);
    EXPECT_EQ(r.at("paused"), 53);
    queue().setPause(true);  // the hold-off does not run down either
    r.ticks(10);
    EXPECT_EQ(queue().cooldownLeft(), 5);
    queue().setPause(false);
}

// The queue runs on the engine's fixed step, one step a tick at most, whatever the frame rate.
TEST_F(GameQueueTest, RunsOnTheFixedStep) {
    int runs = 0;
    for (int i = 0; i < 3; ++i) queue().addAction([&] { ++runs; }, 0);
    eng->runFixedSteps(2);
    EXPECT_EQ(runs, 2);
    eng->runFixedSteps(1);
    EXPECT_EQ(runs, 3);
}

}  // namespace
}  // namespace clienttest
