#pragma once
// Terrain classes by class name ("SE_" + the row's name) and the terrain rows of each group, as the
// board asks for them. The game's classes are added in one place (registerGameTerrains, in
// TerrainRegistry.cpp); the second fire land (server::SE_FireLand), which card skills create
// directly, is never found by name.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "server/SmallEnvironment.h"

namespace server {

class TerrainRegistry final : public TerrainCatalog {
  public:
    using Factory = std::function<std::unique_ptr<SmallEnvironment>()>;

    template <class T>
    TerrainRegistry& add(const std::string& className) {
        return add(className, [] { return std::unique_ptr<SmallEnvironment>(new T()); });
    }
    TerrainRegistry& add(const std::string& className, Factory f);

    bool contains(const std::string& className) const { return factories_.count(className) != 0; }
    std::vector<std::string> names() const;

    // The names of the group's rows in the terrain table, in stored order.
    std::vector<std::string> rowsOfGroup(int group) const override;
    // A new terrain of that class (its row read), or none for an unknown name.
    std::unique_ptr<SmallEnvironment> create(const std::string& className) const override;
    // The same as a lookup of the class (none for an unknown name).
    static std::unique_ptr<SmallEnvironment> getType(const std::string& className) {
        return game()->create(className);
    }

    // The registry of the game's terrain classes.
    static std::shared_ptr<const TerrainRegistry> game();

  private:
    std::map<std::string, Factory> factories_;
};

// Adds every terrain class of the game that is found by name.
void registerGameTerrains(TerrainRegistry& registry);

}  // namespace server
