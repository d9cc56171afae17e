// The login singleton over the scripted platform: every login path, every anti-addiction result,
// and the secrets that must never leave the services.

#include <algorithm>
#include <atomic>
#include <thread>

#include "MenusFixture.h"
#include "core/EventCenter.h"
#include "engine/Controls.h"
#include "engine/Ui.h"
#include "ui/ConfirmBox.h"

namespace menustest {
namespace {

using platform::Extras;
using Step = platform::ScriptedPlatform::Step;
using On = platform::ScriptedPlatform::On;
using Calls = std::vector<std::string>;

// The scripted platform's entry for the start of tracking. It carries a placeholder where the
// player's identifier would be, so the call list itself gives nothing away.
const char* const kTracked = "anti.startTracking(true,<player>)";

// Tests queue answers on the scripted platform, press for a login, settle, and then compare the
// recorded calls, the log lines and the notice box. A login alone does not run the stored action;
// that waits for an anti-addiction result of 500.
class Authme : public MenusTest {
  protected:
    // A login request whose action counts its runs (and whether they were on the main thread).
    void press() {
        auth().requireAuthme(Action([this] {
            ++admitted;
            // One run away from the main thread turns this false, and later runs can't turn it
            // back.
            onMain = onMain && Loom::isMainThread();
        }));
    }
    // Frames until the request has ended and every worker's answer has been handled.
    void settle() {
        // A request counts as ended when the login object is no longer busy and the platform holds
        // no answer back.
        ASSERT_TRUE(pumpUntil([&] { return !auth().authing() && scripted->heldCount() == 0; }));
        // The workers are joined before the last frames run. In the other order an answer posted
        // late could still be waiting when the test makes its checks.
        scripted->joinWorkers();
        eng->runFrames(2);
    }
    // The calls, without the two initialisations.
    Calls loginCalls() {
        Calls c = scripted->calls();
        // Creating the singleton records these two entries, which would otherwise stand in front
        // of the calls a login makes.
        std::erase_if(c, [](const std::string& x) { return x == "login.init" || x == "anti.init"; });
        return c;
    }
    ConfirmBox* box() { return ui().FindWindow<ConfirmBox>(); }
    // The box may not exist before a notice has been shown, so a null pointer counts as not
    // showing.
    bool boxShows() { return box() && box()->IsShowing(); }

