/*
 * Fills the component registry in three parts: the window framework's classes, the battle
 * behaviours listed here, and the card classes, which the card registry adds through its own call.
 */
#include "client/ClientRegistry.h"

#include "client/BuffLoader.h"
#include "client/ChessBoard.h"
#include "client/ChessGrid.h"
#include "client/EnvLoader.h"
#include "client/GameUIInit.h"
#include "client/MinorDataLoader.h"
#include "client/MinorPool.h"
#include "client/SkillController.h"
#include "client/TouchGrid.h"
#include "client/cards/CardRegistry.h"
#include "engine/Registry.h"
#include "ui/system/SystemRegistry.h"

namespace client {

void registerClientClasses() {
    registerUiSystemClasses();
    auto& r = engine::components();
    // The first name added below marks the whole set as present, so the name tested must stay
    // among those added. The framework's call stands before this test and runs each time.
    if (r.has("MinorDataLoader")) return;
    r.add<MinorDataLoader>("MinorDataLoader");
    r.add<ChessBoard>("ChessBoard");
    r.add<ChessGrid>("ChessGrid");
    r.add<SkillController>("SkillController");
    r.add<GameUIInit>("GameUIInit");
    r.add<TouchGrid>("TouchGrid");
    r.add<EnvLoader>("EnvLoader");
    r.add<BuffLoader>("BuffLoader");
    r.add<MinorPool>("MinorPool");
    // The card classes, so templates may name them and clones copy them.
    CardRegistry::game().registerComponents(r);
}

}  // namespace client
