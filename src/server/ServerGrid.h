#pragma once
// A cell with its terrain and the terrain's buffs, which pass to each card standing on the cell.

#include <memory>
#include <vector>

#include "server/Buff.h"
#include "server/Grid.h"
#include "server/SmallEnvironment.h"

namespace server {

class ServerGrid final : public Grid {
  public:
    ServerGrid(GamingBoard* board, int x, int y, bool p1, std::unique_ptr<SmallEnvironment> environment);
    ~ServerGrid() override;

    void initSEbufflist();
    void unloadSEbufflist();
    // Replaces the terrain: the occupant loses the old buffs, both clients hear "createenvironment",
    // the occupant receives the new buffs.
    void setEnvironment(std::unique_ptr<SmallEnvironment> environment);
    SmallEnvironment* getEnvironment() const { return m_smallenvironment.get(); }
    const std::vector<std::shared_ptr<Buff>>& getBuffList() const { return m_bufflist; }

    void onAttach() override;
    void onUnAttach() override;

  private:
    std::vector<std::shared_ptr<Buff>> m_bufflist;
    std::unique_ptr<SmallEnvironment> m_smallenvironment;
    // Replaced terrains stay alive until the cell goes: a terrain's own rule may replace it.
    std::vector<std::unique_ptr<SmallEnvironment>> m_retired;
};

}  // namespace server
