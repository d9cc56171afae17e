#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "core/Log.h"
#include "data/FileMgr.h"
#include "data/GameDatabase.h"
#include "data/TempDataFolder.h"
#include "engine/EngineLog.h"

namespace fs = std::filesystem;

namespace {

std::optional<std::string> keyOf(const fs::path& db, const std::string& key) {
    sqlite::Connection c(db.string(), sqlite::OpenMode::ReadOnly);
    auto s = c.prepare("SELECT value FROM BasicInformation WHERE type = ?");
    s.bind(1, key);
    if (!s.step()) return std::nullopt;
    return s.getText(0);
}

void setKey(const fs::path& db, const std::string& key, const std::string& value) {
    sqlite::Connection c(db.string(), sqlite::OpenMode::ReadWrite);
    c.prepare("INSERT OR REPLACE INTO BasicInformation (type, value) VALUES (?, ?)").with(key, value).run();
}

int countRows(const fs::path& db, const std::string& sql) {
    sqlite::Connection c(db.string(), sqlite::OpenMode::ReadOnly);
    auto s = c.prepare(sql);
    return s.step() ? s.getInt(0) : -1;
}

// Every line of the game's log and the engine's log while it lives.
class LogCapture {
  public:
    LogCapture() {
        LogSink::instance().drain();
        token_ =
            engine::EngineLog::subscribe([this](const engine::LogEntry& e) { engine_.push_back(e.text); });
    }
    ~LogCapture() { engine::EngineLog::unsubscribe(token_); }
    bool has(const std::string& text) {
        for (auto& l : LogSink::instance().drain()) game_.push_back(l.text);
        for (auto& l : game_)
            if (l.find(text) != std::string::npos) return true;
        for (auto& l : engine_)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

  private:
    int token_;
    std::vector<std::string> game_, engine_;
};

// A temporary package (a copy of the shipped one that a case may change) and a data folder.
class BootstrapTest : public ::testing::Test {
  public:
    void SetUp() override {
        FileMgr::Shutdown();
        root = fs::temp_directory_path() / ("quorvane-boot-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        package = root / "package";
        data = root / "data";
        fs::create_directories(package);
        fs::copy(TempDataFolder::shippedFolder(), package, fs::copy_options::recursive);
        FileMgr::setPackageFolder(package.string());
        FileMgr::setDataFolder(data.string());
    }
    void TearDown() override {
        FileMgr::Shutdown();
        fs::remove_all(root);
    }

    // Installs the package, then leaves marks: progress changed, a content row added, a known
    // installation number, an extra bootstrap row.
    void installAndMark() {
        FileMgr::InitDatabase();
        GameDatabase::SetEco("coin", 12345);
        GameDatabase::m_minorDataConnection()->exec(
            "INSERT INTO GroupData (ID, Display) VALUES (999, 'mark')");
        FileMgr::Shutdown();
        setKey(data / "GameData.db", "clientID", "555555");
        setKey(data / "GameData.db", "mark", "1");
    }

    // A fresh package and data folder; with `before`, a marked install that `before` then changes.
    void freshFolder(const std::function<void(BootstrapTest&)>& before) {
        FileMgr::Shutdown();
        fs::remove_all(data);
        fs::remove_all(package);
        fs::copy(TempDataFolder::shippedFolder(), package, fs::copy_options::recursive);
        if (!before) return;
        installAndMark();
        before(*this);
    }

    bool progressKept() { return GameDatabase::LoadEco("coin") == 12345; }
    bool contentKept() {
        return countRows(data / "minor/classic.db", "SELECT COUNT(*) FROM GroupData WHERE ID = 999") == 1;
    }

    fs::path root, package, data;
};

}  // namespace

TEST_F(BootstrapTest, FiveOutcomes) {
    const int packagedCoins = [&] {
        TempDataFolder t;
        return GameDatabase::LoadEco("coin");
    }();
    FileMgr::setPackageFolder(package.string());
    FileMgr::setDataFolder(data.string());

    struct Case {
        const char* name;
        std::function<void(BootstrapTest&)> before;  // after the marked install, before the start
        bool progressKept, contentKept, idKept;
        const char* logLine;
    };
    const Case cases[] = {
        {"first start", nullptr, false, false, false, "GameData not exist: Reset"},
        {"reset requested", [](BootstrapTest&) { FileMgr::resetGame(); }, false, false, false, "重置成功。"},
        {"same version", [](BootstrapTest&) {}, true, true, true, "old version: v1.0.0, new version: v1.0.0"},
        {"same version, update requested", [](BootstrapTest&) { FileMgr::updateGame(); }, true, false, true,
         "更新成功。"},
        {"small update", [](BootstrapTest& t) { setKey(t.package / "GameData.db", "version", "v1.1.0"); },
         true, false, true, "Small update: update game data"},
        {"big update", [](BootstrapTest& t) { setKey(t.package / "GameData.db", "version", "v2.0.0"); },
         false, false, true, "Big update: Reset"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FileMgr::Shutdown();
        fs::remove_all(data);
        fs::remove_all(package);
        fs::copy(TempDataFolder::shippedFolder(), package, fs::copy_options::recursive);
        if (c.before) installAndMark();
        LogCapture log;
        if (c.before) c.before(*this);
        FileMgr::InitDatabase();

        for (const char* f :
             {"GameData.db", "playerdata.db", "EnvData.db", "minor/classic.db", "LevelData.db"})
            EXPECT_TRUE(fs::exists(data / f)) << f;
        EXPECT_EQ(GameDatabase::LoadEco("coin"), c.progressKept ? 12345 : packagedCoins);
        EXPECT_EQ(contentKept(), c.contentKept);
        int id = GameDatabase::clientID;
        if (c.idKept) {
            EXPECT_EQ(id, 555555);
        } else {
            EXPECT_GE(id, 100000);
            EXPECT_LE(id, 999998);
            EXPECT_NE(id, 555555);
        }
        EXPECT_EQ(keyOf(data / "GameData.db", "clientID"), std::to_string(id));
        // The bootstrap file is always the packaged one again.
        EXPECT_FALSE(keyOf(data / "GameData.db", "mark"));
        EXPECT_EQ(keyOf(data / "GameData.db", "reset"), "0");
        EXPECT_EQ(keyOf(data / "GameData.db", "update"), "0");
        EXPECT_EQ(GameDatabase::version, keyOf(package / "GameData.db", "version"));
        EXPECT_TRUE(log.has(c.logLine)) << c.logLine;
        if (std::string(c.name) == "same version") {
            EXPECT_FALSE(log.has("Small update"));
            EXPECT_FALSE(log.has("Big update"));
        }
    }
}

TEST_F(BootstrapTest, SecondClientOnTheSameFolderStops) {
    FileMgr::InitDatabase();
    // Another client: a second open of the lock file cannot take it while the first one runs.
    EXPECT_TRUE(FileMgr::IsFileInUse("GameData.db"));
    int fd = ::open((data / FileMgr::kLockFile).c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0);
    ::close(fd);

    // Maintenance refuses to run while the game does.
    {
        LogCapture log;
        FileMgr::resetGame();
        EXPECT_TRUE(log.has("请在游戏未启动时运行该脚本！"));
        EXPECT_EQ(keyOf(data / "GameData.db", "reset"), "0");
    }
    FileMgr::Shutdown();
    EXPECT_FALSE(FileMgr::IsFileInUse("GameData.db"));

    // A second client while another holds the folder.
    fd = ::open((data / FileMgr::kLockFile).c_str(), O_RDWR);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    try {
        FileMgr::InitDatabase();
        ADD_FAILURE() << "the second client started";
    } catch (const sqlite::Error& e) {
        EXPECT_STREQ(e.what(), "已经有另一个客户端正在运行了！");
    }
    EXPECT_FALSE(GameDatabase::isOpen());
    ::close(fd);
    FileMgr::InitDatabase();
    EXPECT_TRUE(GameDatabase::isOpen());
}

TEST_F(BootstrapTest, StaleJournalBesideAReplacedFileIsRemoved) {
    // A hot journal of another database, left beside the player file.
    fs::create_directories(data);
    fs::path other = root / "other.db";
    {
        sqlite::Connection c(other.string(), sqlite::OpenMode::ReadWriteCreate);
        // The rows go in with one commit: a commit per row costs several disk syncs each.
        c.exec("PRAGMA journal_mode=DELETE; CREATE TABLE t (x TEXT);");
        c.exec(
            "BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
            "INSERT INTO t SELECT hex(randomblob(200)) FROM n; COMMIT;");
        // A small cache spills the change to the file mid-transaction, so the journal is a real hot
        // journal with its page records counted.
        c.exec("PRAGMA cache_size = 1; BEGIN; UPDATE t SET x = 'changed';");
        fs::copy_file(fs::path(other.string() + "-journal"), data / "playerdata.db-journal");
        c.exec("ROLLBACK");
    }
    std::ofstream(data / "EnvData.db-wal") << "stale";
    std::ofstream(data / "EnvData.db-shm") << "stale";

    FileMgr::InitDatabase();
    EXPECT_FALSE(fs::exists(data / "playerdata.db-journal"));
    EXPECT_FALSE(fs::exists(data / "EnvData.db-wal"));
    EXPECT_FALSE(fs::exists(data / "EnvData.db-shm"));
    EXPECT_NO_THROW(GameDatabase::LoadEco("coin"));
    auto s = GameDatabase::m_playerDataConnection()->prepare("PRAGMA integrity_check");
    ASSERT_TRUE(s.step());
    EXPECT_EQ(s.getText(0), "ok");
    EXPECT_EQ(GameDatabase::LoadAllSmallEnv().size(), 37u);
}

TEST_F(BootstrapTest, BrokenInstallsFailClearly) {
    FileMgr::InitDatabase();
    FileMgr::Shutdown();
    {
        sqlite::Connection c((data / "GameData.db").string(), sqlite::OpenMode::ReadWrite);
        c.exec("DELETE FROM BasicInformation WHERE type = 'version'");
    }
    EXPECT_THROW(FileMgr::InitDatabase(), sqlite::Error);
    FileMgr::Shutdown();

    fs::remove(package / "LevelData.db");
    fs::remove_all(data);
    EXPECT_THROW(FileMgr::InitDatabase(), sqlite::Error);
    // Nothing half-written is left behind.
    for (auto& e : fs::recursive_directory_iterator(data))
        EXPECT_NE(e.path().extension(), ".tmp") << e.path();
}

TEST_F(BootstrapTest, ARequestBeforeTheFirstStartLeavesAFirstStart) {
    for (auto request : {&FileMgr::updateGame, &FileMgr::resetGame}) {
        FileMgr::Shutdown();
        fs::remove_all(data);
        LogCapture log;
        request();
        EXPECT_TRUE(log.has("成功。"));
        ASSERT_NO_THROW(FileMgr::InitDatabase());
        EXPECT_TRUE(log.has("GameData not exist: Reset"));
        EXPECT_EQ(keyOf(data / "GameData.db", "update"), "0");
        EXPECT_EQ(keyOf(data / "GameData.db", "reset"), "0");
    }
}

TEST_F(BootstrapTest, APackagedVersionWithoutItsMarkStopsEveryStart) {
    for (bool installed : {false, true}) {
        SCOPED_TRACE(installed ? "a later start" : "the first start");
        FileMgr::Shutdown();
        fs::remove_all(data);
        fs::remove_all(package);
        fs::copy(TempDataFolder::shippedFolder(), package, fs::copy_options::recursive);
        if (installed) installAndMark();
        setKey(package / "GameData.db", "version", "v");
        EXPECT_THROW(FileMgr::InitDatabase(), sqlite::Error);
        EXPECT_FALSE(GameDatabase::isOpen());
        if (installed) {
            FileMgr::Shutdown();
            EXPECT_EQ(countRows(data / "playerdata.db", "SELECT count FROM Economy WHERE type = 'coin'"),
                      12345);
        }
    }
}

namespace {

const char* const kFiles[] = {"GameData.db", "playerdata.db", "EnvData.db", "minor/classic.db",
                              "LevelData.db"};

std::vector<char> bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The row count of every table of a database file, by table name.
std::map<std::string, int> tableRows(const fs::path& db) {
    sqlite::Connection c(db.string(), sqlite::OpenMode::ReadOnly);
    std::vector<std::string> tables;
    auto s = c.prepare("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    while (s.step()) tables.push_back(s.getText(0));
    std::map<std::string, int> rows;
    for (auto& t : tables) {
        auto n = c.prepare("SELECT COUNT(*) FROM \"" + t + "\"");
        n.step();
        rows[t] = n.getInt(0);
    }
    return rows;
}

// Every file of the data folder passes the quick check and the content files hold every table and
// row of the package (the mark of installAndMark aside).
void expectWhole(const fs::path& data, const fs::path& package) {
    for (const char* f : kFiles) EXPECT_EQ(FileMgr::damage((data / f).string()), std::nullopt) << f;
    for (const char* f : {"EnvData.db", "LevelData.db"})
        EXPECT_EQ(tableRows(data / f), tableRows(package / f)) << f;
    auto cards = tableRows(data / "minor/classic.db"), packaged = tableRows(package / "minor/classic.db");
    cards["GroupData"] = packaged["GroupData"] = 0;
    EXPECT_EQ(cards, packaged);
    EXPECT_FALSE(tableRows(data / "playerdata.db").empty());
    EXPECT_TRUE(GameDatabase::isOpen());
    EXPECT_EQ(GameDatabase::LoadAllSmallEnv().size(), 37u);
}

const auto kSameVersion = [](BootstrapTest&) {};
const auto kSmallUpdate = [](BootstrapTest& t) { setKey(t.package / "GameData.db", "version", "v1.1.0"); };
const auto kBigUpdate = [](BootstrapTest& t) { setKey(t.package / "GameData.db", "version", "v2.0.0"); };

struct Stop : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace

// Each way into an install, stopped after each file it puts in place in turn (as a kill would stop
// it), and started again: the next start finishes the job.
TEST_F(BootstrapTest, AnInstallStoppedAfterAnyFileFinishesAtTheNextStart) {
    struct Case {
        const char* name;
        std::function<void(BootstrapTest&)> before;  // after a marked install (none: first start)
        bool progressKept, contentReplaced;
    };
    const Case cases[] = {
        {"first start", nullptr, false, true},
        {"same version", kSameVersion, true, false},
        {"reset requested", [](BootstrapTest&) { FileMgr::resetGame(); }, false, true},
        {"update requested", [](BootstrapTest&) { FileMgr::updateGame(); }, true, true},
        {"small update", kSmallUpdate, true, true},
        {"big update", kBigUpdate, false, true},
    };
    for (const auto& c : cases) {
        for (size_t stopAfter = 0;; ++stopAfter) {
            SCOPED_TRACE(std::string(c.name) + ", stopped after file " + std::to_string(stopAfter + 1));
            freshFolder(c.before);

            std::vector<std::string> installed;
            FileMgr::setInstallSeams({[&](const std::string& f) {
                                          installed.push_back(f);
                                          if (installed.size() == stopAfter + 1) throw Stop(f);
                                      },
                                      nullptr});
            bool stopped = false;
            try {
                FileMgr::InitDatabase();
            } catch (const Stop&) {
                stopped = true;
            }
            FileMgr::setInstallSeams({});
            if (!stopped) {
                // Every stop point has been tried. The bootstrap file, the mark of a finished
                // install, is the last file written.
                EXPECT_EQ(installed.back(), "GameData.db");
                break;
            }
            FileMgr::Shutdown();

            FileMgr::InitDatabase();
            expectWhole(data, package);
            EXPECT_EQ(progressKept(), c.progressKept);
            EXPECT_EQ(contentKept(), !c.contentReplaced);
            EXPECT_EQ(GameDatabase::version, keyOf(package / "GameData.db", "version"));
        }
    }
}

// Folders that a kill or a full disk left behind (an earlier build opened the four files in create
// mode after installing the bootstrap file first): the content files and an empty or missing
// player file are installed again, each with a warning.
TEST_F(BootstrapTest, AHalfInstalledFolderRepairsItself) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> harm;  // done to each of the four files
        bool progressKept;
    };
    const Case cases[] = {
        {"empty", [](const fs::path& p) { std::ofstream(p, std::ios::trunc); }, false},
        {"missing", [](const fs::path& p) { fs::remove(p); }, false},
        // A damaged content file; the player's file is left whole here.
        {"damaged",
         [](const fs::path& p) {
             if (p.filename() == "playerdata.db") return;
             std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(0);
             f << "this is not a database any more";
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FileMgr::Shutdown();
        fs::remove_all(data);
        installAndMark();
        for (const char* f : {"playerdata.db", "EnvData.db", "minor/classic.db", "LevelData.db"})
            c.harm(data / f);
        LogCapture log;
        FileMgr::InitDatabase();
        expectWhole(data, package);
        EXPECT_EQ(progressKept(), c.progressKept);
        for (const char* f : {"EnvData.db", "minor/classic.db", "LevelData.db"})
            EXPECT_TRUE(log.has(std::string(f) + " cannot be used")) << f;
        EXPECT_EQ(log.has("playerdata.db is"), !c.progressKept);
        EXPECT_EQ(GameDatabase::clientID, 555555);
    }
}

// The player's progress and the bootstrap file are never replaced when damaged: start-up stops with
// a message naming the file, and the file is byte for byte what it was.
TEST_F(BootstrapTest, ADamagedProgressOrBootstrapFileStopsStartUpUntouched) {
    struct Harm {
        const char* name;
        std::function<void(std::fstream&)> apply;
    };
    const Harm harms[] = {
        {"header", [](std::fstream& f) { f.seekp(0), f << "garbage garbage garbage"; }},
        // The second page's b-tree header: the file opens, the quick check fails.
        {"a page", [](std::fstream& f) { f.seekp(4096), f << std::string(64, '\x7f'); }},
    };
    for (const char* file : {"playerdata.db", "GameData.db"}) {
        for (const auto& h : harms) {
            SCOPED_TRACE(std::string(file) + ", damaged " + h.name);
            FileMgr::Shutdown();
            fs::remove_all(data);
            installAndMark();
            {
                std::fstream f(data / file, std::ios::in | std::ios::out | std::ios::binary);
                h.apply(f);
            }
            auto before = bytesOf(data / file);
            try {
                FileMgr::InitDatabase();
                ADD_FAILURE() << "start-up went on";
            } catch (const sqlite::Error& e) {
                EXPECT_NE(std::string(e.what()).find((data / file).string()), std::string::npos) << e.what();
                EXPECT_NE(std::string(e.what()).find("damaged"), std::string::npos) << e.what();
            }
            EXPECT_FALSE(GameDatabase::isOpen());
            FileMgr::Shutdown();
            EXPECT_EQ(bytesOf(data / file), before);
        }
    }
}

// A full disk while any file is written fails that start with the system's reason; the folder is
// left so that the next start, with space, finishes.
TEST_F(BootstrapTest, AFullDiskFailsTheStartAndTheNextOneWithSpaceSucceeds) {
    struct Case {
        const char* name;
        std::function<void(BootstrapTest&)> before;
        bool progressKept;
    };
    const Case cases[] = {
        {"first start", nullptr, false},
        {"same version", kSameVersion, true},
        {"small update", kSmallUpdate, true},
        {"big update", kBigUpdate, false},
    };
    for (const auto& c : cases) {
        // Room for every byte of the first k files of the install and a part of the next.
        for (size_t full = 0;; ++full) {
            SCOPED_TRACE(std::string(c.name) + ", disk full in file " + std::to_string(full + 1));
            freshFolder(c.before);

            size_t files = 0;
            FileMgr::setInstallSeams({[&](const std::string&) { ++files; },
                                      [&](int fd, const char* bytes, size_t n) -> long {
                                          if (files < full) return ::write(fd, bytes, n);
                                          errno = ENOSPC;
                                          return n > 1000 ? ::write(fd, bytes, 1000) : -1;
                                      }});
            bool failed = false;
            try {
                FileMgr::InitDatabase();
            } catch (const sqlite::Error& e) {
                failed = true;
                EXPECT_NE(std::string(e.what()).find(std::strerror(ENOSPC)), std::string::npos) << e.what();
            }
            FileMgr::setInstallSeams({});
            if (!failed) break;
            FileMgr::Shutdown();
            for (auto& e : fs::recursive_directory_iterator(data))
                EXPECT_NE(e.path().extension(), ".tmp") << e.path();

            FileMgr::InitDatabase();
            expectWhole(data, package);
            EXPECT_EQ(progressKept(), c.progressKept);
        }
    }
}
