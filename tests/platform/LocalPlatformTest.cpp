/*
 * Checks local login, the account file behind it and the local anti-addiction service, all through
 * the bundle that LocalPlatform::create returns. A login test gives the service a path inside a
 * fresh temporary Folder and a Prompt that answers on the spot, then uses await to turn callback
 * calls into plain optional results. The expectations compare several views of one login: the
 * value handed to the callback, currentPlayer, and what AccountFile reads back from disk.
 * Anti-addiction results arrive on another thread, so that test blocks on a promise instead of
 * using await.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <ostream>
#include <thread>
#include <type_traits>

#include "platform/LocalPlatform.h"
#include "platform/SecretAccess.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

// Nothing turns a secret into text.
template <class T>
concept Streamable = requires(std::ostream& o, const T& v) {
    o << v;
};
// These checks run at compile time: giving one of the types a stream operator stops the build of
// the tests.
static_assert(!Streamable<AccessToken> && !Streamable<PlayerId> && !Streamable<Profile>);
static_assert(!std::is_convertible_v<AccessToken, std::string> &&
              !std::is_constructible_v<std::string, AccessToken>);
static_assert(!std::is_convertible_v<PlayerId, std::string> &&
              !std::is_constructible_v<std::string, PlayerId>);
// The way in is closed too: a std::string does not construct a token, nor a const char* a player
// id. The tests therefore take theirs from a login or default-construct them.
static_assert(!std::is_constructible_v<AccessToken, std::string> &&
              !std::is_constructible_v<PlayerId, const char*>);
// Two aliases of one type could pass all the checks above, so the difference is checked
// separately.
static_assert(!std::is_same_v<AccessToken, PlayerId>);

// Keeps the nine permission bits, so the result compares directly with octal values such as 0600.
// A failed stat gives -1, which no masked mode can equal, so a missing file fails the comparison.
int modeOf(const fs::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return -1;
    return static_cast<int>(st.st_mode & 0777);
}

// A temporary data folder; the account file lives in its "platform" folder.
struct Folder {
    // The random suffix keeps folders of different tests and parallel runs apart. Just the root is
    // created; a test that writes the account file by hand must first create the "platform"
    // folder.
    Folder() : root(fs::temp_directory_path() / ("quorvane-platform-" + randomHex(6))) {
        fs::create_directories(root);
    }
    // Locals are destroyed in reverse order, so a Folder declared before the service outlives it.
    ~Folder() { fs::remove_all(root); }
    fs::path account() const { return root / "platform" / "account.json"; }
    fs::path root;
};

// The prompt of a test: answers at once with the next name (none: cancel), and counts the asks.
struct Prompt {
    // Read at the moment of each ask, so a test can change the answer between two logins of one
    // service.
    std::optional<std::string> name = "远行者";
    int asked = 0;
    std::string suggested;
    // The closure captures this, so the Prompt must outlive, and stay at the same address for, the
    // services that hold it. Calling answer before returning is what lets a login finish inside
    // the call, as await needs.
    LocalLoginService::Prompt fn() {
        return [this](const std::string& s, LocalLoginService::Answer answer) {
            ++asked;
            suggested = s;
            answer(name);
        };
    }
};

// Nothing waits here: the result is empty if the completion has not run by the time call returns,
// which is why tests check the optional before its content. Use it for calls that answer before
// returning, since the completion writes to the local r.
template <class T>
std::optional<Outcome<T>> await(const std::function<void(Completion<T>)>& call) {
    std::optional<Outcome<T>> r;
    call([&](Outcome<T> o) { r.emplace(std::move(o)); });
    return r;
}

// Three layers can lack a value: the outer optional when no answer came, the Outcome when it holds
// an error, and the inner optional when no token is stored.
std::optional<Outcome<std::optional<AccessToken>>> stored(LoginService& s) {
    // The type is spelled out because it cannot be deduced from a lambda that still has to become
    // a std::function.
    return await<std::optional<AccessToken>>([&](auto done) { s.storedToken(done); });
}
std::optional<Outcome<AccessToken>> login(LoginService& s) {
    return await<AccessToken>([&](auto done) { s.login(done); });
}

TEST(LocalPlatform, FirstLoginPromptsAndWritesAnAccountFileOnlyItsOwnerCanRead) {
    Folder f;
    Prompt prompt;
    auto svc = LocalPlatform::create(f.account(), prompt.fn());
    svc.login->init("quorvanelocal00001");

    // Before the first login the question succeeds with nothing in it; it is no error and creates
    // no file.
    auto none = stored(*svc.login);
    ASSERT_TRUE(none && none->ok());
    EXPECT_FALSE(none->value().has_value());
    EXPECT_FALSE(svc.login->currentPlayer());
    EXPECT_FALSE(fs::exists(f.account()));

    // With mask 0 a creation mode arrives unchanged: 0666 would show below as 0666, where a mask
    // of 022 would turn it into 0644. The mask belongs to the whole process, so it is put back
    // straight after the login.
    const mode_t old = ::umask(0);  // a permissive creation mask must not widen the file
    auto token = login(*svc.login);
    ::umask(old);
    ASSERT_TRUE(token && token->ok());
    EXPECT_EQ(prompt.asked, 1);
    EXPECT_EQ(prompt.suggested, "");
    EXPECT_FALSE(token->value().empty());
    EXPECT_EQ(modeOf(f.account()), 0600);
    EXPECT_EQ(modeOf(f.account().parent_path()), 0700);
    // Written through a temporary file that is gone once renamed.
    EXPECT_EQ(std::distance(fs::directory_iterator(f.account().parent_path()), fs::directory_iterator()), 1);

    // A separate AccountFile reads the disk, so these checks do not rest on what the service holds
    // in memory.
    auto account = AccountFile(f.account()).read();
    ASSERT_TRUE(account);
    EXPECT_EQ(account->nickname, "远行者");
    EXPECT_EQ(account->token, SecretAccess::reveal(token->value()));
    EXPECT_NE(account->openId, account->unionId);

    auto player = svc.login->currentPlayer();
    ASSERT_TRUE(player);
    EXPECT_EQ(SecretAccess::reveal(*player), account->openId);
    auto profile = await<Profile>([&](auto done) { svc.login->profile(done); });
    ASSERT_TRUE(profile && profile->ok());
    EXPECT_EQ(profile->value().openId(), *player);
    EXPECT_EQ(SecretAccess::name(profile->value()), "远行者");
}

TEST(LocalPlatform, CancelFailsWithTheCancelCodeAndAnEmptyNameIsRefused) {
    Folder f;
    Prompt prompt;
    auto svc = LocalPlatform::create(f.account(), prompt.fn());
    prompt.name.reset();
    auto cancelled = login(*svc.login);
    ASSERT_TRUE(cancelled && cancelled->error());
    EXPECT_EQ(cancelled->error()->code, kCancelled);
    // Spaces and a tab count as an empty name, although the string has a length.
    prompt.name = "  \t ";
    auto blank = login(*svc.login);
    ASSERT_TRUE(blank && blank->error());
    EXPECT_EQ(blank->error()->code, LocalLoginService::kBadName);
    EXPECT_FALSE(fs::exists(f.account()));
    EXPECT_FALSE(svc.login->currentPlayer());
    auto profile = await<Profile>([&](auto done) { svc.login->profile(done); });
    ASSERT_TRUE(profile && profile->error());
    EXPECT_EQ(profile->error()->code, LocalLoginService::kNotLoggedIn);
}

TEST(LocalPlatform, TheAccountOutlivesTheServiceAndLogOutOnlyDropsTheToken) {
    Folder f;
    Prompt prompt;
    AccessToken first;
    PlayerId player;
    {
        // The inner scope ends the first service, so the second has to get the token and player
        // from the file.
        auto svc = LocalPlatform::create(f.account(), prompt.fn());
        first = login(*svc.login)->value();
        player = *svc.login->currentPlayer();
    }
    // A new start on the same file: the stored token, without the prompt.
    auto again = LocalPlatform::create(f.account(), prompt.fn());
    auto token = stored(*again.login);
    ASSERT_TRUE(token && token->ok() && token->value());
    EXPECT_EQ(*token->value(), first);
    EXPECT_EQ(again.login->currentPlayer(), player);
    // Still the one ask of the first service, since both share this Prompt and its count.
    EXPECT_EQ(prompt.asked, 1);

    again.login->logout();
    EXPECT_FALSE(again.login->currentPlayer());
    EXPECT_FALSE(stored(*again.login)->value());
    auto account = AccountFile(f.account()).read();
    ASSERT_TRUE(account);
    EXPECT_FALSE(account->token);
    // The logout changed the file's content, so its mode is checked again.
    EXPECT_EQ(modeOf(f.account()), 0600);

    // Logging in again keeps the account and suggests its name; the token is a fresh one.
    auto fresh = login(*again.login);
    ASSERT_TRUE(fresh && fresh->ok());
    EXPECT_EQ(prompt.suggested, "远行者");
    EXPECT_NE(fresh->value(), first);
    // The same player under a new token: identity follows the kept account, not the token.
    EXPECT_EQ(again.login->currentPlayer(), player);
}

TEST(LocalPlatform, AnUnreadableFileReadsAsNoTokenAndIsReplacedAtTheNextLogin) {
    const std::string hex32(32, 'a'), hex64(64, 'b');
    // The members without braces and token, so rows can add their own ending. "cut short", for
    // example, stops after 10 of the 64 token digits, with neither closing quote nor brace.
    const std::string good =
        R"("format":1,"openId":")" + hex32 + R"(","unionId":")" + hex32 + R"(","nickname":"x")";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"not json", "\x01\x02 garbage"},
        {"cut short", "{" + good + R"(,"token":")" + hex64.substr(0, 10)},
        {"not an object", "[1,2,3]"},
        {"another format", R"({"format":2,"openId":")" + hex32 + R"(","unionId":")" + hex32 +
                               R"(","nickname":"x","token":")" + hex64 + "\"}"},
        {"short token", "{" + good + R"(,"token":"abc"})"},
        {"token not text", "{" + good + R"(,"token":12})"},
        {"identifier not hexadecimal", R"({"format":1,"openId":")" + std::string(32, 'z') +
                                           R"(","unionId":")" + hex32 + R"(","nickname":"x","token":")" +
                                           hex64 + "\"}"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message; the checks sit on the same lines for all rows.
        SCOPED_TRACE(c.name);
        Folder f;
        fs::create_directories(f.account().parent_path());
        // The stream is a temporary, closed at the end of this statement, so the text is in the
        // file before the service looks.
        std::ofstream(f.account()) << c.text;
        Prompt prompt;
        auto svc = LocalPlatform::create(f.account(), prompt.fn());
        auto token = stored(*svc.login);
        ASSERT_TRUE(token && token->ok());
        EXPECT_FALSE(token->value());
        ASSERT_TRUE(login(*svc.login)->ok());
        auto account = AccountFile(f.account()).read();
        ASSERT_TRUE(account);
        EXPECT_TRUE(account->token);
        // The stream above created the file with whatever the umask allowed, so 0600 here is the
        // work of the login.
        EXPECT_EQ(modeOf(f.account()), 0600);
    }
    // The well-formed file reads (the table's rows differ from it in one thing each).
    Folder f;
    fs::create_directories(f.account().parent_path());
    std::ofstream(f.account()) << "{" + good + R"(,"token":")" + hex64 + "\"}";
    // Guards the table: if good were itself malformed, the rows would be refused for the wrong
    // reason and still pass.
    EXPECT_TRUE(AccountFile(f.account()).read()->token);
}

TEST(LocalPlatform, AnAccountThatCannotBeSavedFailsTheLogin) {
    Folder f;
    // A regular file sits at the folder's path, so the folder cannot be created. Unlike removed
    // permissions, this stops root as well.
    std::ofstream(f.account().parent_path()) << "a file where the account's folder should be";
    Prompt prompt;
    auto svc = LocalPlatform::create(f.account(), prompt.fn());
    auto r = login(*svc.login);
    ASSERT_TRUE(r && r->error());
    EXPECT_EQ(r->error()->code, LocalLoginService::kStoreFailed);
    // The unsaved account does not linger in memory either: no player and no token.
    EXPECT_FALSE(svc.login->currentPlayer());
    EXPECT_FALSE(stored(*svc.login)->value());
}

TEST(LocalPlatform, AntiAddictionAdmitsEveryTrackedPlayerOnAThreadOfItsOwn) {
    // No login happens here, so the path need not exist and the empty prompt is not called.
    auto svc = LocalPlatform::create("/nonexistent/account.json", {});
    // Leaving and logging out before tracking are harmless.
    svc.antiAddiction->leaveGame();
    svc.antiAddiction->logout();

    std::atomic<int> results{0};
    std::atomic<bool> otherThread{true}, extras{false};
    std::promise<void> both;
    const auto caller = std::this_thread::get_id();
    svc.antiAddiction->init({"quorvanelocal00001"},
                            [&](const AntiAddictionResult& r) {
                                otherThread = otherThread && std::this_thread::get_id() != caller;
                                extras = extras || r.extras.has_value();
                                // The count rises after the flags are written, so the promise is
                                // set once both results have been looked at. Just one call sees 2,
                                // which matters because a second set_value would throw.
                                if (r.code == kAdmitted && ++results == 2) both.set_value();
                            },
                            {});
    svc.antiAddiction->startTracking(true, PlayerId{});
    svc.antiAddiction->startTracking(true, PlayerId{});
    both.get_future().wait();
    EXPECT_EQ(results, 2);
    EXPECT_TRUE(otherThread);
    EXPECT_FALSE(extras);
    // inGame and tracking are asked of the concrete class. The cast is unchecked and relies on
    // create returning a LocalAntiAddiction.
    auto& local = static_cast<LocalAntiAddiction&>(*svc.antiAddiction);
    svc.antiAddiction->enterGame();
    EXPECT_TRUE(local.inGame());
    svc.antiAddiction->leaveGame();
    EXPECT_FALSE(local.inGame());
    svc.antiAddiction->logout();
    EXPECT_FALSE(local.tracking());
}

}  // namespace
