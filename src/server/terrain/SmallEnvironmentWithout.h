#pragma once
// The base of a terrain without effect: its cell's buff list stays empty.

#include <memory>
#include <vector>

#include "server/terrain/SmallEnvironmentOf.h"

namespace server {

template <int EnvID>
class SmallEnvironmentWithout : public SmallEnvironmentOf<EnvID> {
  public:
    void initBuff(std::vector<std::shared_ptr<Buff>>&) override {}
};

}  // namespace server
