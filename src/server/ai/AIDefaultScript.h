#pragma once
// The greedy placement: again and again, the affordable shop card and free own cell with the
// highest worth, until no pair is worth anything (at most kMaxPlacements).

#include "server/ai/AIBaseScript.h"

namespace server {

class AIDefaultScript final : public AIBaseScript {
  public:
    static constexpr int kMaxPlacements = 100;
    void Action(int round, AIScriptController& controller) override;
};

}  // namespace server
