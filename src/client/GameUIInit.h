#pragma once
// The behaviour of the battle scene that sets up the battle's windows when the scene starts (the
// menus put away, the heads-up display shown, the result window made hidden so that it hears the
// game end) and destroys them when the scene ends.

#include "engine/Node.h"

namespace client {

class GameUIInit : public engine::Behaviour {
  public:
    void start() override;
    void onDestroy() override;
};

}  // namespace client
