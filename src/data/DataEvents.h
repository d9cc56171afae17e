#pragma once
// The events the data operations announce on the event bus; called after every lock is released.

namespace dataevents {

void gainedCard(int cardID);   // USERINFO_EVENT.GetMinor
void gainedSkill(int heroID);  // USERINFO_EVENT.GetSkill

}  // namespace dataevents
