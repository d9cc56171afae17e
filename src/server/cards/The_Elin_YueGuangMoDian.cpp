/*
 * The skill lowers each enemy's power by 2 through powerForFight.
 */
#include "server/cards/The_Elin_YueGuangMoDian.h"

namespace server {

void The_Elin_YueGuangMoDian::C_useSkill() {
    for (Minor* enemy : enemies()) powerForFight(enemy, -2);
}

}  // namespace server
