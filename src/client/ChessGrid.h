#pragma once
// One cell of a battle board: its terrain (texts "Type" show its name, images "picture" its picture),
// a lock overlay (child "lock") while it is disabled, and a placement glow (the animator on child
// "enable": trigger "light_yellow" lights it, "light_stop" ends it, bool "lighting" tells which) while
// it is enabled and empty and the board is not fighting.

#include <memory>
#include <string>

#include "client/ClientSmallEnv.h"
#include "engine/Node.h"

namespace engine {
class Animator;
}

namespace client {

class Minor;

class ChessGrid : public engine::Behaviour {
  public:
    void fields(engine::FieldVisitor& v) override;
    void awake() override;
    void update() override;

    // The cell takes a new terrain of the display class "CSE_" + name. Throws for a name without a
    // class, leaving the cell as it was.
    void changeTypeInfo(const std::string& name);
    void setEnabled(bool on) { isEnabled = on; }
    bool enabled() const { return isEnabled; }
    const ClientSmallEnv* environment() const { return smallenviornment.get(); }
    // Whether the glow is on (its animator's "lighting").
    bool lighting() const;

    bool isRed = true;  // own side
    int x = 1;          // column, 1 at the centre line
    int y = 1;          // row, 1 at the top
    // The card standing on the cell (set by the placement step of the battle cards).
    Minor* minor = nullptr;

  private:
    std::unique_ptr<ClientSmallEnv> smallenviornment;
    bool isEnabled = false;
    engine::NodeRef locked;
    engine::Animator* lightAnimator = nullptr;
};

}  // namespace client
