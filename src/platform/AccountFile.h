#pragma once
// The offline account of the local platform, kept in a file of its own (outside the game's
// databases). The file is created with mode 0600 in a folder of mode 0700 and always written whole:
// a temporary file beside it, flushed to disk, then renamed over the old one, so a crash leaves
// either the old account or the new one. A file that is missing, unreadable or malformed reads as
// no account.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

struct Account {
    std::string openId;                // 32 hexadecimal digits
    std::string unionId;               // 32 hexadecimal digits
    std::string nickname;              // what the player typed
    std::optional<std::string> token;  // 64 hexadecimal digits while logged in
};

class AccountFile {
  public:
    explicit AccountFile(std::filesystem::path path) : path_(std::move(path)) {}
    const std::filesystem::path& path() const { return path_; }

    std::optional<Account> read() const;
    // False on failure, with the reason (never the account's content) in *error.
    bool write(const Account& account, std::string* error) const;
    // Removes the file; false when it exists and cannot be removed.
    bool remove() const;

  private:
    std::filesystem::path path_;
};

// `bytes` bytes from the operating system's random source, as lowercase hexadecimal digits.
std::string randomHex(size_t bytes);

}  // namespace platform
