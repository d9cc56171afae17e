/*
 * Maps class names to factories that build terrains. registerGameTerrains fills a registry, game()
 * does this once and shares the result as const, and create() looks up a name and runs its
 * factory. rowsOfGroup() takes a separate path: it reads names from the database and never
 * consults the factories. Building a terrain also reads its database row, through the
 * SmallEnvironmentOf constructor, so the terrain table must be readable by the time create() is
 * called.
 */
#include "server/terrain/TerrainRegistry.h"

#include "data/GameDatabase.h"
#include "server/terrain/SE_AppleForest.h"
#include "server/terrain/SE_AshForest.h"
#include "server/terrain/SE_BadShop.h"
#include "server/terrain/SE_BerryBrush.h"
#include "server/terrain/SE_CorrosiveValley.h"
#include "server/terrain/SE_FireLand.h"
#include "server/terrain/SE_FirePlat.h"
#include "server/terrain/SE_FireTree.h"
#include "server/terrain/SE_GreenLake.h"
#include "server/terrain/SE_HighStoneTower.h"
#include "server/terrain/SE_IcyMountain.h"
#include "server/terrain/SE_IcyPlat.h"
#include "server/terrain/SE_IcyTree.h"
#include "server/terrain/SE_LightMountain.h"
#include "server/terrain/SE_LightPark.h"
#include "server/terrain/SE_MountainCamp.h"
#include "server/terrain/SE_MountainCity.h"
#include "server/terrain/SE_MuddyMarsh.h"
#include "server/terrain/SE_MuddyPath.h"
#include "server/terrain/SE_NormalForest.h"
#include "server/terrain/SE_NormalMountain.h"
#include "server/terrain/SE_ParasiticVine.h"
#include "server/terrain/SE_PineMountain.h"
#include "server/terrain/SE_SandCity.h"
#include "server/terrain/SE_Shadow.h"
#include "server/terrain/SE_ShallowLake.h"
#include "server/terrain/SE_Shelter.h"
#include "server/terrain/SE_ShopShip.h"
#include "server/terrain/SE_ShrubForest.h"
#include "server/terrain/SE_SideWall.h"
#include "server/terrain/SE_SilentBlock.h"
#include "server/terrain/SE_SlimeFarm.h"
#include "server/terrain/SE_SoulLand.h"
#include "server/terrain/SE_StoneMountain.h"
#include "server/terrain/SE_SwordShop.h"
#include "server/terrain/SE_TravelBase.h"
#include "server/terrain/SE_WetlandHouse.h"
#include "server/terrain/SE_WoodHouse.h"

namespace server {

// Adding a name twice keeps the later factory, because operator[] replaces the earlier one. An
// empty factory is accepted here and would throw std::bad_function_call only when create() runs
// it.
TerrainRegistry& TerrainRegistry::add(const std::string& className, Factory f) {
    factories_[className] = std::move(f);
    return *this;
}

// Names come out in ascending string order, not in the order they were added, because std::map
// iterates by key.
std::vector<std::string> TerrainRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, f] : factories_) out.push_back(name);
    return out;
}

std::vector<std::string> TerrainRegistry::rowsOfGroup(int group) const {
    std::vector<std::string> out;
    // A row name lacks the prefix that create() needs: the row IcyTree belongs to the class name
    // SE_IcyTree.
    for (const SmallEnv& row : GameDatabase::LoadSmallEnvUsingHugeEnv(group)) out.push_back(row.Name);
    return out;
}

std::unique_ptr<SmallEnvironment> TerrainRegistry::create(const std::string& className) const {
    auto it = factories_.find(className);
    // An unknown name gives nullptr, so callers must test the result; a known class whose row is
    // missing throws from its constructor instead.
    if (it == factories_.end()) return nullptr;
    return it->second();
}

std::shared_ptr<const TerrainRegistry> TerrainRegistry::game() {
    // A function-local static is initialised once, even if several threads arrive together, so all
    // callers share one registry. Registering stores factories without building a terrain, so no
    // row is read here.
    static const std::shared_ptr<const TerrainRegistry> registry = [] {
        auto r = std::make_shared<TerrainRegistry>();
        // Must happen while r is still non-const, since add() cannot be called through the shared
        // const pointer.
        registerGameTerrains(*r);
        return r;
    }();
    return registry;
}

// The one place where the game's terrain classes are added by class name. server::SE_FireLand is
// left out on purpose: card skills create it directly, and the lookup of "SE_FireLand" must find the
// plain fire land.
void registerGameTerrains(TerrainRegistry& registry) {
    // The compiler does not compare the string with the template argument, so a misspelt name
    // would still build but leave that terrain unfound. The order of these calls has no effect.
    registry.add<SE_AppleForest>("SE_AppleForest");
    registry.add<SE_AshForest>("SE_AshForest");
    registry.add<SE_BadShop>("SE_BadShop");
    registry.add<SE_BerryBrush>("SE_BerryBrush");
    registry.add<SE_CorrosiveValley>("SE_CorrosiveValley");
    // The unqualified name means the global class only while no included header declares
    // server::SE_FireLand, which would hide it inside this namespace.
    registry.add<SE_FireLand>("SE_FireLand");
    registry.add<SE_FirePlat>("SE_FirePlat");
    registry.add<SE_FireTree>("SE_FireTree");
    registry.add<SE_GreenLake>("SE_GreenLake");
    registry.add<SE_HighStoneTower>("SE_HighStoneTower");
    registry.add<SE_IcyMountain>("SE_IcyMountain");
    registry.add<SE_IcyPlat>("SE_IcyPlat");
    registry.add<SE_IcyTree>("SE_IcyTree");
    registry.add<SE_LightMountain>("SE_LightMountain");
    registry.add<SE_LightPark>("SE_LightPark");
    registry.add<SE_MountainCamp>("SE_MountainCamp");
    registry.add<SE_MountainCity>("SE_MountainCity");
    registry.add<SE_MuddyMarsh>("SE_MuddyMarsh");
    registry.add<SE_MuddyPath>("SE_MuddyPath");
    registry.add<SE_NormalForest>("SE_NormalForest");
    registry.add<SE_NormalMountain>("SE_NormalMountain");
    registry.add<SE_ParasiticVine>("SE_ParasiticVine");
    registry.add<SE_PineMountain>("SE_PineMountain");
    registry.add<SE_SandCity>("SE_SandCity");
    registry.add<SE_Shadow>("SE_Shadow");
    registry.add<SE_ShallowLake>("SE_ShallowLake");
    registry.add<SE_Shelter>("SE_Shelter");
    registry.add<SE_ShopShip>("SE_ShopShip");
    registry.add<SE_ShrubForest>("SE_ShrubForest");
    registry.add<SE_SideWall>("SE_SideWall");
    registry.add<SE_SilentBlock>("SE_SilentBlock");
    registry.add<SE_SlimeFarm>("SE_SlimeFarm");
    registry.add<SE_SoulLand>("SE_SoulLand");
    registry.add<SE_StoneMountain>("SE_StoneMountain");
    registry.add<SE_SwordShop>("SE_SwordShop");
    // Has the same id, 36, as SE_Shelter, so both read the same row and only the class name tells
    // them apart here.
    registry.add<SE_TravelBase>("SE_TravelBase");
    registry.add<SE_WetlandHouse>("SE_WetlandHouse");
    registry.add<SE_WoodHouse>("SE_WoodHouse");
}

}  // namespace server
