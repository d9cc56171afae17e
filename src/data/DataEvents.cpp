#include "data/DataEvents.h"

namespace dataevents {

// Wired to the event bus once it lands.
void gainedCard(int) {}
void gainedSkill(int) {}

}  // namespace dataevents
