#include "platform/ScriptedPlatform.h"

#include <stdexcept>
#include <utility>

#include "platform/SecretAccess.h"

namespace platform {

struct ScriptedPlatform::Held {
    Step step;
    std::function<void(const Step&)> deliver;
};

class ScriptedPlatform::Login final : public LoginService {
  public:
    explicit Login(ScriptedPlatform& p) : p_(p) {}

    void init(const std::string& clientId) override {
        {
            std::lock_guard<std::mutex> lk(p_.m_);
            p_.clientId_ = clientId;
        }
        p_.record("login.init");
    }
    void storedToken(Completion<std::optional<AccessToken>> done) override {
        call("login.storedToken", p_.stored_, Step::none(), done,
             [this](bool none) -> std::optional<AccessToken> {
                 if (none) return std::nullopt;
                 p_.setLoggedIn(true);
                 return SecretAccess::make<AccessTokenTag>(p_.secrets_.token);
             });
    }
    void login(Completion<AccessToken> done) override {
        call("login.login", p_.login_, Step::ok(), done, [this](bool) {
            p_.setLoggedIn(true);
            return SecretAccess::make<AccessTokenTag>(p_.secrets_.token);
        });
    }
    void profile(Completion<Profile> done) override {
        call("login.profile", p_.profile_, Step::ok(), done, [this](bool) {
            const Secrets& x = p_.secrets_;
            return SecretAccess::makeProfile(x.name, x.avatar, SecretAccess::make<PlayerIdTag>(x.openId),
                                             SecretAccess::make<PlayerIdTag>(x.unionId));
        });
    }
    std::optional<PlayerId> currentPlayer() const override {
        if (!p_.loggedIn()) return std::nullopt;
        return SecretAccess::make<PlayerIdTag>(p_.secrets_.openId);
    }
    void logout() override {
        p_.record("login.logout");
        p_.setLoggedIn(false);
    }

  private:
    // Logs the call and answers it with the next scripted step of its kind; make(none) is the value.
    template <class T, class Make>
    void call(const char* name, std::deque<Step>& script, Step fallback, Completion<T> done, Make make) {
        p_.record(name);
        Step s;
        {
            std::lock_guard<std::mutex> lk(p_.m_);
            s = p_.next(script, std::move(fallback));
        }
        p_.answer(s, [done, make](const Step& st) {
            switch (st.kind) {
                case Step::Kind::Ok:
                case Step::Kind::None:
                    return done(Outcome<T>::of(make(st.kind == Step::Kind::None)));
                case Step::Kind::Fail:
                    return done(Outcome<T>::failed(st.error));
                case Step::Kind::Throw:
                    return done(Outcome<T>::thrown(std::make_exception_ptr(std::runtime_error(st.what))));
            }
        });
    }
    ScriptedPlatform& p_;
};

class ScriptedPlatform::Anti final : public AntiAddictionService {
  public:
    explicit Anti(ScriptedPlatform& p) : p_(p) {}

    void init(const AntiAddictionConfig& config, ResultHandler onResult,
              ExceptionHandler onException) override {
        {
            std::lock_guard<std::mutex> lk(p_.m_);
            p_.config_ = config;
            p_.onResult_ = std::move(onResult);
            p_.onException_ = std::move(onException);
        }
        p_.record("anti.init");
    }
    void startTracking(bool fromPlatformLogin, const PlayerId& player) override {
        const std::string& id = SecretAccess::reveal(player);
        const Secrets& x = p_.secrets_;
        const char* who = id.empty()        ? "<empty>"
                          : id == x.openId  ? "<player>"
                          : id == x.unionId ? "<union>"
                                            : "<other>";
        p_.record(std::string("anti.startTracking(") + (fromPlatformLogin ? "true" : "false") + "," + who +
                  ")");
        std::optional<AntiAddictionResult> r;
        On on;
        {
            std::lock_guard<std::mutex> lk(p_.m_);
            r = p_.trackingResult_;
            on = p_.trackingThread_;
        }
        if (r) p_.emitResult(r->code, r->extras, on);
    }
    void enterGame() override { p_.record("anti.enterGame"); }
    void leaveGame() override { p_.record("anti.leaveGame"); }
    void logout() override { p_.record("anti.logout"); }

