#pragma once
// The UI fixture with the shipped databases in a fresh data folder and the battle display's classes
// registered (card views and the like, for any module's tests). BattleFixture.h adds the battle.

#include <memory>

#include "../ui/UiFixture.h"
#include "client/ClientController.h"
#include "client/ClientRegistry.h"
#include "client/ClientSocket.h"
#include "client/GameDataManager.h"
#include "data/GameDatabase.h"
#include "data/TempDataFolder.h"
#include "net/MainClientSocket.h"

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

// A client socket of the test's own in place of the game's (its threads end with it), answering the
// handshake with the installed data version, and the battle client's controller and match data made
// afresh over it. The test closes it and puts the game's back (setSocketForTests(nullptr)) at its end.
inline std::unique_ptr<net::MainClientSocket> ownClientSocket() {
    net::ClientSettings settings;
    settings.clock = std::make_shared<engine::ManualClock>(true);
    settings.version = [] { return GameDatabase::version; };
    auto socket = std::make_unique<net::MainClientSocket>(settings);
    client::setSocketForTests(socket.get());
    client::ClientController::resetForTests();
    Singleton<client::GameDataManager>::Reset();
    Singleton<client::ClientController>::Reset();
    return socket;
}

}  // namespace clienttest
