/*
 * Earns 1 coin per skill use, whatever the board holds.
 */
#include "server/cards/I_MoLiZhiYuan.h"

namespace server {

void I_MoLiZhiYuan::C_useSkill() {
    gainCoins(1);
}

}  // namespace server
