#pragma once
// For tests: a fresh temporary data folder with the shipped databases installed and opened, as a
// first start would leave them. Everything is closed and removed when it goes out of scope.
//
//   TempDataFolder data;                       // GameDatabase is ready to use
//   auto card = GameDatabase::LoadMinor(50);
//
// Only one may be open at a time (the databases are process-wide).

#include <string>

class TempDataFolder {
  public:
    // open: run the start-up bootstrap on the new folder (else only create it and point FileMgr at it).
    explicit TempDataFolder(bool open = true);
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::string& path() const { return path_; }
    // The folder of the shipped (packaged) database files.
    static std::string shippedFolder();

  private:
    std::string path_;
};
