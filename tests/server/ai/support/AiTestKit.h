#pragma once
// A few card classes, a plain terrain and match services for tests of the computer opponent and of
// whole matches over sockets.

#include <memory>
#include <string>

#include "engine/Clock.h"
#include "server/CardRegistry.h"
#include "server/CardRows.h"
#include "server/MatchServices.h"
#include "server/Minor.h"
#include "server/SmallEnvironment.h"

namespace aikit {

// Plain fighters without a skill; numbers in rows().
class K_Sword : public server::Minor {  // level 1, power 2, health 3
public:
    int A_cardID() const override { return 801; }
    void C_useSkill() override {}
};
class K_Shield : public server::Minor {  // level 1, power 1, health 5
public:
    int A_cardID() const override { return 802; }
    void C_useSkill() override {}
};
class K_Giant : public server::Minor {  // level 2, power 3, health 6
public:
    int A_cardID() const override { return 803; }
    void C_useSkill() override {}
};
class K_Captain : public server::Minor {  // a hero without a power
public:
    int A_cardID() const override { return 804; }
    void C_useSkill() override {}
};

class SE_KitPlain : public server::SmallEnvironment {
public:
    SE_KitPlain() { m_name = "KitPlain"; }
    int A_cardID() const override { return 1; }
    void initBuff(std::vector<std::shared_ptr<server::Buff>>&) override {}
    std::string className() const override { return "SE_KitPlain"; }
};

std::shared_ptr<server::CardRegistry> registry();
std::shared_ptr<server::TableCardRows> rows();
std::shared_ptr<server::TerrainCatalog> terrain();
int levelOf(const std::string& className);

// Services for a match on the kit's cards: a clock whose sleeps return at once, background work on
// threads of their own, no traffic lines, a fixed seed.
server::MatchServices services(uint64_t seed = 11);

}  // namespace aikit
