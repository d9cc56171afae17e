/*
 * Applies a level's data to a server match: first the terrain group, then the set-up steps in file
 * order. A step whose terrain or card class can't be created is logged and the rest still run.
 */
#include "story/levels/StoryPack.h"

#include "core/Log.h"
#include "server/CoinManager.h"
#include "server/GameController.h"
#include "server/GamingBoard.h"
#include "server/Minor.h"
#include "server/ServerDeckPool.h"
#include "server/ServerGameDataManager.h"
#include "server/ServerGrid.h"
#include "server/SmallEnvironment.h"

void StoryPack::EnvironmentLoading() {
    m_controller->board->generateRandomEnvironmentUsingHugeEnv(level_->group);
}

void StoryPack::onGameLoaded() {
    server::GameController& g = *m_controller;
    using S = LevelData::SetupOp;
    for (const S& op : level_->setup) {
        // False for the opponent, but also for steps with no side or both sides; the terrain step
        // therefore tests Both separately.
        const bool player = op.side == LevelData::Side::Player;
        switch (op.kind) {
            case S::Hero:
                g.dataManager->setUser(player, op.name);
                break;
            case S::Life:
                setLife(player, op.value);
                break;
            case S::Coins:
                g.coinManager->changeCoin(player, op.value);
                break;
            case S::Terrain:
                // Visits the player's half (true), then the opponent's. For side "opponent",
                // player is false, so the first pass is skipped and only the second lays terrain.
                // "both" passes twice and creates a separate object each time, because the grid
                // takes ownership.
                for (bool red : {true, false}) {
                    if (op.side != LevelData::Side::Both && red != player) continue;
                    if (auto terrain = g.services().terrain->create("SE_" + op.name))
                        g.board->getGrid(op.x, op.y, red)->setEnvironment(std::move(terrain));
                    else
                        Log::Error(level_->name + ": no terrain class SE_" + op.name);
                }
                break;
            case S::UnlockCell:
                g.board->enableGrid(op.x, op.y);
                break;
            case S::Escort:
                // The escorted card goes on the player's half. A rule that reads escorted() while
                // registering needs this step before "listen" in the data.
                escorted_ = g.minorPool->summonSpecificCard(op.name, true);
                if (escorted_) {
                    escorted_->setEscorted(true);  // its player can neither move, heal, protect nor sell it
                    g.board->getGrid(op.x, op.y, true)->setMinor(escorted_);
                } else
                    Log::Error(level_->name + ": no card class " + op.name + " to escort");
                break;
            case S::Listen:
                listen();
                break;
        }
    }
}