  private:
    ScriptedPlatform& p_;
};

std::shared_ptr<ScriptedPlatform> ScriptedPlatform::create() {
    return create(Secrets{});
}

std::shared_ptr<ScriptedPlatform> ScriptedPlatform::create(Secrets secrets) {
    std::shared_ptr<ScriptedPlatform> p(new ScriptedPlatform(std::move(secrets)));
    p->loginService_ = std::make_shared<Login>(*p);
    p->antiService_ = std::make_shared<Anti>(*p);
    return p;
}

ScriptedPlatform::ScriptedPlatform(Secrets s) : secrets_(std::move(s)) {}

ScriptedPlatform::~ScriptedPlatform() {
    joinWorkers();
}

void ScriptedPlatform::onStoredToken(Step s) {
    std::lock_guard<std::mutex> lk(m_);
    stored_.push_back(std::move(s));
}
void ScriptedPlatform::onLogin(Step s) {
    std::lock_guard<std::mutex> lk(m_);
    login_.push_back(std::move(s));
}
void ScriptedPlatform::onProfile(Step s) {
    std::lock_guard<std::mutex> lk(m_);
    profile_.push_back(std::move(s));
}

ScriptedPlatform::Step ScriptedPlatform::next(std::deque<Step>& q, Step fallback) {
    if (q.empty()) return fallback;
    Step s = std::move(q.front());
    q.pop_front();
    return s;
}

void ScriptedPlatform::answer(Step s, std::function<void(const Step&)> deliver) {
    if (s.hold) {
        std::lock_guard<std::mutex> lk(m_);
        held_.push_back(std::make_shared<Held>(Held{std::move(s), std::move(deliver)}));
        return;
    }
    run(s.thread, [s, deliver] { deliver(s); });
}

void ScriptedPlatform::run(On thread, std::function<void()> work) {
    if (thread == On::Caller) return work();
    std::lock_guard<std::mutex> lk(m_);
    workers_.emplace_back(std::move(work));
}

size_t ScriptedPlatform::heldCount() const {
    std::lock_guard<std::mutex> lk(m_);
    return held_.size();
}

void ScriptedPlatform::release() {
    std::shared_ptr<Held> h;
    {
        std::lock_guard<std::mutex> lk(m_);
        if (held_.empty()) throw std::logic_error("no call is held open");
        h = std::move(held_.front());
        held_.pop_front();
    }
    run(h->step.thread, [h] { h->deliver(h->step); });
}

void ScriptedPlatform::emitResult(int code, std::optional<Extras> extras, On thread) {
    AntiAddictionService::ResultHandler f;
    {
        std::lock_guard<std::mutex> lk(m_);
        f = onResult_;
    }
    if (!f) throw std::logic_error("the anti-addiction service was not initialised");
    AntiAddictionResult r{code, std::move(extras)};
    run(thread, [f, r] { f(r); });
}

void ScriptedPlatform::emitException(const std::string& what, On thread) {
    AntiAddictionService::ExceptionHandler f;
    {
        std::lock_guard<std::mutex> lk(m_);
        f = onException_;
    }
    if (f) run(thread, [f, what] { f(what); });
}

void ScriptedPlatform::resultOnTracking(std::optional<AntiAddictionResult> result, On thread) {
    std::lock_guard<std::mutex> lk(m_);
    trackingResult_ = std::move(result);
    trackingThread_ = thread;
}

void ScriptedPlatform::record(std::string call) {
    std::lock_guard<std::mutex> lk(m_);
    calls_.push_back(std::move(call));
}

std::vector<std::string> ScriptedPlatform::calls() const {
    std::lock_guard<std::mutex> lk(m_);
    return calls_;
}

void ScriptedPlatform::clearCalls() {
    std::lock_guard<std::mutex> lk(m_);
    calls_.clear();
}

std::string ScriptedPlatform::clientId() const {
    std::lock_guard<std::mutex> lk(m_);
    return clientId_;
}

std::optional<AntiAddictionConfig> ScriptedPlatform::config() const {
    std::lock_guard<std::mutex> lk(m_);
    return config_;
}

bool ScriptedPlatform::loggedIn() const {
    std::lock_guard<std::mutex> lk(m_);
    return loggedIn_;
}

void ScriptedPlatform::setLoggedIn(bool v) {
    std::lock_guard<std::mutex> lk(m_);
    loggedIn_ = v;
}

void ScriptedPlatform::joinWorkers() {
    for (;;) {
        std::vector<std::thread> ws;
        {
            std::lock_guard<std::mutex> lk(m_);
            ws.swap(workers_);
        }
        if (ws.empty()) return;
        for (auto& t : ws)
            if (t.get_id() == std::this_thread::get_id())
                t.detach();
            else
                t.join();
    }
}

Services ScriptedPlatform::services() {
    auto self = shared_from_this();
    return Services{std::shared_ptr<LoginService>(self, loginService_.get()),
                    std::shared_ptr<AntiAddictionService>(self, antiService_.get())};
}

}  // namespace platform
