/*
 * Wires two buttons: one only hides the window, the other sends the Surrender message, hides the
 * window and calls the interruptOverlay hook. No match state changes here, since the end of the
 * game has to come back from the server.
 */
#include "client/GamePause.h"

#include "client/BattleHooks.h"
#include "client/Requests.h"
#include "engine/Controls.h"
#include "ui/UIManager.h"

namespace client {

void GamePause::OnInit(engine::Node*) {
    m_btnSurrender = FindChildComponent<engine::Button>("background/m_btnSurrender");
    m_btnBackToGame = FindChildComponent<engine::Button>("background/m_btnBackToGame");
    if (m_btnSurrender) m_btnSurrender->onClick.add([this] { surrender(); });
    if (m_btnBackToGame) m_btnBackToGame->onClick.add([] { UIManager::Instance().HideWindow<GamePause>(); });
}

void GamePause::OnEscape() {
    UIManager::Instance().HideWindow<GamePause>();
}

void GamePause::surrender() {
    sendToServer(request(proto::id::Controller, proto::type::Surrender));
    UIManager::Instance().HideWindow<GamePause>();
    BattleHooks::call(BattleHooks::instance().interruptOverlay);
}

}  // namespace client
