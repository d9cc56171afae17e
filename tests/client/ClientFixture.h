#pragma once
// The UI fixture with the shipped databases in a fresh data folder and the battle display's classes
// registered (card views and the like, for any module's tests). BattleFixture.h adds the battle.

#include <memory>

#include "../ui/UiFixture.h"
#include "client/ClientRegistry.h"
#include "data/TempDataFolder.h"

namespace clienttest {

class ClientTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        data = std::make_unique<TempDataFolder>();
        uitest::UiTest::SetUp();
        client::registerClientClasses();
    }
    void TearDown() override {
        uitest::UiTest::TearDown();
        data.reset();
    }

    std::unique_ptr<TempDataFolder> data;
};

}  // namespace clienttest
