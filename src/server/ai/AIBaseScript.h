#pragma once
// A placement script of the computer opponent: what it does at the start of the game and after
// every fight.

namespace server {

class AIScriptController;

class AIBaseScript {
  public:
    virtual ~AIBaseScript() = default;
    virtual void Action(int round, AIScriptController& controller) = 0;
};

}  // namespace server
