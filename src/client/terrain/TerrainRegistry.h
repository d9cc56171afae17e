#pragma once
// The display terrain classes by class name ("CSE_" + the terrain row's name), filled in one place
// (registerClientTerrains). Read-only once made, so any thread may look a class up.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/ClientSmallEnv.h"

namespace client {

class TerrainRegistry {
  public:
    template <class T>
    void add(const std::string& className) {
        factories_[className] = {T::kId, [] { return std::unique_ptr<ClientSmallEnv>(new T()); }};
    }
    // A new instance of the class (its row not read yet), or none.
    std::unique_ptr<ClientSmallEnv> create(const std::string& className) const;
    std::vector<std::pair<std::string, int>> classes() const;

    static TerrainRegistry& game();

  private:
    struct Entry {
        int id = 0;
        std::unique_ptr<ClientSmallEnv> (*make)() = nullptr;
    };
    std::map<std::string, Entry> factories_;
};

void registerClientTerrains(TerrainRegistry& r);

}  // namespace client