    // Both are atomic because the action would touch them from a worker thread if the main-thread
    // rule were ever broken.
    std::atomic<int> admitted{0};
    std::atomic<bool> onMain{true};
};

TEST_F(Authme, InitialisesBothServicesWithTheClientIdentifier) {
    EXPECT_EQ(scripted->calls(), (Calls{"login.init", "anti.init"}));
    EXPECT_EQ(scripted->clientId(), "quorvanetest000001");
    auto config = scripted->config();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->gameId, "quorvanetest000001");
    EXPECT_TRUE(config->useTimeLimit);
    EXPECT_FALSE(config->usePaymentLimit);
    EXPECT_FALSE(config->showSwitchAccount);
    EXPECT_TRUE(logged("Tap初始化完成"));
}

TEST_F(Authme, AMalformedClientIdentifierStopsTheSingleton) {
    // In order: empty, one character short, one too long, a hyphen at the right length of 18, and
    // a letter outside ASCII.
    for (const char* id :
         {"", "quorvanetest00001", "quorvanetest0000012", "quorvane-test00001", "quorvanetest00000é"}) {
        // The identifier is static and is checked while the singleton is created, so it has to be
        // set before the reset.
        TapTapAuthme::clientID = id;
        EXPECT_THROW(Singleton<TapTapAuthme>::Reset(), std::invalid_argument) << id;
    }
    // Later tests share the static identifier and need a valid one again.
    TapTapAuthme::clientID = "quorvanetest000001";
}

TEST_F(Authme, EveryLoginPathOnTheCallersAndOnAWorkerThread) {
    // The full path when no stored token can be used. A missing token, a failed lookup and a
    // lookup that throws all lead here.
    const Calls fresh = {"login.storedToken", "login.login", "login.profile", kTracked};
    // An empty step list leaves that service on its default answer, so a row scripts only what it
    // needs. Code 80002 is logged as a cancelled login, while other codes are logged with their
    // number and message.
    const struct Row {
        const char* name;
        std::vector<Step> stored, login, profile;
        Calls calls;
        std::vector<std::string> lines;
        bool tracked;
    } rows[] = {
        {"stored token",
         {Step::ok()},
         {},
         {},
         {"login.storedToken", kTracked},
         {"尝试登录中", "已找到保存的登录信息"},
         true},
        {"none: login and profile",
         {Step::none()},
         {},
         {},
         fresh,
         {"当前未登录", "登录成功", "已获取玩家资料"},
         true},
        {"stored-token failure: the fresh path",
         {Step::fail(7, "expired")},
         {},
         {},
         fresh,
         {"当前未登录", "登录成功"},
         true},
        {"stored-token throw: the fresh path",
         {Step::raise("store broke")},
         {},
         {},
         fresh,
         {"当前未登录"},
         true},
        {"login cancelled",
         {},
         {Step::fail(80002, "cancel")},
         {},
         {"login.storedToken", "login.login"},
         {"登录取消"},
         false},
        {"login fails",
         {},
         {Step::fail(40001, "network down")},
         {},
         {"login.storedToken", "login.login"},
         {"encounter exception:40001 message:network down"},
         false},
        {"login throws",
         {},
         {Step::raise("sdk broke")},
         {},
         {"login.storedToken", "login.login"},
         {"exception:sdk broke "},
         false},
        {"profile fails",
         {},
         {},
         {Step::fail(50000, "no profile")},
         {"login.storedToken", "login.login", "login.profile"},
         {"encounter exception:50000 message:no profile"},
         false},
    };
    // Eight rows on two kinds of thread make sixteen runs, and the expected calls and lines are
    // the same for both.
    for (On on : {On::Caller, On::Worker})
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.name) + (on == On::Worker ? " (worker)" : " (caller)"));
            Singleton<TapTapAuthme>::Reset();
            // This removes the login left by the row before. Rows without a stored-token step rely
            // on it, since they expect the lookup to find nothing and the login to follow.
            scripted->services().login->logout();
            // Cleared after the reset and the log-out, because both of them record calls of their
            // own.
            scripted->clearCalls();
            clearLogs();
            for (const Step& s : r.stored) scripted->onStoredToken(on == On::Worker ? s.onWorker() : s);
            for (const Step& s : r.login) scripted->onLogin(on == On::Worker ? s.onWorker() : s);
            for (const Step& s : r.profile) scripted->onProfile(on == On::Worker ? s.onWorker() : s);
            press();
            settle();
            EXPECT_EQ(loginCalls(), r.calls);
            EXPECT_TRUE(logged("尝试登录中"));
            for (const auto& l : r.lines) EXPECT_TRUE(logged(l)) << l;
            EXPECT_FALSE(auth().authing());
            const Calls c = scripted->calls();
            EXPECT_EQ(std::count(c.begin(), c.end(), kTracked), r.tracked ? 1 : 0);
            EXPECT_EQ(admitted, 0);  // nothing enters the game before the anti-addiction result
            // Nothing is shown, and the start button works again.
            EXPECT_FALSE(boxShows());
            scripted->clearCalls();
            // A busy flag left set by a failed or throwing path would swallow this press, and no
            // new token lookup would be recorded.
            press();
            settle();
            EXPECT_EQ(loginCalls().front(), "login.storedToken");
        }
}

