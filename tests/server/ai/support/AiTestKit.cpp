/*
 * Fills a new set of match services on each call, with a clock and a task runner made for that
 * call alone.
 */
#include "AiTestKit.h"

#include "server/TaskRunner.h"

namespace aikit {

server::MatchServices services(uint64_t seed) {
    server::MatchServices s;
    s.clock = std::make_shared<engine::ManualClock>(true);
    s.tasks = std::make_shared<server::ThreadTaskRunner>();
    s.cards = testcards::registry();
    s.rows = testcards::rows();
    s.terrain = testcards::terrain();
    s.seed = seed;
    s.logTraffic = false;
    return s;
}

}  // namespace aikit
