#pragma once
// The platform's services for players without the distribution platform: an offline account.
//
// Login asks the prompt (the game's own small login window) for a nickname. Confirming creates the
// account on the first login (random open and union identifiers) and gives a fresh random token,
// which is kept in the account file; cancelling fails with kCancelled. While the file holds a token,
// storedToken yields it, so the next start logs in without the prompt. Log-out drops the token and
// keeps the account. The anti-addiction service admits every tracked player (result 500, no extras),
// on a thread of its own for each start of tracking.
//
//   auto services = platform::LocalPlatform::create(dataFolder / "platform/account.json", prompt);

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/AccountFile.h"
#include "platform/LoginService.h"

namespace platform {

class LocalLoginService final : public LoginService, public std::enable_shared_from_this<LocalLoginService> {
  public:
    // The player's answer: a nickname, or none when the player cancelled. Call it once, on any thread.
    using Answer = std::function<void(std::optional<std::string> nickname)>;
    // Asks the player for a nickname; suggested is the account's name (empty before the first login).
    using Prompt = std::function<void(const std::string& suggested, Answer answer)>;

    // Failures of the local service (besides kCancelled).
    static constexpr int kNotLoggedIn = 90001;
    static constexpr int kStoreFailed = 90002;
    static constexpr int kNoPrompt = 90003;
    static constexpr int kBusy = 90004;
    static constexpr int kBadName = 90005;
    static constexpr size_t kMaxNicknameBytes = 64;

    LocalLoginService(std::filesystem::path accountFile, Prompt prompt);

    // The nickname as the account keeps it: without the blanks around it.
    static std::string cleanNickname(const std::string& typed);

    void init(const std::string& clientId) override;
    void storedToken(Completion<std::optional<AccessToken>> done) override;
    void login(Completion<AccessToken> done) override;
    void profile(Completion<Profile> done) override;
    std::optional<PlayerId> currentPlayer() const override;
    void logout() override;

    const std::filesystem::path& accountFile() const { return file_.path(); }

  private:
    void answered(std::optional<std::string> nickname, const Completion<AccessToken>& done);

    mutable std::mutex m_;
    AccountFile file_;
    Prompt prompt_;
    std::string clientId_;
    std::optional<Account> loggedIn_;  // while a token is held
    bool asking_ = false;
};

class LocalAntiAddiction final : public AntiAddictionService {
  public:
    void init(const AntiAddictionConfig& config, ResultHandler onResult,
              ExceptionHandler onException) override;
    void startTracking(bool fromPlatformLogin, const PlayerId& player) override;
    void enterGame() override;
    void leaveGame() override;
    void logout() override;

    bool tracking() const;
    bool inGame() const;

  private:
    mutable std::mutex m_;
    ResultHandler onResult_;
    bool tracking_ = false;
    bool inGame_ = false;
};

struct LocalPlatform {
    static Services create(std::filesystem::path accountFile, LocalLoginService::Prompt prompt);
};

}  // namespace platform
