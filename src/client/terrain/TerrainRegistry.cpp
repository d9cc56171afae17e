// The display terrain classes by name, filled in one place.

#include "client/terrain/TerrainRegistry.h"

#include "client/terrain/CSE_AppleForest.h"
#include "client/terrain/CSE_AshForest.h"
#include "client/terrain/CSE_BadShop.h"
#include "client/terrain/CSE_BerryBrush.h"
#include "client/terrain/CSE_CorrosiveValley.h"
#include "client/terrain/CSE_FireLand.h"
#include "client/terrain/CSE_FirePlat.h"
#include "client/terrain/CSE_FireTree.h"
#include "client/terrain/CSE_GreenLake.h"
#include "client/terrain/CSE_HighStoneTower.h"
#include "client/terrain/CSE_IcyMountain.h"
#include "client/terrain/CSE_IcyPlat.h"
#include "client/terrain/CSE_IcyTree.h"
#include "client/terrain/CSE_LightMountain.h"
#include "client/terrain/CSE_LightPark.h"
#include "client/terrain/CSE_MountainCamp.h"
#include "client/terrain/CSE_MountainCity.h"
#include "client/terrain/CSE_MuddyMarsh.h"
#include "client/terrain/CSE_MuddyPath.h"
#include "client/terrain/CSE_NormalForest.h"
#include "client/terrain/CSE_NormalMountain.h"
#include "client/terrain/CSE_ParasiticVine.h"
#include "client/terrain/CSE_PineMountain.h"
#include "client/terrain/CSE_SandCity.h"
#include "client/terrain/CSE_Shadow.h"
#include "client/terrain/CSE_ShallowLake.h"
#include "client/terrain/CSE_Shelter.h"
#include "client/terrain/CSE_ShopShip.h"
#include "client/terrain/CSE_ShrubForest.h"
#include "client/terrain/CSE_SideWall.h"
#include "client/terrain/CSE_SilentBlock.h"
#include "client/terrain/CSE_SlimeFarm.h"
#include "client/terrain/CSE_SoulLand.h"
#include "client/terrain/CSE_StoneMountain.h"
#include "client/terrain/CSE_SwordShop.h"
#include "client/terrain/CSE_WetlandHouse.h"
#include "client/terrain/CSE_WoodHouse.h"

namespace client {

// Every entry pairs a class with its lookup name by hand, and the compiler doesn't compare the
// two, so a misspelled string still builds but can't be found under the right name. Adding a name
// twice leaves one entry, the later one, because add assigns into the map by key. Calls run in id
// order, 0 to 36, for the reader's benefit only: the map sorts by name.
void registerClientTerrains(TerrainRegistry& r) {
    r.add<CSE_SoulLand>("CSE_SoulLand");
    r.add<CSE_NormalForest>("CSE_NormalForest");
    r.add<CSE_AppleForest>("CSE_AppleForest");
    r.add<CSE_ShrubForest>("CSE_ShrubForest");
    r.add<CSE_FireTree>("CSE_FireTree");
    r.add<CSE_ParasiticVine>("CSE_ParasiticVine");
    r.add<CSE_IcyTree>("CSE_IcyTree");
    r.add<CSE_AshForest>("CSE_AshForest");
    r.add<CSE_NormalMountain>("CSE_NormalMountain");
    r.add<CSE_IcyMountain>("CSE_IcyMountain");
    r.add<CSE_StoneMountain>("CSE_StoneMountain");
    r.add<CSE_LightMountain>("CSE_LightMountain");
    r.add<CSE_PineMountain>("CSE_PineMountain");
    r.add<CSE_CorrosiveValley>("CSE_CorrosiveValley");
    r.add<CSE_MountainCamp>("CSE_MountainCamp");
    r.add<CSE_ShallowLake>("CSE_ShallowLake");
    r.add<CSE_MuddyPath>("CSE_MuddyPath");
    r.add<CSE_MuddyMarsh>("CSE_MuddyMarsh");
    r.add<CSE_WetlandHouse>("CSE_WetlandHouse");
    r.add<CSE_SlimeFarm>("CSE_SlimeFarm");
    r.add<CSE_GreenLake>("CSE_GreenLake");
    r.add<CSE_BerryBrush>("CSE_BerryBrush");
    r.add<CSE_FireLand>("CSE_FireLand");
    r.add<CSE_SilentBlock>("CSE_SilentBlock");
    r.add<CSE_LightPark>("CSE_LightPark");
    r.add<CSE_SideWall>("CSE_SideWall");
    r.add<CSE_SandCity>("CSE_SandCity");
    r.add<CSE_SwordShop>("CSE_SwordShop");
    r.add<CSE_FirePlat>("CSE_FirePlat");
    r.add<CSE_WoodHouse>("CSE_WoodHouse");
    r.add<CSE_BadShop>("CSE_BadShop");
    r.add<CSE_ShopShip>("CSE_ShopShip");
    r.add<CSE_MountainCity>("CSE_MountainCity");
    r.add<CSE_IcyPlat>("CSE_IcyPlat");
    r.add<CSE_HighStoneTower>("CSE_HighStoneTower");
    r.add<CSE_Shadow>("CSE_Shadow");
    r.add<CSE_Shelter>("CSE_Shelter");
}

// The first call builds and fills the registry, and later calls return the same object.
// Initialisation of a function-local static runs once even when several threads arrive together,
// and the others wait until the lambda returns, so no caller sees a half-filled map.
TerrainRegistry& TerrainRegistry::game() {
    static TerrainRegistry* registry = [] {
        // Held by a raw pointer and never deleted, so the registry stays usable even by code that
        // runs during static destruction at exit.
        auto* r = new TerrainRegistry();
        registerClientTerrains(*r);
        return r;
    }();
    return *registry;
}

// The match is exact and case-sensitive, prefix included: "CSE_Shadow" yields a new CSE_Shadow,
// while "Shadow" yields null, which callers must check for. Each hit constructs a separate
// instance that the caller owns.
std::unique_ptr<ClientSmallEnv> TerrainRegistry::create(const std::string& className) const {
    auto it = factories_.find(className);
    return it == factories_.end() ? nullptr : it->second.make();
}

// Returns a fresh copy of name and id pairs in name order, not id order: CSE_AppleForest (2) comes
// first, then CSE_AshForest (7). The ids were stored by add, so no terrain is constructed here.
std::vector<std::pair<std::string, int>> TerrainRegistry::classes() const {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& [name, entry] : factories_) out.emplace_back(name, entry.id);
    return out;
}

}  // namespace client
