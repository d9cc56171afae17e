#pragma once
// The built-in computer opponent on side P2. It takes the server's messages as objects and answers
// inside the same call: its hero and deck when asked, readiness at every loading step, and its
// placements at the start of the game and after every fight.

#include <atomic>
#include <map>
#include <memory>
#include <string>

#include "server/BasePlayer.h"
#include "server/ai/AIScriptController.h"

namespace server {

class AIBaseScript;
class AIEnemy;

class AIPlayer final : public BasePlayer {
  public:
    AIPlayer(std::shared_ptr<AIBaseScript> script, const AIEnemy& enemy);

    void setGameController(const std::shared_ptr<GameController>& game) override;
    void RecieveMessageFromServer(const Message& m) override;
    // Sets the side's health to the opponent's starting life.
    void onActive() override;
    void onDestory() override { isClosed = true; }
    bool isComputer() const override { return true; }

    // The hero's class name.
    std::string GetUser() const { return userName_; }
    // Every deck card's class name, once per copy, by ascending card id, joined by "-".
    std::string GetDeckList() const;
    bool closed() const { return isClosed; }
    int getLife() const { return life_; }

  private:
    std::shared_ptr<AIBaseScript> m_script;
    AIScriptController m_AIcontroller;
    std::atomic<bool> isClosed{false};
    int life_;
    std::string userName_;
    std::map<int, int> dk;
    std::map<int, std::string> names_;
};

}  // namespace server
