#pragma once
// The base of a terrain whose card receives one general buff, built anew for each cell from fixed
// arguments: `class SE_FireTree final : public SmallEnvironmentGiving<4, PowerChange, 1, BuffTag::Locked>`.

#include <memory>
#include <vector>

#include "server/terrain/SmallEnvironmentOf.h"

namespace server {

template <int EnvID, class B, auto... Args>
class SmallEnvironmentGiving : public SmallEnvironmentOf<EnvID> {
  public:
    void initBuff(std::vector<std::shared_ptr<Buff>>& list) override {
        list.push_back(std::make_shared<B>(Args...));
    }
};

}  // namespace server
