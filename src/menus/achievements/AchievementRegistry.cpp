// The one list of achievement classes, by the Name of their definition rows.

#include <map>

#include "menus/achievements/Achievement.h"
#include "menus/achievements/BeDamage_I.h"
#include "menus/achievements/BeDamage_II.h"
#include "menus/achievements/BeDamage_III.h"
#include "menus/achievements/BeDamage_IV.h"
#include "menus/achievements/Collection_I.h"
#include "menus/achievements/Collection_II.h"
#include "menus/achievements/Collection_III.h"
#include "menus/achievements/Collection_IV.h"
#include "menus/achievements/Damage_I.h"
#include "menus/achievements/Damage_II.h"
#include "menus/achievements/Damage_III.h"
#include "menus/achievements/Damage_IV.h"
#include "menus/achievements/Hero_I.h"
#include "menus/achievements/JumpRead.h"
#include "menus/achievements/Kill_I.h"
#include "menus/achievements/Kill_II.h"
#include "menus/achievements/Kill_III.h"
#include "menus/achievements/Kill_IV.h"
#include "menus/achievements/TravelStart.h"

namespace client {
namespace {

// Each instantiation has the same signature, because the shared_ptr to T converts to the base
// pointer on return. That lets every class in the list be stored as the same kind of Factory.
template <class T>
std::shared_ptr<Achievement> make() {
    return std::make_shared<T>();
}

// Takes the key from the class name itself, so the two can't drift apart: ACHIEVEMENT(Kill_I)
// gives {"Kill_I", &make<Kill_I>}. Renaming a class therefore changes the name that definition
// rows must use.
#define ACHIEVEMENT(T) \
    { #T, &make < T> }

// The map is built on the first call, so it is ready however early a lookup comes.
const std::map<std::string, Achievement::Factory>& registry() {
    static const std::map<std::string, Achievement::Factory> classes = {
        ACHIEVEMENT(BeDamage_I),    ACHIEVEMENT(BeDamage_II),   ACHIEVEMENT(BeDamage_III),
        ACHIEVEMENT(BeDamage_IV),   ACHIEVEMENT(Damage_I),      ACHIEVEMENT(Damage_II),
        ACHIEVEMENT(Damage_III),    ACHIEVEMENT(Damage_IV),     ACHIEVEMENT(Kill_I),
        ACHIEVEMENT(Kill_II),       ACHIEVEMENT(Kill_III),      ACHIEVEMENT(Kill_IV),
        ACHIEVEMENT(Collection_I),  ACHIEVEMENT(Collection_II), ACHIEVEMENT(Collection_III),
        ACHIEVEMENT(Collection_IV), ACHIEVEMENT(Hero_I),        ACHIEVEMENT(JumpRead),
        ACHIEVEMENT(TravelStart),
    };
    return classes;
}

}  // namespace

// The match is exact and case-sensitive. An unknown name gives a null Factory, which the caller
// must test before calling it.
Achievement::Factory Achievement::getType(const std::string& name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

// Names come in the map's string order, not that of the list above: "BeDamage_I" is first and
// "TravelStart" last.
std::vector<std::string> Achievement::typeNames() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : registry()) names.push_back(name);
    return names;
}

}  // namespace client
