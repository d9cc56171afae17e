#include "server/BasePlayer.h"

#include "core/Log.h"
#include "net/PeerText.h"
#include "server/GameController.h"
#include "server/Minor.h"

namespace server {

BasePlayer::~BasePlayer() = default;

void BasePlayer::SendMessageToServer(Message m) {
    m.setIsP1(m_isP1);
    auto game = getGame();
    if (!game) return;
    auto lk = game->lock();
    if (game->isDestroyed()) return;
    game->Recieve(m);
}

void BasePlayer::setMinorUser(std::unique_ptr<Minor> user) {
    auto game = getGame();
    if (!game || !user) return;
    user->Init(game.get());
    // A replaced hero's rules end with it (its battle listeners leave the bus); the object stays
    // registered as a message listener, so it lives as long as the match.
    if (m_user) {
        m_user->destroy();
        game->retain(std::shared_ptr<Minor>(std::move(m_user)));
    }
    m_user = std::move(user);
    m_user->InitUserSkill();
}

void BasePlayer::UseSkill(Minor* target) {
    if (!m_user) return;
    if (m_user->TriggerUserSkill(time, target)) ++time;
}

void BasePlayer::reportMalformed(const std::string& line) {
    if (auto l = net::repeated(++malformed_, line, std::string(m_isP1 ? "P1" : "P2") + " malformed requests"))
        Log::Message(*l);
}

bool BasePlayer::isFlooding() const {
    return malformed_ > net::kRepeatShown;
}

void BasePlayer::destory() {
    if (auto l = net::repeatedTotal(malformed_, std::string(m_isP1 ? "P1" : "P2") + " malformed requests"))
        Log::Message(*l);
    onDestory();
    std::lock_guard<std::mutex> lk(gameMutex_);
    m_game.reset();
}

}  // namespace server
