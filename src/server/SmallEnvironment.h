#pragma once
// The terrain of one cell. Its only job is to supply the buffs a card standing on the cell receives.

#include <memory>
#include <string>
#include <vector>

#include "server/Buff.h"

namespace server {

class ServerGrid;

class SmallEnvironment {
  public:
    virtual ~SmallEnvironment() = default;

    // The terrain's id in the terrain table.
    virtual int A_cardID() const = 0;
    // Appends new instances of the terrain's buffs to the cell's list.
    virtual void initBuff(std::vector<std::shared_ptr<Buff>>& list) = 0;
    // The class name ("SE_" + name for the catalogue's terrains).
    virtual std::string className() const = 0;

    void changeGrid(ServerGrid* grid) { m_grid = grid; }
    ServerGrid* getGrid() const { return m_grid; }
    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

  protected:
    ServerGrid* m_grid = nullptr;
    std::string m_name = "无";
};

// Where the board finds terrain: the names of a terrain group's rows and the classes by name.
class TerrainCatalog {
  public:
    virtual ~TerrainCatalog() = default;
    // The `Name` of every terrain row of the group, in stored order.
    virtual std::vector<std::string> rowsOfGroup(int group) const = 0;
    // A new terrain of the class with that name, or none when there is no such class.
    virtual std::unique_ptr<SmallEnvironment> create(const std::string& className) const = 0;
};

}  // namespace server
