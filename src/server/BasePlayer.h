#pragma once
// One side of a match: a person behind a connection, or the built-in computer opponent.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "net/Message.h"
#include "server/Minor.h"

namespace server {

class GameController;
class Minor;

class BasePlayer {
  public:
    virtual ~BasePlayer();

    virtual void setGameController(const std::shared_ptr<GameController>& game) {
        std::lock_guard<std::mutex> lk(gameMutex_);
        m_game = game;
    }
    // A message from the server to this player.
    virtual void RecieveMessageFromServer(const Message& m) = 0;
    // A player that sends what it receives as wire text takes it written out: the match writes a
    // message once for every player it goes to. The others get the message.
    virtual bool takesText() const { return false; }
    virtual void RecieveTextFromServer(const std::string& text) { (void)text; }
    virtual void onActive() = 0;
    virtual void onDestory() = 0;
    // True for the computer opponent (the match then starts fights on the player's request).
    virtual bool isComputer() const { return false; }

    // The only way into the match: stamps the player's side on the message and dispatches it under
    // the match lock; dropped once the player has left its match.
    void SendMessageToServer(Message m);

    void setIsP1(bool b) { m_isP1 = b; }
    bool getIsP1() const { return m_isP1; }
    // Makes the card this side's hero: joins it to the match and runs its hero set-up.
    void setMinorUser(std::unique_ptr<Minor> user);
    Minor* getUser() const { return m_user.get(); }
    void UseSkill(Minor* target);
    int getSkillUses() const { return time; }
    void destory();
    // A request from this player that no client sends (it does not parse, or holds a malformed
    // number): the first few are logged as they come, then only counted.
    void reportMalformed(const std::string& line);
    // More malformed requests than are logged: the player's traffic is counted, no longer logged.
    bool isFlooding() const;
    // The match, or none once the player has left it (other threads may leave it meanwhile).
    std::shared_ptr<GameController> getGame() const {
        std::lock_guard<std::mutex> lk(gameMutex_);
        return m_game.lock();
    }

  protected:
    std::unique_ptr<Minor> m_user;
    std::weak_ptr<GameController> m_game;  // guarded by gameMutex_, a leaf lock
    mutable std::mutex gameMutex_;
    bool m_isP1 = true;
    int time = 0;
    std::atomic<unsigned long> malformed_{0};
};

}  // namespace server
