#pragma once
// A placement or affordability glow driven by its animator: the trigger "light_yellow" lights it,
// "light_stop" ends it, and the bool "lighting" tells which. The trigger fires only when the glow
// changes.

#include "engine/Animator.h"

namespace client {

inline void setGlow(engine::Animator* glow, bool on) {
    if (!glow || on == glow->getBool("lighting")) return;
    glow->setTrigger(on ? "light_yellow" : "light_stop");
    glow->setBool("lighting", on);
}

}  // namespace client
