/*
 * Exercises the platform test double, whose answers a test queues in advance. A queued step is
 * used up by one call of its method, and a call with nothing queued gets a default answer. Steps
 * can also be held until release and delivered on a worker thread, in which case the test must
 * join the workers before it looks at the result.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/ScriptedPlatform.h"
#include "platform/SecretAccess.h"

using namespace platform;
using Step = ScriptedPlatform::Step;
using On = ScriptedPlatform::On;

namespace {

TEST(ScriptedPlatform, AnswersEachCallWithItsScriptedStepAndLogsIdentifiersAsPlaceholders) {
    auto p = ScriptedPlatform::create();
    auto s = p->services();
    s.login->init("abc");
    // The callbacks append here, so the comparison at the end checks the order of the answers as
    // well as their content.
    std::vector<std::string> seen;
    s.antiAddiction->init({"abc"},
                          [&](const AntiAddictionResult& r) { seen.push_back(std::to_string(r.code)); }, {});
    // One step for each method: storedToken gives 7 and then none, login throws and then gives the
    // token.
    p->onStoredToken(Step::fail(7, "expired"));
    p->onLogin(Step::raise("broken"));
    s.login->storedToken([&](Outcome<std::optional<AccessToken>> o) {
        ASSERT_TRUE(o.error());
        seen.push_back("stored:" + std::to_string(o.error()->code));
    });
    s.login->storedToken([&](Outcome<std::optional<AccessToken>> o) {  // unscripted: none
        seen.push_back(o.ok() && !o.value() ? "stored:none" : "stored:?");
    });
    s.login->login(
        [&](Outcome<AccessToken> o) { seen.push_back(o.exception() ? "login:throw" : "login:?"); });
    EXPECT_FALSE(s.login->currentPlayer());
    s.login->login([&](Outcome<AccessToken> o) {
        seen.push_back(o.ok() && SecretAccess::reveal(o.value()) == p->secrets().token ? "login:token"
                                                                                       : "login:?");
    });
    ASSERT_TRUE(s.login->currentPlayer());
    s.antiAddiction->startTracking(true, *s.login->currentPlayer());
    p->emitResult(500);
    s.login->logout();
    EXPECT_FALSE(s.login->currentPlayer());
    EXPECT_EQ(seen,
              (std::vector<std::string>{"stored:7", "stored:none", "login:throw", "login:token", "500"}));
    // currentPlayer and emitResult leave no entry in this log, and the tracked player appears as a
    // placeholder.
    EXPECT_EQ(p->calls(), (std::vector<std::string>{"login.init", "anti.init", "login.storedToken",
                                                    "login.storedToken", "login.login", "login.login",
                                                    "anti.startTracking(true,<player>)", "login.logout"}));
    EXPECT_EQ(p->clientId(), "abc");
}

TEST(ScriptedPlatform, AHeldCallIsAnsweredOnReleaseOnAWorkerThread) {
    auto p = ScriptedPlatform::create();
    auto s = p->services();
    p->onProfile(Step::ok().held().onWorker());
    std::thread::id answeredOn;
    bool answered = false;
    s.login->profile([&](Outcome<Profile> o) {
        answered = o.ok();
        answeredOn = std::this_thread::get_id();
    });
    EXPECT_EQ(p->heldCount(), 1u);
    EXPECT_FALSE(answered);
    p->release();
    // The callback writes answered and answeredOn without a lock, so they must not be read between
    // release and this join.
    p->joinWorkers();
    EXPECT_TRUE(answered);
    EXPECT_NE(answeredOn, std::this_thread::get_id());
    EXPECT_EQ(p->heldCount(), 0u);
    // Releasing with nothing held throws, so a test whose expected call never came does not pass
    // unnoticed.
    EXPECT_THROW(p->release(), std::logic_error);
}

}  // namespace
