#include "data/FileMgr.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

#include "core/Decimal.h"
#include "core/Log.h"
#include "data/GameDatabase.h"
#include "engine/EngineLog.h"
#include "engine/LocalTime.h"
#include "engine/Random.h"

namespace fs = std::filesystem;
using sqlite::Connection;
using sqlite::Error;
using sqlite::OpenMode;

namespace {

struct State {
    std::mutex m;
    std::optional<std::string> packageDir;
    std::optional<std::string> dataDir;
    std::shared_ptr<Connection> gameData;
    int lockFd = -1;
    FileMgr::InstallSeams seams;
};

State& state() {
    static auto* s = new State;
    return *s;
}

void setGameData(std::shared_ptr<Connection> c) {
    std::lock_guard<std::mutex> lk(state().m);
    state().gameData = std::move(c);
}

std::shared_ptr<Connection> gameData() {
    std::lock_guard<std::mutex> lk(state().m);
    if (!state().gameData) throw Error("GameData.db is not open");
    return state().gameData;
}

std::string inData(const std::string& name) {
    return FileMgr::dataFolder() + "/" + name;
}

void ensureFolders() {
    std::error_code ec;
    fs::create_directories(fs::path(FileMgr::dataFolder()) / "minor", ec);
    if (ec) throw Error("cannot create the data folder " + FileMgr::dataFolder() + ": " + ec.message());
}

// Opens the data folder's lock file and tries to take it; -1 when another holder has it.
int tryLock() {
    std::string path = inData(FileMgr::kLockFile);
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) throw Error("cannot open the lock file " + path);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Takes the data folder for this client for the rest of the run.
void acquireRunLock() {
    {
        std::lock_guard<std::mutex> lk(state().m);
        if (state().lockFd >= 0) return;
    }
    ensureFolders();
    int fd = tryLock();
    if (fd < 0) throw Error(FileMgr::kAlreadyRunning);
    std::lock_guard<std::mutex> lk(state().m);
    state().lockFd = fd;
}

std::optional<std::string> readKey(Connection& c, const std::string& key) {
    auto s = c.prepare("SELECT value FROM BasicInformation WHERE type = ? ORDER BY rowid LIMIT 1");
    s.bind(1, key);
    if (!s.step()) return std::nullopt;
    return s.getText(0);
}

std::string requireKey(Connection& c, const std::string& key) {
    auto v = readKey(c, key);
    if (!v) throw Error("GameData.db has no \"" + key + "\" row");
    return *v;
}

// The data version of a freshly installed bootstrap file. One shorter than two characters has no
// compatibility mark: every later start would take it for a big update and reset the player's
// progress, so it stops start-up, at the first start as at any other.
std::string packagedVersion(Connection& c) {
    std::string v = requireKey(c, "version");
    if (v.size() < 2) throw Error("the packaged data version \"" + v + "\" is too short");
    return v;
}

void writeKey(Connection& c, const std::string& key, const std::string& value) {
    c.prepare("INSERT OR REPLACE INTO BasicInformation (type, value) VALUES (?, ?)").with(key, value).run();
}

// The three content files: no player data in them, so the package's copy can always stand in.
constexpr const char* kContent[] = {FileMgr::kMinorData, FileMgr::kEnvData, FileMgr::kLevelData};

void replaceContent() {
    for (const char* f : kContent) FileMgr::copy(f, true);
}

// A content file that a kill or a full disk left missing, empty or damaged is installed again.
void repairContent() {
    for (const char* f : kContent) {
        if (auto why = FileMgr::damage(inData(f))) {
            Log::Assertion(std::string(f) + " cannot be used (" + *why +
                           "): installed again from the package");
            FileMgr::copy(f, true);
        }
    }
}

// The player's file: a missing or empty one holds nothing to lose and is installed fresh; a damaged
// one stops start-up and is left exactly as it is.
void checkPlayerData() {
    if (auto why = FileMgr::damage(inData(FileMgr::kPlayerData))) {
        if (*why != "missing" && *why != "empty")
            throw Error("the player's progress " + inData(FileMgr::kPlayerData) + " is damaged (" + *why +
                        "); it was left untouched");
        Log::Assertion(std::string(FileMgr::kPlayerData) + " is " + *why +
                       ": a fresh one is installed from the package");
        FileMgr::copy(FileMgr::kPlayerData, true);
    }
}

// Opens the installed bootstrap file; a damaged one stops start-up and is left as it is.
std::shared_ptr<Connection> openGameData() {
    std::string path = inData(FileMgr::kGameData);
    if (auto why = FileMgr::damage(path))
        throw Error("the bootstrap file " + path + " is damaged (" + *why + "); it was left untouched");
    return std::make_shared<Connection>(path, OpenMode::ReadWrite);
}

long systemWrite(int fd, const char* bytes, size_t n) {
    return static_cast<long>(::write(fd, bytes, n));
}

std::optional<int> parseClientID(const std::optional<std::string>& v) {
    if (!v) return std::nullopt;
    return parseDecimal(*v, 0);
}

// Sets the "reset" or "update" request for the next start.
void request(const char* key, const char* done) {
    if (FileMgr::IsFileInUse(FileMgr::kGameData)) {
        engine::EngineLog::error("请在游戏未启动时运行该脚本！");
        return;
    }
    // Without a bootstrap file the next start is a first start, which installs every file anyway.
    // A file made here would hold the one request row and nothing else, and every later start
    // would stop on its missing rows.
    std::error_code ec;
    if (fs::exists(inData(FileMgr::kGameData), ec)) {
        Connection c(inData(FileMgr::kGameData), OpenMode::ReadWrite);
        writeKey(c, key, "1");
    }
    engine::EngineLog::info(done);
}

}  // namespace

