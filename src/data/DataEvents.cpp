/*
 * Turns a gained card or skill into a user-info event on EventCenter, with the id as payload.
 */
#include "data/DataEvents.h"

#include "core/EventCenter.h"

namespace dataevents {

void gainedCard(int cardID) {
    EventCenter::Instance().EventTrigger(EventCenter::USERINFO_EVENT::GetMinor, cardID);
}

void gainedSkill(int heroID) {
    EventCenter::Instance().EventTrigger(EventCenter::USERINFO_EVENT::GetSkill, heroID);
}

}  // namespace dataevents
