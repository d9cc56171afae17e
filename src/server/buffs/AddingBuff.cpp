/*
 * Folds a namesake's remaining turns into the host's: 2 and 3 make 5, while -1 on either side
 * leaves -1.
 */
#include "server/buffs/AddingBuff.h"

namespace server::buffs {

bool AddingBuff::onDuplicated(Buff& donor) {
    takeTagAndKeep(donor);
    if (donor.getKeepTime() < 0)
        m_keepTime = -1;
    else if (m_keepTime >= 0)
        m_keepTime += donor.getKeepTime();
    return true;
}

void AddingBuff::onUnDuplicated(Buff&) {
    disableBuff();
}

}  // namespace server::buffs
