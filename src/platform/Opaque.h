#pragma once
// What the login service hands the game and the game must never read: the access token, the player's
// identifiers and the profile. They are opaque on purpose: no stream operator, no formatter, no
// conversion to text, no accessor of their content, so no log line, event argument, database row or
// exception text can hold one by accident. The game may hold, copy, compare and pass them back to the
// platform. Only the implementations of the services read and make them (platform/SecretAccess.h).

#include <string>

namespace platform {

class SecretAccess;

// One kind of secret text (the tag keeps the kinds apart: a token is not a player identifier).
template <class Tag>
class Secret {
  public:
    Secret() = default;
    bool empty() const noexcept { return value_.empty(); }
    friend bool operator==(const Secret&, const Secret&) = default;

  private:
    friend class SecretAccess;
    explicit Secret(std::string v) : value_(std::move(v)) {}
    std::string value_;
};

struct AccessTokenTag;
struct PlayerIdTag;

// The platform's access token of a logged-in player.
using AccessToken = Secret<AccessTokenTag>;
// A player's identifier on the platform (open or union identifier).
using PlayerId = Secret<PlayerIdTag>;

// The logged-in player's profile: name, avatar, open and union identifiers.
class Profile {
  public:
    Profile() = default;
    const PlayerId& openId() const noexcept { return openId_; }
    const PlayerId& unionId() const noexcept { return unionId_; }
    friend bool operator==(const Profile&, const Profile&) = default;

  private:
    friend class SecretAccess;
    std::string name_, avatar_;
    PlayerId openId_, unionId_;
};

}  // namespace platform
