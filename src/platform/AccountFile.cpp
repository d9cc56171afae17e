#include "platform/AccountFile.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace platform {
namespace {

constexpr int kFormat = 1;
constexpr size_t kMaxFileBytes = 64 * 1024;
constexpr size_t kMaxNicknameBytes = 256;

bool isHex(const std::string& s, size_t digits) {
    if (s.size() != digits) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string errnoText(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// Closes a descriptor on every path.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    int release() {
        int f = fd;
        fd = -1;
        return f;
    }
};

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// The account's folder, made with mode 0700 when it is missing.
bool ensureFolder(const std::filesystem::path& dir, std::string* error) {
    if (dir.empty()) return true;
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) return true;
    std::filesystem::create_directories(dir.parent_path(), ec);
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        *error = errnoText("cannot create the account folder");
        return false;
    }
    return true;
}

}  // namespace

std::string randomHex(size_t bytes) {
    std::vector<unsigned char> buf(bytes);
    size_t got = 0;
    while (got < bytes) {
        ssize_t n = ::getrandom(buf.data() + got, bytes - got, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "no random source");
        }
        got += static_cast<size_t>(n);
    }
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(bytes * 2);
    for (unsigned char c : buf) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

std::optional<Account> AccountFile::read() const {
    std::ifstream in(path_, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text(kMaxFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxFileBytes) return std::nullopt;
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    auto str = [&](const char* key) -> const std::string* {
        auto it = j.find(key);
        return it != j.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
    };
    auto format = j.find("format");
    if (format == j.end() || !format->is_number_integer() || format->get<int>() != kFormat)
        return std::nullopt;
    const std::string *open = str("openId"), *uni = str("unionId"), *nick = str("nickname");
    if (!open || !uni || !nick || !isHex(*open, 32) || !isHex(*uni, 32) || nick->size() > kMaxNicknameBytes)
        return std::nullopt;
    Account a{*open, *uni, *nick, std::nullopt};
    if (auto t = j.find("token"); t != j.end() && !t->is_null()) {
        const std::string* token = str("token");
        if (!token || !isHex(*token, 64)) return std::nullopt;
        a.token = *token;
    }
    return a;
}

bool AccountFile::write(const Account& a, std::string* error) const {
    std::string ignored;
    if (!error) error = &ignored;
    nlohmann::json j = {
        {"format", kFormat}, {"openId", a.openId}, {"unionId", a.unionId}, {"nickname", a.nickname}};
    j["token"] = a.token ? nlohmann::json(*a.token) : nlohmann::json(nullptr);
    std::string text;
    try {
        text = j.dump(1) + "\n";
    } catch (const std::exception&) {
        *error = "the nickname is not valid UTF-8";
        return false;
    }
    const std::filesystem::path dir = path_.parent_path();
    if (!ensureFolder(dir, error)) return false;

    const std::filesystem::path tmp = path_.string() + ".tmp-" + randomHex(8);
    Fd file;
    file.fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file.fd < 0) {
        *error = errnoText("cannot create the account file");
        return false;
    }
    // The creation mask may only take bits away; the file is exactly 0600 before it holds anything.
    bool ok = ::fchmod(file.fd, 0600) == 0 && writeAll(file.fd, text) && ::fsync(file.fd) == 0;
    if (ok) ok = ::close(file.release()) == 0;
    if (!ok || ::rename(tmp.c_str(), path_.c_str()) != 0) {
        *error = errnoText("cannot write the account file");
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    Fd folder;
    folder.fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder.fd >= 0) ::fsync(folder.fd);
    return true;
}

bool AccountFile::remove() const {
    std::error_code ec;
    std::filesystem::remove(path_, ec);
    return !ec;
}

}  // namespace platform
