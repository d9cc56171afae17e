#pragma once
// The effects match with the shipped databases installed (terrains read their rows from them).

#include <memory>

#include "EffectsMatch.h"
#include "data/TempDataFolder.h"
#include "server/ServerGrid.h"
#include "server/terrain/TerrainRegistry.h"

class TerrainFixture : public effects_test::EffectsMatch {
  protected:
    // Lays a terrain of that class on the cell (as card skills do).
    template <class T>
    server::ServerGrid* lay(bool red, int x, int y) {
        server::ServerGrid* c = cell(red, x, y);
        c->setEnvironment(std::make_unique<T>());
        return c;
    }
    server::ServerGrid* lay(bool red, int x, int y, const std::string& className) {
        server::ServerGrid* c = cell(red, x, y);
        auto t = server::TerrainRegistry::game()->create(className);
        EXPECT_NE(t, nullptr) << className;
        if (t) c->setEnvironment(std::move(t));
        return c;
    }

    TempDataFolder data;
};
