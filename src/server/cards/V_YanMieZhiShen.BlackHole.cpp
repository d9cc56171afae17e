/*
 * Marks the buff as positive and lets it outlast the fight.
 */
#include "server/cards/V_YanMieZhiShen.BlackHole.h"

namespace server {

V_YanMieZhiShen::BlackHole::BlackHole() {
    m_tag = BuffTag::Positive;
    m_keepTime = -1;
    m_keepWhenFinishFight = true;
}

}  // namespace server
