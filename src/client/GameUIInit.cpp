/*
 * Opens the battle's windows when the scene starts, once a hook has put the menus away, and
 * destroys them with the scene. Teardown looks up each window first, because GamePause,
 * InformationCard and FightRecorder are not created here and may never have existed.
 */
#include "client/GameUIInit.h"

#include "client/BattleHooks.h"
#include "client/FightRecorder.h"
#include "client/GameEnd.h"
#include "client/GamePause.h"
#include "client/InformationCard.h"
#include "client/UIInGame.h"
#include "ui/UIManager.h"

namespace client {

void GameUIInit::start() {
    BattleHooks::call(BattleHooks::instance().putAwayMenus);
    auto& ui = UIManager::Instance();
    ui.ShowWindow<UIInGame>();
    ui.InitWindow<GameEnd>();
}

void GameUIInit::onDestroy() {
    auto& ui = UIManager::Instance();
    if (ui.FindWindow<UIInGame>()) ui.DestroyWindow<UIInGame>();
    if (ui.FindWindow<GameEnd>()) ui.DestroyWindow<GameEnd>();
    if (ui.FindWindow<GamePause>()) ui.DestroyWindow<GamePause>();
    if (ui.FindWindow<InformationCard>()) ui.DestroyWindow<InformationCard>();
    if (ui.FindWindow<FightRecorder>()) ui.DestroyWindow<FightRecorder>();
}

}  // namespace client
