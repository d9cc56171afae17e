/*
 * Holds the process's one set of hooks, made on first use.
 */
#include "client/BattleHooks.h"

namespace client {

BattleHooks& BattleHooks::instance() {
    static BattleHooks hooks;
    return hooks;
}

}  // namespace client