TEST_F(Authme, AThrownFailureIsLoggedAsAnErrorWithItsMessageAndAStackTrace) {
    scripted->onLogin(Step::raise("sdk broke"));
    press();
    settle();
    std::lock_guard<std::mutex> lk(m);
    auto it = std::find_if(engineLines.begin(), engineLines.end(), [](const engine::LogEntry& e) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        return e.text.rfind("exception:sdk broke ", 0) == 0;
    });
    ASSERT_NE(it, engineLines.end());
    EXPECT_EQ(it->type, engine::LogType::Error);
    EXPECT_GT(it->text.size(), std::string("exception:sdk broke ").size());  // the trace follows the blank
}

TEST_F(Authme, TwoPressesWhileTheStoredTokenRequestIsHeldStartOneRequest) {
    // The held answer keeps the request open, so the second press arrives while the first is still
    // running.
    scripted->onStoredToken(Step::ok().held());
    press();
    press();
    EXPECT_TRUE(auth().authing());
    EXPECT_EQ(loginCalls(), (Calls{"login.storedToken"}));
    scripted->release();
    settle();
    // The released answer leads to one tracking start: the second press neither began a request
    // nor left one waiting.
    EXPECT_EQ(loginCalls(), (Calls{"login.storedToken", kTracked}));
}

