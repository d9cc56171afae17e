#include "client/ClientRegistry.h"

#include "client/MinorDataLoader.h"
#include "engine/Registry.h"
#include "ui/system/SystemRegistry.h"

namespace client {

void registerClientClasses() {
    registerUiSystemClasses();
    auto& r = engine::components();
    if (r.has("MinorDataLoader")) return;
    r.add<MinorDataLoader>("MinorDataLoader");
}

}  // namespace client
