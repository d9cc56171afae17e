/*
 * The skill deals a fixed 18, whatever its own power is.
 */
#include "server/cards/The_White.h"

namespace server {

void The_White::C_useSkill() {
    skillStrike(targetOf(), 18);
}

}  // namespace server
