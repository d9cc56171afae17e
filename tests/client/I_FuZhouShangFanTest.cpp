// The coin animation of 浮舟商贩's skill: 20 growth steps and 50 flight steps timed by a worker on the
// engine's clock, each on the main thread in order, while the display queue goes on; nothing once
// the card is gone.

#include <gmock/gmock.h>

#include "BattleFixture.h"
#include "client/Units.h"
#include "client/cards/I_FuZhouShangFan.h"

namespace clienttest {
namespace {

using client::ClientController;
using client::I_FuZhouShangFan;

class I_FuZhouShangFanTest : public GameOnTest {
  protected:
    void SetUp() override {
        GameOnTest::SetUp();
        card = makeCard("I_FuZhouShangFan", "120", client::ChessBoard::inst()->node());
        card->setLocation(-150, 270);
        eng->runFrames(2);
    }
    struct Look {
        double scale, y;
        bool operator==(const Look& o) const {
            return std::abs(scale - o.scale) < 1e-9 && std::abs(y - o.y) < 1e-6;
        }
    };
    Look look() const { return {card->animPic()->localScale().x, card->animPic()->worldPosition().y}; }

    client::Minor* card = nullptr;
};

TEST_F(I_FuZhouShangFanTest, TheCoinGrowsThenFliesDownStepByStepOnTheEngineClock) {
    ASSERT_NE(dynamic_cast<I_FuZhouShangFan*>(card), nullptr);
    engine::Node* pic = card->animPic();
    ASSERT_FALSE(pic->activeSelf());
    const double y0 = pic->worldPosition().y;
    std::vector<Look> expected;
    for (int i = 0; i < I_FuZhouShangFan::kGrowSteps; ++i)
        expected.push_back({1 + 0.1 * i, y0 + 0.05 * client::kWorldUnit * (i + 1)});
    double y = expected.back().y;
    const double target = y0 - 5 * client::kWorldUnit;
    for (int i = 0; i < I_FuZhouShangFan::kFlySteps; ++i) {
        y += (target - y) * i * 0.05;
        expected.push_back({(50 - i) * 0.06, y});
    }

    tell("Minor|type:skill,uuid:120");
    tell("Minor|type:update,uuid:120,power:1,health:2,cooldown:1");
    queue().tick();  // the skill's step
    const double start = eng->time();
    EXPECT_TRUE(pic->activeSelf());
    std::vector<Look> seen{look()};
    double last = start;
    std::optional<size_t> stepsWhenUpdated;
    // Frames of 5 ms, half the shortest pause, so each step shows in a frame of its own. The worker
    // may be slow to get the processor: frames run until every step has shown (the limit only
    // guards against a hang).
    for (int f = 0; f < 100000 && seen.size() < expected.size() + 1; ++f) {
        eng->runFrames(1, 0.005);
        std::this_thread::yield();
        if (!(look() == seen.back())) {
            seen.push_back(look());
            last = eng->time();
        }
        if (!stepsWhenUpdated && card->currentData()->Health() == 2) stepsWhenUpdated = seen.size() - 1;
    }
    ASSERT_EQ(seen.size(), expected.size() + 1);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), seen.begin() + 1));
    EXPECT_NEAR(seen.back().y, target, 1e-6);
    EXPECT_GE(last - start, 1.2 - 1e-9);  // 20 x 10 ms and 50 x 20 ms of the engine's clock at least
    // The display queue went on meanwhile: the next step ran while the coin was still moving.
    ASSERT_TRUE(stepsWhenUpdated);
    EXPECT_LT(*stepsWhenUpdated, expected.size());
    eng->runFrames(30);
    EXPECT_TRUE(look() == seen.back());  // it keeps its last place and size
    EXPECT_TRUE(pic->activeSelf());
}

TEST_F(I_FuZhouShangFanTest, NothingHappensOnceTheCardIsGone) {
    tell("Minor|type:skill,uuid:120");
    queue().tick();
    eng->runFrames(10);
    tell("Minor|type:death,uuid:120");
    drainQueue();
    ASSERT_EQ(client::Minor::getMinorChess("120"), nullptr);
    eng->runFrames(120);
    EXPECT_EQ(Loom::pendingCount(), 0u);
    EXPECT_EQ(engineErrors(), 0) << logText();
}

}  // namespace
}  // namespace clienttest
