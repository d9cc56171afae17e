/*
 * Adds this folder's behaviours after the general UI classes; the has() tests keep a repeated call
 * from adding a name twice.
 */
#include "ui/system/SystemRegistry.h"

#include "engine/Registry.h"
#include "ui/UiRegistry.h"
#include "ui/system/SkillShower.h"
#include "ui/system/TstCaller.h"

void registerUiSystemClasses() {
    registerUiClasses();
    auto& r = engine::components();
    if (!r.has("TstCaller")) r.add<TstCaller>("TstCaller");
    if (!r.has("SkillShower")) r.add<SkillShower>("SkillShower");
}
