#include "platform/LocalPlatform.h"

#include <utility>

#include "platform/SecretAccess.h"

namespace platform {
namespace {

AccessToken tokenOf(const Account& a) {
    return SecretAccess::make<AccessTokenTag>(*a.token);
}

}  // namespace

std::string LocalLoginService::cleanNickname(const std::string& s) {
    const char* ws = " \t\r\n";
    const size_t b = s.find_first_not_of(ws);
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

LocalLoginService::LocalLoginService(std::filesystem::path accountFile, Prompt prompt)
    : file_(std::move(accountFile)), prompt_(std::move(prompt)) {}

void LocalLoginService::init(const std::string& clientId) {
    std::lock_guard<std::mutex> lk(m_);
    clientId_ = clientId;
}

void LocalLoginService::storedToken(Completion<std::optional<AccessToken>> done) {
    std::optional<AccessToken> token;
    {
        std::lock_guard<std::mutex> lk(m_);
        std::optional<Account> a = file_.read();
        if (a && a->token) {
            loggedIn_ = a;
            token = tokenOf(*a);
        }
    }
    done(Outcome<std::optional<AccessToken>>::of(std::move(token)));
}

void LocalLoginService::login(Completion<AccessToken> done) {
    std::string suggested;
    std::optional<PlatformError> refused;
    {
        std::lock_guard<std::mutex> lk(m_);
        if (!prompt_) {
            refused = PlatformError{kNoPrompt, "没有登录窗口"};
        } else if (asking_) {
            refused = PlatformError{kBusy, "登录窗口已经打开"};
        } else {
            asking_ = true;
            if (std::optional<Account> a = file_.read()) suggested = a->nickname;
        }
    }
    if (refused) {
        done(Outcome<AccessToken>::failed(std::move(*refused)));
        return;
    }
    // The answer comes once, on whatever thread the prompt answers on; a second answer is ignored.
    auto once = std::make_shared<std::once_flag>();
    std::weak_ptr<LocalLoginService> self = weak_from_this();
    prompt_(suggested, [self, once, done](std::optional<std::string> nickname) {
        std::call_once(*once, [&] {
            if (auto s = self.lock())
                s->answered(std::move(nickname), done);
            else
                done(Outcome<AccessToken>::failed({kCancelled, "登录服务已关闭"}));
        });
    });
}

void LocalLoginService::answered(std::optional<std::string> nickname, const Completion<AccessToken>& done) {
    std::optional<Outcome<AccessToken>> result;
    {
        std::lock_guard<std::mutex> lk(m_);
        asking_ = false;
        const std::string name = nickname ? cleanNickname(*nickname) : std::string();
        if (!nickname) {
            result = Outcome<AccessToken>::failed({kCancelled, "玩家取消了登录"});
        } else if (name.empty() || name.size() > kMaxNicknameBytes) {
            result = Outcome<AccessToken>::failed({kBadName, "昵称不可用"});
        } else {
            // The same account on every login from this file; a fresh token each time.
            Account a = file_.read().value_or(Account{randomHex(16), randomHex(16), {}, std::nullopt});
            a.nickname = name;
            a.token = randomHex(32);
            std::string error;
            if (!file_.write(a, &error)) {
                result = Outcome<AccessToken>::failed({kStoreFailed, "离线账号无法保存: " + error});
            } else {
                loggedIn_ = a;
                result = Outcome<AccessToken>::of(tokenOf(a));
            }
        }
    }
    done(std::move(*result));
}

void LocalLoginService::profile(Completion<Profile> done) {
    std::optional<Profile> p;
    {
        std::lock_guard<std::mutex> lk(m_);
        if (loggedIn_)
            p = SecretAccess::makeProfile(loggedIn_->nickname, "",
                                          SecretAccess::make<PlayerIdTag>(loggedIn_->openId),
                                          SecretAccess::make<PlayerIdTag>(loggedIn_->unionId));
    }
    if (p)
        done(Outcome<Profile>::of(std::move(*p)));
    else
        done(Outcome<Profile>::failed({kNotLoggedIn, "尚未登录"}));
}

std::optional<PlayerId> LocalLoginService::currentPlayer() const {
    std::lock_guard<std::mutex> lk(m_);
    if (!loggedIn_) return std::nullopt;
    return SecretAccess::make<PlayerIdTag>(loggedIn_->openId);
}

void LocalLoginService::logout() {
    std::lock_guard<std::mutex> lk(m_);
    loggedIn_.reset();
    std::optional<Account> a = file_.read();
    if (!a || !a->token) return;
    a->token.reset();
    // A token that cannot be dropped from the file must not log the next start in: then the
    // account goes with it.
    if (!file_.write(*a, nullptr)) file_.remove();
}

void LocalAntiAddiction::init(const AntiAddictionConfig&, ResultHandler onResult, ExceptionHandler) {
    std::lock_guard<std::mutex> lk(m_);
    onResult_ = std::move(onResult);
}

void LocalAntiAddiction::startTracking(bool, const PlayerId&) {
    ResultHandler h;
    {
        std::lock_guard<std::mutex> lk(m_);
        tracking_ = true;
        h = onResult_;
    }
    // The thread holds only its copy of the handler, so it may outlive the service.
    if (h) std::thread([h] { h(AntiAddictionResult{kAdmitted, std::nullopt}); }).detach();
}

void LocalAntiAddiction::enterGame() {
    std::lock_guard<std::mutex> lk(m_);
    if (tracking_) inGame_ = true;
}

void LocalAntiAddiction::leaveGame() {
    std::lock_guard<std::mutex> lk(m_);
    inGame_ = false;
}

void LocalAntiAddiction::logout() {
    std::lock_guard<std::mutex> lk(m_);
    tracking_ = false;
    inGame_ = false;
}

bool LocalAntiAddiction::tracking() const {
    std::lock_guard<std::mutex> lk(m_);
    return tracking_;
}

bool LocalAntiAddiction::inGame() const {
    std::lock_guard<std::mutex> lk(m_);
    return inGame_;
}

Services LocalPlatform::create(std::filesystem::path accountFile, LocalLoginService::Prompt prompt) {
    return Services{std::make_shared<LocalLoginService>(std::move(accountFile), std::move(prompt)),
                    std::make_shared<LocalAntiAddiction>()};
}

}  // namespace platform
