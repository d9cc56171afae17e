/*
 * Makes the level classes available by name and fills in the hooks through which story code starts
 * a battle. The hooks hand the opponent and rule pack to the local bot server, then connect the
 * client socket to it, so the story code needs no direct dependency on the network classes.
 */
#include "story/levels/StoryLevels.h"

#include "engine/Registry.h"
#include "net/MainClientSocket.h"
#include "server/ai/AIEnemy.h"
#include "server/host/BotServerSocket.h"
#include "story/StoryServices.h"
#include "story/levels/Dungeons.h"
#include "story/levels/Level1_1.h"
#include "story/levels/Level1_2.h"
#include "story/levels/Level1_3.h"
#include "story/levels/Level1_4.h"
#include "story/levels/Level1_5.h"
#include "story/levels/Level1_6.h"
#include "story/levels/Level2_1.h"
#include "story/levels/Level2_2.h"
#include "story/levels/Level2_3.h"
#include "story/levels/Level2_4.h"
#include "story/levels/Level2_5.h"
#include "story/levels/Level2_6.h"
#include "story/levels/Level2_7.h"
#include "story/levels/Level2_8.h"
#include "story/levels/Level3_1.h"

void registerStoryLevels() {
    registerDungeons();
    auto& r = engine::components();
    // One name stands for the whole set, since all the levels are added together below. A second
    // call returns here, though registerDungeons has already run again by then. A new level
    // belongs below this check.
    if (r.has(Level1_1::kName)) return;
    r.add<Level1_1>(Level1_1::kName);
    r.add<Level1_2>(Level1_2::kName);
    r.add<Level1_3>(Level1_3::kName);
    r.add<Level1_4>(Level1_4::kName);
    r.add<Level1_5>(Level1_5::kName);
    r.add<Level1_6>(Level1_6::kName);
    r.add<Level2_1>(Level2_1::kName);
    r.add<Level2_2>(Level2_2::kName);
    r.add<Level2_3>(Level2_3::kName);
    r.add<Level2_4>(Level2_4::kName);
    r.add<Level2_5>(Level2_5::kName);
    r.add<Level2_6>(Level2_6::kName);
    r.add<Level2_7>(Level2_7::kName);
    r.add<Level2_8>(Level2_8::kName);
    r.add<Level3_1>(Level3_1::kName);
}

void connectStoryToServer() {
    auto& s = storyServices();
    s.loadBattle = [](const std::shared_ptr<server::AIEnemy>& ai,
                      const std::shared_ptr<server::GamePacks>& pack) {
        // The server receives the player record inside the opponent, not the opponent itself; a
        // null opponent is passed on as a null player.
        net::BotServerSocket::LoadData(ai ? ai->getAIPlayer() : nullptr, pack);
    };
    s.connectBattle = [] {
        // The port is read when a battle connects, not when the hook is installed, so it is the
        // one the server has bound at that moment.
        net::MainClientSocket::Instance().ConnectTo("127.0.0.1",
                                                    net::BotServerSocket::Instance().boundPort());
    };
}