void FileMgr::setPackageFolder(std::string dir) {
    std::lock_guard<std::mutex> lk(state().m);
    state().packageDir = std::move(dir);
}

std::string FileMgr::packageFolder() {
    std::lock_guard<std::mutex> lk(state().m);
    if (state().packageDir) return *state().packageDir;
    return std::string(QUORVANE_PACKAGE_DIR) + "/data";
}

void FileMgr::setDataFolder(std::string dir) {
    std::lock_guard<std::mutex> lk(state().m);
    state().dataDir = std::move(dir);
}

std::string FileMgr::dataFolder() {
    {
        std::lock_guard<std::mutex> lk(state().m);
        if (state().dataDir) return *state().dataDir;
    }
    return defaultDataFolder();
}

std::string FileMgr::defaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/quorvane";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/quorvane";
}

std::shared_ptr<Connection> FileMgr::m_gameDataConnection() {
    std::lock_guard<std::mutex> lk(state().m);
    return state().gameData;
}

void FileMgr::copy(const std::string& fileName, bool force) {
    ensureFolders();
    fs::path target = inData(fileName);
    std::error_code ec;
    if (fs::exists(target, ec) && !force) return;

    fs::path source = fs::path(packageFolder()) / fileName;
    std::ifstream in(source, std::ios::binary);
    if (!in) throw Error("cannot read the packaged file " + source.string());
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw Error("cannot read the packaged file " + source.string());

    // Written beside the target and renamed over it, so the target is always whole.
    fs::path tmp = target;
    tmp += ".tmp";
    InstallSeams seams;
    {
        std::lock_guard<std::mutex> lk(state().m);
        seams = state().seams;
    }
    auto write = seams.write ? seams.write : decltype(seams.write)(systemWrite);
    auto failed = [&](const std::string& what, int err) {
        fs::remove(tmp, ec);
        return Error(what + " " + tmp.string() + ": " + std::strerror(err));
    };
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw failed("cannot create", errno);
    size_t done = 0;
    while (done < bytes.size()) {
        long n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            int err = n < 0 ? errno : ENOSPC;
            ::close(fd);
            throw failed("cannot write", err);
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        throw failed("cannot write", err);
    }
    if (::close(fd) != 0) throw failed("cannot write", errno);
    // A journal left beside the old file would be played into the new one when it is opened.
    for (const char* side : {"-journal", "-wal", "-shm"}) {
        fs::path p = target;
        p += side;
        fs::remove(p, ec);
        if (ec) throw Error("cannot remove " + p.string() + ": " + ec.message());
    }
    fs::rename(tmp, target, ec);
    if (ec) {
        std::string why = ec.message();
        fs::remove(tmp, ec);
        throw Error("cannot replace " + target.string() + ": " + why);
    }
    if (seams.installed) seams.installed(fileName);
}

void FileMgr::setInstallSeams(InstallSeams seams) {
    std::lock_guard<std::mutex> lk(state().m);
    state().seams = std::move(seams);
}

