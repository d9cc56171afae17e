/*
 * Appends one new MuddyMarshBuff and leaves earlier entries in the list alone.
 */
#include "server/terrain/SE_MuddyMarsh.h"

#include "server/terrain/SE_MuddyMarsh.MuddyMarshBuff.h"

void SE_MuddyMarsh::initBuff(std::vector<std::shared_ptr<server::Buff>>& list) {
    list.push_back(std::make_shared<MuddyMarshBuff>());
}
