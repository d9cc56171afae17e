// The one place where the game's rules-side card classes are added to the registry by class name.
// Each class lives in its own file in this folder, named after the class.

#include "server/CardRegistry.h"

namespace server {

void registerGameCards(CardRegistry& registry) {
    (void)registry;
}

}  // namespace server
