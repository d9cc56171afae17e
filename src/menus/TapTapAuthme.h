#pragma once
// The login singleton over the platform's two services: it initialises them, runs the asynchronous
// login, takes the anti-addiction results, logs the player out and tells the anti-addiction service
// when the application ends.
//
// The services come from platform::services(); when nothing filled it, the local platform (an offline
// account in "<data folder>/platform/account.json", asked for through PlatformLoginWindow) is put
// there. Every step of a login and every result is handled on the main thread.
//
// Secrets never leave the services: the token, the profile and the player's identifier are opaque,
// and nothing here logs, fires or stores them.

#include <string>

#include "core/Delegate.h"
#include "core/Singleton.h"
#include "platform/LoginService.h"

class TapTapAuthme : public Singleton<TapTapAuthme> {
  public:
    // The login service's client identifier (also the anti-addiction game identifier): 18 letters
    // and digits, set by the application before the singleton starts.
    static std::string clientID;
    static bool isValidClientId(const std::string& id);
    // Sets clientID; throws std::invalid_argument (without echoing it) when it is malformed.
    static void setClientId(const std::string& id);

    // Initialises the login service with clientID, logs "Tap初始化完成", then AnTInit. Throws
    // std::invalid_argument when clientID is malformed.
    TapTapAuthme();

    void AnTInit();
    // Starts a login (ignored while one is under way); callback runs once when the player is admitted.
    void requireAuthme(Action callback);
    // Leave game, anti-addiction log-out, login log-out, in this order.
    void LogOut();
    // Tells the anti-addiction service that the player leaves (application exit).
    void QuitGame();

    bool authing() const { return authing_; }
    bool hasSuccessCallback() const { return static_cast<bool>(successCallback); }
    const platform::Services& services() const { return services_; }

    // The local platform's account file in the data folder.
    static std::string localAccountFile();

  private:
    using StoredToken = platform::Outcome<std::optional<platform::AccessToken>>;
    void onStoredToken(const StoredToken& r);
    void onLogin(const platform::Outcome<platform::AccessToken>& r);
    void onProfile(const platform::Outcome<platform::Profile>& r);
    void startTracking();
    void failed(const platform::PlatformError* error, std::exception_ptr thrown);
    void onResult(const platform::AntiAddictionResult& r);
    // Runs a call of a service; what it throws goes the way of a failed step.
    template <class F>
    void guarded(F&& call);

    platform::Services services_;
    Action successCallback;
    bool authing_ = false;
};
