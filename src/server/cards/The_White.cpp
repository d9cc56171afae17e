#include "server/cards/The_White.h"

namespace server {

void The_White::C_useSkill() {
    Minor* target = targetOf();
    if (!target) return;
    affect(target);
    skillDamage(target, 18);
}

}  // namespace server
