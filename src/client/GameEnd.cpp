/*
 * Waits hidden for the game-end event, then sets the panels and sound by the sign of the result
 * and shows itself. Leaving hands over to ClientController for the way back before the window is
 * destroyed.
 */
#include "client/GameEnd.h"

#include "client/ClientController.h"
#include "core/EventCenter.h"
#include "engine/Controls.h"
#include "ui/AudioController.h"
#include "ui/UIManager.h"

namespace client {

void GameEnd::OnInit(engine::Node*) {
    m_btnBack = FindChildComponent<engine::Button>("window/m_btnBack");
    m_goWin = FindChild("window/m_goWin");
    m_goLose = FindChild("window/m_goLose");
    if (m_btnBack) m_btnBack->onClick.add([this] { back(); });
    if (m_goWin) m_goWin->setLocalScale(0);
    if (m_goLose) m_goLose->setLocalScale(0);
    // The delegate is filled only while subscribed, which keeps a repeated OnInit from showing the
    // result twice.
    if (listener_.empty()) {
        listener_ = Delegate<int>(this, &GameEnd::showResult);
        EventCenter::Instance().AddEventListener<int>(EventCenter::GAME_EVENT::GameEnd, listener_);
    }
}

void GameEnd::OnDestroy() {
    if (listener_.empty()) return;
    EventCenter::Instance().RemoveEventListener<int>(EventCenter::GAME_EVENT::GameEnd, listener_);
    listener_ = {};
}

void GameEnd::showResult(int result) {
    if (isDestroyed()) return;
    auto& audio = AudioController::Instance();
    audio.StopBGM();
    // Only a negative result counts as lost: -1 plays "gamelose", while 1 and also 0 take the
    // winning side, here and for both panels.
    audio.PlaySound(result < 0 ? "gamelose" : "gamewin");
    if (m_goLose) m_goLose->setLocalScale(result < 0 ? 1 : 0);
    if (m_goWin) m_goWin->setLocalScale(result < 0 ? 0 : 1);
    UIManager::Instance().ShowWindow<GameEnd>();
}

void GameEnd::back() {
    ClientController::InvokeFinish();
    UIManager::Instance().DestroyWindow<GameEnd>();
}

}  // namespace client
