#pragma once
// For tests: both platform services in one scripted object. Each call of the login service is
// answered by the next step scripted for its kind (a value, none, a platform error or a thrown
// exception), on the caller's thread or on a worker thread, at once or held open until release().
// Anti-addiction results are emitted by the test, from any thread. Every call goes to an ordered
// call log in which the player's identifiers appear only as placeholders.
//
//   auto p = platform::ScriptedPlatform::create();
//   p->onStoredToken(Step::fail(1, "expired"));
//   p->onLogin(Step::ok().onWorker());
//   platform::services() = p->services();
//   ...
//   p->emitResult(500, std::nullopt, ScriptedPlatform::On::Worker);
//   EXPECT_EQ(p->calls(), (std::vector<std::string>{"login.init", "anti.init", "login.storedToken", ...}));

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/LoginService.h"

namespace platform {

class ScriptedPlatform : public std::enable_shared_from_this<ScriptedPlatform> {
  public:
    enum class On { Caller, Worker };

    // One answer to one call.
    struct Step {
        enum class Kind { Ok, None, Fail, Throw };
        Kind kind = Kind::Ok;
        PlatformError error;
        std::string what;
        bool hold = false;
        On thread = On::Caller;

        static Step ok() { return {}; }
        // The stored-token call only: nothing stored.
        static Step none() { return of(Kind::None); }
        static Step fail(int code, std::string message) {
            Step s = of(Kind::Fail);
            s.error = {code, std::move(message)};
            return s;
        }
        static Step raise(std::string what) {
            Step s = of(Kind::Throw);
            s.what = std::move(what);
            return s;
        }
        Step held() const {
            Step s = *this;
            s.hold = true;
            return s;
        }
        Step onWorker() const {
            Step s = *this;
            s.thread = On::Worker;
            return s;
        }

      private:
        static Step of(Kind k) {
            Step s;
            s.kind = k;
            return s;
        }
    };

    // The values the service hands out (tests make them distinctive to look for leaks).
    struct Secrets {
        std::string token = "scripted-access-token";
        std::string openId = "scripted-open-id";
        std::string unionId = "scripted-union-id";
        std::string name = "scripted-player-name";
        std::string avatar = "scripted-avatar";
    };

    static std::shared_ptr<ScriptedPlatform> create();
    static std::shared_ptr<ScriptedPlatform> create(Secrets secrets);
    ~ScriptedPlatform();

    // The answers of the next calls of each kind, in order. Unscripted calls: stored token none,
    // login and profile ok, on the caller's thread.
    void onStoredToken(Step s);
    void onLogin(Step s);
    void onProfile(Step s);

    // Calls held open and not yet released.
    size_t heldCount() const;
    // Answers the oldest held call as its step says, on the step's thread.
    void release();

    // An anti-addiction result (to the handler given at init), on this thread or a worker.
    void emitResult(int code, std::optional<Extras> extras = std::nullopt, On thread = On::Caller);
    // The anti-addiction service's exception handler.
    void emitException(const std::string& what, On thread = On::Caller);
    // A result emitted on every start of tracking (none by default).
    void resultOnTracking(std::optional<AntiAddictionResult> result, On thread = On::Caller);

    // The ordered call log: "login.init", "login.storedToken", "login.login", "login.profile",
    // "login.logout", "anti.init", "anti.startTracking(true,<player>)", "anti.enterGame",
    // "anti.leaveGame", "anti.logout". A tracked identifier reads "<player>" (the open identifier),
    // "<union>", "<empty>" or "<other>".
    std::vector<std::string> calls() const;
    void clearCalls();
    std::string clientId() const;
    std::optional<AntiAddictionConfig> config() const;
    const Secrets& secrets() const { return secrets_; }
    bool loggedIn() const;

    // Waits until every worker thread started so far has ended.
    void joinWorkers();

    Services services();

  private:
    class Login;
    class Anti;
    struct Held;
    explicit ScriptedPlatform(Secrets s);

    void record(std::string call);
    void setLoggedIn(bool v);
    Step next(std::deque<Step>& q, Step fallback);
    void run(On thread, std::function<void()> work);
    void answer(Step s, std::function<void(const Step&)> deliver);

    const Secrets secrets_;
    mutable std::mutex m_;
    std::vector<std::string> calls_;
    std::deque<Step> stored_, login_, profile_;
    std::deque<std::shared_ptr<Held>> held_;
    std::vector<std::thread> workers_;
    std::string clientId_;
    std::optional<AntiAddictionConfig> config_;
    AntiAddictionService::ResultHandler onResult_;
    AntiAddictionService::ExceptionHandler onException_;
    std::optional<AntiAddictionResult> trackingResult_;
    On trackingThread_ = On::Caller;
    bool loggedIn_ = false;
    std::shared_ptr<Login> loginService_;
    std::shared_ptr<Anti> antiService_;
};

}  // namespace platform
