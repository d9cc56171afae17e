/*
 * Supplies the test cards' skills, their numbers, the terrain and the board layout. One table,
 * kCards, feeds both the rows given to the server and the levels and health the scripted client
 * plans with, so the two agree. Rows and registered classes are tied together by class name alone.
 */
#include "TestCards.h"

#include <stdexcept>

#include "server/GameController.h"
#include "server/GamingBoard.h"

namespace testcards {

void T_Striker::C_useSkill() {
    if (auto* t = getController()->board->getTarget(this)) {
        affect(t);
        t->Damage(this, server::DamageType::Skill, 2);
    }
}

bool T_Hero::TriggerUserSkill(int useTime, server::Minor* target) {
    // Use counts 0 and 1 pass and 2 is refused; a refused use deals no damage.
    if (useTime > 1 || !target) return false;
    target->Damage(this, server::DamageType::Skill, 3);
    return true;
}

void T_Cycler::C_useSkill() {
    if (auto* t = getController()->board->getTarget(this)) t->Damage(this, server::DamageType::Skill, 1);
    // Outside the target check, so the card heals even when it has nothing to hit.
    Heal(1);
}

void TestBuff::setOwner(server::Minor* owner) {
    // Leaving the old owner first keeps the buff on one card at a time. Moving tag "A" logs "A on"
    // with the first id, "A off", then "A on" with the second; a null owner only detaches.
    disableBuff();
    if (!owner) return;
    owner_ = owner;
    // Shares ownership with the pointer that already holds this buff, so the buff must have been
    // created through a shared_ptr.
    owner->addBuff(std::shared_ptr<server::Buff>(shared_from_this(), this));
    log_.push_back(tag_ + " on " + owner->getUniqueId());
}

void TestBuff::disableBuff() {
    // Makes a repeated call harmless: "off" is logged once for each time the buff was on a card.
    if (!owner_) return;
    owner_->removeBuff(this);
    owner_ = nullptr;
    log_.push_back(tag_ + " off");
}

void T_Faulty::C_useSkill() {
    throw std::runtime_error("faulty skill");
}

namespace {
struct Numbers {
    int id;
    const char* name;
    int power, health, cooldown, level;
    const char* skillType;
};
// Ids must match each class's A_cardID and names the strings used in registry(). A new card needs
// an entry in both places.
const Numbers kCards[] = {
    {901, "T_Fighter", 2, 4, 3, 1, "Once"}, {902, "T_Brute", 3, 7, 3, 2, "Once"},
    {903, "T_Striker", 1, 3, 2, 1, "Once"}, {904, "T_Cycler", 1, 3, 0, 1, "Cycle"},
    {905, "T_Hero", 1, 5, -1, 1, "Once"},   {906, "T_Pacifist", 0, 2, 3, 1, "Once"},
    {907, "T_Faulty", 1, 3, 0, 1, "Once"},
};
}  // namespace

std::shared_ptr<server::TableCardRows> rows() {
    auto r = std::make_shared<server::TableCardRows>();
    for (const auto& c : kCards) {
        server::CardRow row;
        row.ChessID = c.id;
        row.Name = c.name;
        row.Power = c.power;
        row.Health = c.health;
        row.Cooldown = c.cooldown;
        row.Level = c.level;
        row.InGroup = 1;
        row.SkillType = c.skillType;
        row.GroupDisplay = "测试";
        row.Source = "Classic";
        // Compared as std::string, because comparing the raw pointers would compare addresses.
        row.Hero = std::string(c.name) == "T_Hero";
        r->add(row);
    }
    return r;
}

std::shared_ptr<server::CardRegistry> registry() {
    auto r = std::make_shared<server::CardRegistry>();
    r->add<T_Fighter>("T_Fighter");
    r->add<T_Brute>("T_Brute");
    r->add<T_Striker>("T_Striker");
    r->add<T_Cycler>("T_Cycler");
    r->add<T_Hero>("T_Hero");
    r->add<T_Pacifist>("T_Pacifist");
    r->add<T_Faulty>("T_Faulty");
    return r;
}

static const Numbers* find(const std::string& className) {
    for (const auto& c : kCards)
        if (className == c.name) return &c;
    return nullptr;
}

int levelOf(const std::string& className) {
    auto* c = find(className);
    // An unknown class costs 99, so a client with fewer coins skips it.
    return c ? c->level : 99;
}

int healthOf(const std::string& className) {
    auto* c = find(className);
    // With full health 0 an unknown card does not count as damaged, so plan() spends no heal on
    // it.
    return c ? c->health : 0;
}

namespace {
class TestTerrain final : public server::TerrainCatalog {
  public:
    std::vector<std::string> rowsOfGroup(int group) const override {
        if (group < 1 || group > 3) return {};
        // The row name lacks the "SE_" prefix that create() expects in the class name.
        return {"TestPlain"};
    }
    std::unique_ptr<server::SmallEnvironment> create(const std::string& className) const override {
        if (className == "SE_TestPlain") return std::make_unique<SE_TestPlain>();
        return nullptr;
    }
};
}  // namespace

std::shared_ptr<server::TerrainCatalog> terrain() {
    return std::make_shared<TestTerrain>();
}

void TestPack::EnvironmentLoading() {
    // Nine cells, each given two terrain objects of its own.
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 3; ++y)
            m_controller->board->addGrid(x, y, std::make_unique<SE_TestPlain>(),
                                         std::make_unique<SE_TestPlain>());
}

}  // namespace testcards
