/*
 * Drives a login as a chain of service callbacks and ties it to the anti-addiction check.
 * requireAuthme asks for a stored token; if there is none, login and profile follow, and both
 * routes end in startTracking. The caller's action does not run at that point: it waits in
 * successCallback until onResult receives kAdmitted. authing_ spans the chain, and a reported
 * error or a caught exception ends it in failed, which clears the flag.
 */
#include "menus/TapTapAuthme.h"

#include <cctype>
#include <filesystem>
#include <stdexcept>

#include "core/Log.h"
#include "core/Loom.h"
#include "data/FileMgr.h"
#include "engine/EngineLog.h"
#include "menus/PlatformLoginWindow.h"
#include "platform/LocalPlatform.h"
#include "ui/ConfirmBox.h"

using platform::AccessToken;
using platform::Outcome;
using platform::Profile;

std::string TapTapAuthme::clientID;

namespace {

std::string thrownText(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        return x.what();
    } catch (...) {
        return "unknown exception";
    }
}

std::string noticeText(const platform::Extras& x) {
    return x.title + "\n" + x.description;
}

}  // namespace

bool TapTapAuthme::isValidClientId(const std::string& id) {
    if (id.size() != 18) return false;
    // The unsigned type matters: a negative char passed to std::isalnum is undefined behaviour.
    for (unsigned char c : id)
        if (!std::isalnum(c)) return false;
    return true;
}

void TapTapAuthme::setClientId(const std::string& id) {
    if (!isValidClientId(id))
        throw std::invalid_argument("QUORVANE_CLIENT_ID must be 18 letters and digits (it has " +
                                    std::to_string(id.size()) + " characters)");
    clientID = id;
}

std::string TapTapAuthme::localAccountFile() {
    return (std::filesystem::path(FileMgr::dataFolder()) / "platform" / "account.json").string();
}

TapTapAuthme::TapTapAuthme() {
    // Checks the static value again, so an identifier that was never set (length 0) throws before
    // a service is touched.
    setClientId(clientID);
    // A reference, so a local platform created below also fills the shared slot for other users of
    // platform::services().
    platform::Services& slot = platform::services();
    if (!slot) slot = platform::LocalPlatform::create(localAccountFile(), &PlatformLoginWindow::Ask);
    // Has to be set before AnTInit, which calls through services_.
    services_ = slot;
    services_.login->init(clientID);
    Log::Message("Tap初始化完成");
    AnTInit();
}

void TapTapAuthme::AnTInit() {
    platform::AntiAddictionConfig config;
    config.gameId = clientID;
    config.useTimeLimit = true;
    config.usePaymentLimit = false;
    config.showSwitchAccount = false;
    services_.antiAddiction->init(
        config,
        [this](const platform::AntiAddictionResult& r) {
            // The result is captured by value, since the referenced one may be gone by the time a
            // queued handler runs.
            Loom::QueueOnMainThreadIfAsync([this, r] { onResult(r); });
        },
        [](const std::string&) {});
}

template <class F>
void TapTapAuthme::guarded(F&& call) {
    try {
        call();
    } catch (...) {
        // The null error tells failed that the step threw and did not report an error. Only
        // exceptions leaving the call itself are caught here; later failures arrive in the
        // Outcome.
        failed(nullptr, std::current_exception());
    }
}

void TapTapAuthme::requireAuthme(Action callback) {
    // A request made during a login is dropped together with its callback; the first callback
    // stays stored.
    if (authing_) return;
    successCallback = std::move(callback);
    // Set before the service is called: if that call throws, failed clears the flag. Set
    // afterwards, it would stay true and block later requests.
    authing_ = true;
    Log::Message("尝试登录中");
    guarded([this] {
        services_.login->storedToken(
            [this](StoredToken r) { Loom::QueueOnMainThreadIfAsync([this, r] { onStoredToken(r); }); });
    });
}

void TapTapAuthme::onStoredToken(const StoredToken& r) {
    // A failed read and a successful read without a token are treated alike: both go on to the
    // interactive login.
    if (r.ok() && r.value()) {
        Log::Message("已找到保存的登录信息");
        guarded([this] {
            startTracking();
            // Reached only if startTracking returns; if it throws, failed resets the flag.
            authing_ = false;
        });
        return;
    }
    Log::Message("当前未登录");
    guarded([this] {
        services_.login->login(
            [this](Outcome<AccessToken> o) { Loom::QueueOnMainThreadIfAsync([this, o] { onLogin(o); }); });
    });
}

void TapTapAuthme::onLogin(const Outcome<AccessToken>& r) {
    if (!r.ok()) return failed(r.error(), r.exception());
    Log::Message("登录成功");
    guarded([this] {
        services_.login->profile(
            [this](Outcome<Profile> o) { Loom::QueueOnMainThreadIfAsync([this, o] { onProfile(o); }); });
    });
}

void TapTapAuthme::onProfile(const Outcome<Profile>& r) {
    if (!r.ok()) return failed(r.error(), r.exception());
    authing_ = false;
    Log::Message("已获取玩家资料");
    guarded([this] { startTracking(); });
}

void TapTapAuthme::startTracking() {
    std::optional<platform::PlayerId> player = services_.login->currentPlayer();
    // Both callers run this inside guarded, so the exception ends up in failed as a logged error.
    if (!player) throw std::runtime_error("登录服务没有给出当前玩家");
    services_.antiAddiction->startTracking(true, *player);
}

void TapTapAuthme::failed(const platform::PlatformError* error, std::exception_ptr thrown) {
    authing_ = false;
    // Cancelling is the player's choice, so it is logged as a plain message and not as an error.
    if (error && error->code == platform::kCancelled) {
        Log::Message("登录取消");
    } else if (error) {
        Log::Error("encounter exception:" + std::to_string(error->code) + " message:" + error->message);
    } else {
        Log::Error("exception:" + thrownText(thrown) + " " + engine::stackTrace());
    }
}

void TapTapAuthme::onResult(const platform::AntiAddictionResult& r) {
    if (r.code == platform::kAdmitted) {
        services_.antiAddiction->enterGame();
        // Runs once: a service that admits again does not enter the game again (the next login
        // request stores a new action).
        Action admitted = std::move(successCallback);
        // Emptied before the action runs, not after, so an action that calls requireAuthme again
        // keeps the callback it has just stored.
        successCallback = {};
        if (admitted) {
            // An exception from the action stops here, so the notice below is still handled.
            try {
                admitted();
            } catch (...) {
                Log::Error("exception:" + thrownText(std::current_exception()) + " " + engine::stackTrace());
            }
        }
        if (!r.extras) {
            Log::Message("Extras内容为空。");
            return;
        }
        Log::Message(noticeText(*r.extras));
        if (r.extras->strictType == "1") ConfirmBox::SendMessage(noticeText(*r.extras));
        return;
    }
    // Codes other than kAdmitted come here. The log-out is handed to the box as its action and is
    // not run directly; a result without extras changes nothing.
    if (r.extras) ConfirmBox::SendMessage(noticeText(*r.extras), [this] { LogOut(); });
}

void TapTapAuthme::LogOut() {
    services_.antiAddiction->leaveGame();
    services_.antiAddiction->logout();
    services_.login->logout();
}

void TapTapAuthme::QuitGame() {
    services_.antiAddiction->leaveGame();
}