TEST_F(Authme, EveryAntiAddictionResult) {
    // The third field is the strict type. It decides whether an admission also opens the box: with
    // "0" the notice is only logged, with "1" it is shown as well.
    const Extras notice{"防沉迷提示", "今日游戏时间还剩30分钟", "0", "1", "2"};
    Extras strict = notice;
    strict.strictType = "1";
    const Extras refusal{"无法进入游戏", "当前时段不可游戏", "1", "2", "2"};
    // A row may emit several results in turn. The number of admissions and the list of calls are
    // kept apart, because a repeated 500 adds a call but no admission.
    const struct Row {
        const char* name;
        std::vector<std::pair<int, std::optional<Extras>>> results;
        On on;
        int admitted;
        Calls calls;  // after tracking started
        std::vector<std::string> lines;
        int boxLayer;  // -1: no box
    } rows[] = {
        {"500 without extras",
         {{500, std::nullopt}},
         On::Caller,
         1,
         {"anti.enterGame"},
         {"Extras内容为空。"},
         -1},
        {"500, strict type 0",
         {{500, notice}},
         On::Caller,
         1,
         {"anti.enterGame"},
         {"防沉迷提示\n今日游戏时间还剩30分钟"},
         -1},
        {"500, strict type 1",
         {{500, strict}},
         On::Caller,
         1,
         {"anti.enterGame"},
         {"防沉迷提示\n今日游戏时间还剩30分钟"},
         2},
        {"refusal with extras", {{1030, refusal}}, On::Caller, 0, {}, {}, 2},
        {"refusal without extras", {{1030, std::nullopt}}, On::Caller, 0, {}, {}, -1},
        {"500 from a worker thread",
         {{500, std::nullopt}},
         On::Worker,
         1,
         {"anti.enterGame"},
         {"Extras内容为空。"},
         -1},
        {"500 twice",
         {{500, std::nullopt}, {500, std::nullopt}},
         On::Worker,
         1,
         {"anti.enterGame", "anti.enterGame"},
         {},
         -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Singleton<TapTapAuthme>::Reset();
        if (box()) ui().HideWindow<ConfirmBox>();
        admitted = 0;
        onMain = true;
        // A stored token is the shortest way to tracking, which has to be running before results
        // are emitted.
        scripted->onStoredToken(Step::ok());
        press();
        settle();
        // Cleared after the login has settled, so the lists below hold only what the results
        // cause.
        scripted->clearCalls();
        clearLogs();
        for (const auto& [code, extras] : r.results) scripted->emitResult(code, extras, r.on);
        scripted->joinWorkers();
        // Results emitted on a worker are acted on in the main thread's frames, so the frames must
        // follow the join.
        eng->runFrames(2);
        // For "500 twice" this is 1: the first result uses up the stored action, and the second
        // finds none although it enters the game again.
        EXPECT_EQ(admitted, r.admitted);
        EXPECT_TRUE(onMain);
        EXPECT_EQ(scripted->calls(), r.calls);
        for (const auto& l : r.lines) EXPECT_TRUE(logged(l)) << l;
        // Fatal on purpose, since the lines below use the box without a null check.
        ASSERT_EQ(boxShows(), r.boxLayer >= 0);
        if (r.boxLayer < 0) continue;
        EXPECT_EQ(box()->currentLayer(), r.boxLayer);
        // Rows that expect a box carry extras in their first result, so the value is present here.
        const Extras& shown = r.results[0].second.value();
        EXPECT_EQ(box()->m_textMessage->text, shown.title + "\n" + shown.description);
        // Confirming: a notice after admission does nothing more; a refusal logs the player out.
        scripted->clearCalls();
        click(box()->m_btnSure->node()->worldRect().center());
        EXPECT_FALSE(boxShows());
        // The refused player leaves the game first, then logs out of the anti-addiction service
        // and last of the login service.
        EXPECT_EQ(scripted->calls(),
                  r.admitted ? Calls{} : (Calls{"anti.leaveGame", "anti.logout", "login.logout"}));
    }
}

TEST_F(Authme, TheNextLoginRequestStoresANewAction) {
    // The platform now answers each start of tracking with a 500 by itself, so a press runs
    // through to admission without a separate result.
    scripted->resultOnTracking(platform::AntiAddictionResult{500, std::nullopt});
    press();
    settle();
    EXPECT_EQ(admitted, 1);
    scripted->emitResult(500);  // a service that admits again
    eng->runFrames(1);
    // Still 1: a result without a new press has no action left to run.
    EXPECT_EQ(admitted, 1);
    press();
    settle();
    // The second press stored its own action, and the next 500 runs it.
    EXPECT_EQ(admitted, 2);
}

TEST_F(Authme, LogOutAndQuitTellTheServicesInOrderAndAreSafeBeforeTracking) {
    auth().LogOut();
    auth().QuitGame();
    // The first three entries come from the log-out and the last one from quitting. No login has
    // taken place, and the calls are still made.
    EXPECT_EQ(loginCalls(), (Calls{"anti.leaveGame", "anti.logout", "login.logout", "anti.leaveGame"}));
}

TEST_F(Authme, NoSecretReachesALogLineAnEventArgumentOrTheCallLog) {
    std::vector<EventArg> args;
    EventCenter::Instance().AddSpectator(
        EventCenter::Spectator([&](int, const EventArg& a) { args.push_back(a); }));
    // Both login paths, an admission with a strict notice, failures, a refusal and a log-out.
    scripted->onProfile(Step::fail(50000, "no profile"));
    press();
    settle();
    press();
    settle();
    Extras strict{"提示", "说明", "1", "1", "1"};
    // The strict type "1" opens the box, so the notice passes through window events as well as
    // through the log.
    scripted->emitResult(500, strict, On::Worker);
    scripted->emitResult(1030, strict, On::Worker);
    scripted->emitException("anti broke", On::Worker);
    scripted->joinWorkers();
    eng->runFrames(2);
    // The third login takes the stored-token path. No result follows it, so its action never runs.
    scripted->onStoredToken(Step::ok());
    press();
    settle();
    auth().LogOut();
    eng->runFrames(2);
    // Of three presses only one met a 500; the refusal and the exception admit nobody.
    EXPECT_EQ(admitted, 1);
    expectNoSecretLogged();
    // Without recorded events the loop below would pass without having checked anything.
    ASSERT_FALSE(args.empty());  // windows showed and hid
    for (const EventArg& a : args) {
        // An argument could carry a secret as a typed object, which a search through text would
        // miss, so the types are checked first.
        EXPECT_FALSE(a.is<platform::AccessToken>() || a.is<platform::PlayerId>() ||
                     a.is<platform::Profile>());
        if (auto* s = a.get<std::string>()) {
            // An empty result means that no known secret occurs in the text.
            EXPECT_EQ(secretIn(*s), "") << *s;
        }
    }
}

}  // namespace
}  // namespace menustest
