/*
 * Points the process-wide FileMgr at a new temporary folder, and on destruction shuts it down
 * before deleting that folder.
 */
#include "data/TempDataFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "data/FileMgr.h"

std::string TempDataFolder::shippedFolder() {
    return std::string(QUORVANE_PACKAGE_DIR) + "/data";
}

TempDataFolder::TempDataFolder(bool open) {
    std::string templ = (std::filesystem::temp_directory_path() / "quorvane-data-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the path is copied only afterwards.
    if (!mkdtemp(templ.data())) throw std::runtime_error("cannot create a temporary data folder");
    path_ = templ;
    FileMgr::Shutdown();
    FileMgr::setPackageFolder(shippedFolder());
    FileMgr::setDataFolder(path_);
    if (open) FileMgr::InitDatabase();
}

TempDataFolder::~TempDataFolder() {
    FileMgr::Shutdown();
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}