std::optional<std::string> FileMgr::damage(const std::string& path) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    if (ec) return fs::exists(path, ec) ? "unreadable" : "missing";
    if (size == 0) return "empty";
    try {
        // Read-write, so that a hot journal left by a kill is rolled back as SQLite means it to be;
        // the check itself writes nothing.
        Connection c(path, OpenMode::ReadWrite);
        auto s = c.prepare("PRAGMA quick_check");
        if (!s.step()) return "the quick check gave no answer";
        std::string verdict = s.getText(0);
        if (verdict != "ok") return verdict;
    } catch (const Error& e) {
        return e.what();
    }
    return std::nullopt;
}

bool FileMgr::IsFileInUse(const std::string&) {
    std::error_code ec;
    if (!fs::exists(inData(kLockFile), ec)) return false;
    int fd = tryLock();
    if (fd < 0) return true;
    ::flock(fd, LOCK_UN);
    ::close(fd);
    return false;
}

// "GameData.db" is the mark of a finished install: every install writes it last, so a start that
// finds it knows the other four were put in place before it (or repairs them, below).
void FileMgr::InitDatabase() {
    acquireRunLock();
    std::error_code ec;
    if (!fs::exists(inData(kGameData), ec)) {
        ensureFolders();
        Log::Message("GameData not exist: Reset");
        ResetDatabase();
        return;
    }

    auto c = openGameData();
    if (requireKey(*c, "reset") == "1") {
        c.reset();
        ResetDatabase();
        return;
    }
    bool updateRequested = requireKey(*c, "update") == "1";
    std::string oldVersion = requireKey(*c, "version");
    if (auto id = parseClientID(readKey(*c, "clientID"))) GameDatabase::clientID = *id;
    c.reset();

    std::string newVersion;
    {
        Connection packaged(packageFolder() + "/" + kGameData, OpenMode::ReadOnly);
        newVersion = packagedVersion(packaged);
    }
    engine::EngineLog::info("old version: " + oldVersion + ", new version: " + newVersion);
    if (oldVersion.size() < 2 || oldVersion[1] != newVersion[1]) {
        Log::Message("Big update: Reset");
        ResetDatabase();
        return;
    }
    if (oldVersion != newVersion) Log::Message("Small update: update game data");
    if (updateRequested || oldVersion != newVersion) replaceContent();
    repairContent();
    checkPlayerData();

    // Last: until here a stop leaves the old bootstrap file, and the next start does all this again.
    copy(kGameData, true);
    c = std::make_shared<Connection>(inData(kGameData), OpenMode::ReadWrite);
    GameDatabase::version = packagedVersion(*c);
    setGameData(c);
    GameDatabase::LoadDatabase(dataFolder());
}

void FileMgr::ResetDatabase() {
    GameDatabase::CloseDatabase();
    setGameData(nullptr);
    for (const char* f : {kPlayerData, kEnvData, kMinorData, kLevelData, kGameData}) copy(f, true);
    auto c = std::make_shared<Connection>(inData(kGameData), OpenMode::ReadWrite);
    std::string version = packagedVersion(*c);
    setGameData(c);
    GameDatabase::LoadDatabase(dataFolder());
    GameDatabase::version = version;
}

void FileMgr::loadClientID() {
    if (GameDatabase::clientID == 0) {
        const engine::LocalTime now = engine::localNow();
        engine::Random r(static_cast<uint64_t>(now.second * 1000 + now.millisecond));
        GameDatabase::clientID = r.Next(100000, 999999);
    }
    auto c = gameData();
    std::lock_guard<std::recursive_mutex> lk(c->mutex());
    writeKey(*c, "clientID", std::to_string(GameDatabase::clientID.load()));
}

void FileMgr::resetGame() {
    request("reset", "重置成功。");
}

void FileMgr::updateGame() {
    request("update", "更新成功。");
}

void FileMgr::Shutdown() {
    GameDatabase::CloseDatabase();
    std::lock_guard<std::mutex> lk(state().m);
    state().gameData.reset();
    if (state().lockFd >= 0) {
        ::flock(state().lockFd, LOCK_UN);
        ::close(state().lockFd);
        state().lockFd = -1;
    }
    GameDatabase::clientID = 0;
    GameDatabase::version.clear();
}
