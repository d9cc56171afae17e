#include "AiTestKit.h"

#include "server/TaskRunner.h"

namespace aikit {

namespace {
struct Numbers {
    int id;
    const char* name;
    int power, health, level;
};
constexpr Numbers kCards[] = {
    {801, "K_Sword", 2, 3, 1},
    {802, "K_Shield", 1, 5, 1},
    {803, "K_Giant", 3, 6, 2},
    {804, "K_Captain", 1, 5, 1},
};

class KitTerrain final : public server::TerrainCatalog {
public:
    std::vector<std::string> rowsOfGroup(int group) const override {
        if (group < 1 || group > 3) return {};
        return {"KitPlain"};
    }
    std::unique_ptr<server::SmallEnvironment> create(const std::string& className) const override {
        if (className == "SE_KitPlain") return std::make_unique<SE_KitPlain>();
        return nullptr;
    }
};
}  // namespace

std::shared_ptr<server::CardRegistry> registry() {
    auto r = std::make_shared<server::CardRegistry>();
    r->add<K_Sword>("K_Sword").add<K_Shield>("K_Shield").add<K_Giant>("K_Giant").add<K_Captain>("K_Captain");
    return r;
}

std::shared_ptr<server::TableCardRows> rows() {
    auto r = std::make_shared<server::TableCardRows>();
    for (const auto& c : kCards) {
        server::CardRow row;
        row.ChessID = c.id;
        row.Name = c.name;
        row.Power = c.power;
        row.Health = c.health;
        row.Cooldown = 3;
        row.Level = c.level;
        row.InGroup = 1;
        row.SkillType = "Once";
        row.GroupDisplay = "测试";
        r->add(row);
    }
    return r;
}

std::shared_ptr<server::TerrainCatalog> terrain() { return std::make_shared<KitTerrain>(); }

int levelOf(const std::string& className) {
    for (const auto& c : kCards)
        if (className == c.name) return c.level;
    return 99;
}

server::MatchServices services(uint64_t seed) {
    server::MatchServices s;
    s.clock = std::make_shared<engine::ManualClock>(true);
    s.tasks = std::make_shared<server::ThreadTaskRunner>();
    s.cards = registry();
    s.rows = rows();
    s.terrain = terrain();
    s.seed = seed;
    s.logTraffic = false;
    return s;
}

}  // namespace aikit
