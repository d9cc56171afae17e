#pragma once
// The distribution platform's two services as the game sees them: the login service and the
// anti-addiction service (age verification and play-time limits). Both are asynchronous: every
// completion and every result may come on any thread, also before the call that asked for it returns.
//
//   auto& s = platform::services();          // filled by the application, or by a test
//   s.login->storedToken([](platform::Outcome<std::optional<platform::AccessToken>> r) { ... });
//
// A failed call carries a PlatformError (code 80002: the player cancelled) or, when the service
// itself broke, the exception it threw.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "platform/Opaque.h"

namespace platform {

// A failure the platform reports: a code and a message.
struct PlatformError {
    int code = 0;
    std::string message;
};

// The player closed the platform's login screen without logging in.
inline constexpr int kCancelled = 80002;
// The anti-addiction result that admits the player.
inline constexpr int kAdmitted = 500;

// What an asynchronous call yields: a value, a platform error, or the exception the service threw.
template <class T>
class Outcome {
  public:
    static Outcome of(T value) { return Outcome(std::in_place_index<0>, std::move(value)); }
    static Outcome failed(PlatformError e) { return Outcome(std::in_place_index<1>, std::move(e)); }
    static Outcome thrown(std::exception_ptr e) { return Outcome(std::in_place_index<2>, std::move(e)); }

    bool ok() const noexcept { return v_.index() == 0; }
    // The value; only when ok().
    const T& value() const { return std::get<0>(v_); }
    // The platform error, or null.
    const PlatformError* error() const noexcept { return std::get_if<1>(&v_); }
    // The exception the service threw, or null.
    std::exception_ptr exception() const noexcept {
        auto* e = std::get_if<2>(&v_);
        return e ? *e : nullptr;
    }

  private:
    template <size_t I, class V>
    Outcome(std::in_place_index_t<I> i, V&& v) : v_(i, std::forward<V>(v)) {}
    std::variant<T, PlatformError, std::exception_ptr> v_;
};

// Called exactly once per call, on any thread.
template <class T>
using Completion = std::function<void(Outcome<T>)>;

class LoginService {
  public:
    virtual ~LoginService() = default;
    // Before any other call: the game's client identifier.
    virtual void init(const std::string& clientId) = 0;
    // The token kept from an earlier login: a token, none (nothing kept), or a failure.
    virtual void storedToken(Completion<std::optional<AccessToken>> done) = 0;
    // Shows the platform's login screen: a fresh token, or a failure (kCancelled when the player
    // closed it).
    virtual void login(Completion<AccessToken> done) = 0;
    // The logged-in player's profile.
    virtual void profile(Completion<Profile> done) = 0;
    // The open identifier of the logged-in player (after a stored or fresh token), else none.
    virtual std::optional<PlayerId> currentPlayer() const = 0;
    // Forgets the token; the next login shows the login screen again.
    virtual void logout() = 0;
};

// The notice that comes with an anti-addiction result.
struct Extras {
    std::string title;
    std::string description;
    std::string strictType;    // "1": the notice must be shown
    std::string limitTipType;  // the kind of limit
    std::string userType;      // the kind of player (adult, minor, guest)
};

struct AntiAddictionResult {
    int code = 0;
    std::optional<Extras> extras;
};

struct AntiAddictionConfig {
    std::string gameId;
    bool useTimeLimit = true;
    bool usePaymentLimit = false;
    bool showSwitchAccount = false;
};

class AntiAddictionService {
  public:
    using ResultHandler = std::function<void(const AntiAddictionResult&)>;
    using ExceptionHandler = std::function<void(const std::string&)>;

    virtual ~AntiAddictionService() = default;
    // Results and the service's own exceptions come to the handlers, on any thread.
    virtual void init(const AntiAddictionConfig& config, ResultHandler onResult,
                      ExceptionHandler onException) = 0;
    // Starts checking the logged-in player; a result follows. fromPlatformLogin: the identity comes
    // from the platform's login service.
    virtual void startTracking(bool fromPlatformLogin, const PlayerId& player) = 0;
    virtual void enterGame() = 0;
    // Leave and log out are safe before tracking has started (they do nothing then).
    virtual void leaveGame() = 0;
    virtual void logout() = 0;
};

// The two services the game uses.
struct Services {
    std::shared_ptr<LoginService> login;
    std::shared_ptr<AntiAddictionService> antiAddiction;
    explicit operator bool() const noexcept { return login && antiAddiction; }
};

// The process's services: filled on the main thread before the login singleton starts (by the
// application, or by a test); empty until then.
Services& services();

}  // namespace platform
