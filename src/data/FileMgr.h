#pragma once
// Brings the five database files into the writable data folder at start-up (first start, content
// updates, requested resets, data-version changes), keeps one client per data folder, and opens
// the databases for GameDatabase.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/Sqlite.h"

class FileMgr {
  public:
    // The five files, relative to the package folder and to the data folder.
    static constexpr const char* kGameData = "GameData.db";
    static constexpr const char* kPlayerData = "playerdata.db";
    static constexpr const char* kEnvData = "EnvData.db";
    static constexpr const char* kMinorData = "minor/classic.db";
    static constexpr const char* kLevelData = "LevelData.db";
    // The lock file held for the whole run by the client that owns the data folder.
    static constexpr const char* kLockFile = "client.lock";
    static constexpr const char* kAlreadyRunning = "已经有另一个客户端正在运行了！";

    // Where the read-only packaged files are (default: the build's package folder + "/data").
    static void setPackageFolder(std::string dir);
    static std::string packageFolder();
    // The writable data folder (default: $XDG_DATA_HOME/quorvane, or ~/.local/share/quorvane).
    static void setDataFolder(std::string dir);
    static std::string dataFolder();
    static std::string defaultDataFolder();

    // The start-up bootstrap. Throws sqlite::Error (kAlreadyRunning for a second client).
    static void InitDatabase();
    // Replaces all five files from the package and opens them.
    static void ResetDatabase();
    // Installs one packaged file; an existing target is kept unless force.
    static void copy(const std::string& fileName, bool force);
    // True while a running client holds the data folder.
    static bool IsFileInUse(const std::string& fileName);
    // Makes sure GameDatabase::clientID is set and stores it in "GameData.db".
    static void loadClientID();

    // Maintenance, while the game is not running: ask for a full reset / a content update at the
    // next start.
    static void resetGame();
    static void updateGame();

    // Closes every connection and gives the data folder up (tests; the end of the process).
    static void Shutdown();

    // The installer's seams, for tests. `installed` runs after each file is in place (a throw from
    // it stops the install there, as a kill would); `write` stands for the system's write of the
    // installer (answer -1 with errno set, ENOSPC for a full disk). Empty members: the real thing.
    struct InstallSeams {
        std::function<void(const std::string& fileName)> installed;
        std::function<long(int fd, const char* bytes, std::size_t n)> write;
    };
    static void setInstallSeams(InstallSeams seams);

    // Why the database file at path cannot be used as it stands ("missing", "empty", or what
    // SQLite's quick check or open reports), or none when it passes the quick check.
    static std::optional<std::string> damage(const std::string& path);

    static std::shared_ptr<sqlite::Connection> m_gameDataConnection();
};
