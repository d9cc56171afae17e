#include "client/ClientRegistry.h"

#include "client/ChessBoard.h"
#include "client/ChessGrid.h"
#include "client/GameUIInit.h"
#include "client/MinorDataLoader.h"
#include "client/SkillController.h"
#include "engine/Registry.h"
#include "ui/system/SystemRegistry.h"

namespace client {

void registerClientClasses() {
    registerUiSystemClasses();
    auto& r = engine::components();
    if (r.has("MinorDataLoader")) return;
    r.add<MinorDataLoader>("MinorDataLoader");
    r.add<ChessBoard>("ChessBoard");
    r.add<ChessGrid>("ChessGrid");
    r.add<SkillController>("SkillController");
    r.add<GameUIInit>("GameUIInit");
}

}  // namespace client
