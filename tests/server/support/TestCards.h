#pragma once
// Small card classes, a terrain and a rule pack that exercise the rules-side mechanics in tests.

#include <functional>
#include <memory>
#include <string>

#include "server/CardRegistry.h"
#include "server/CardRows.h"
#include "server/GamePacks.h"
#include "server/Minor.h"
#include "server/SmallEnvironment.h"

namespace testcards {

// Only fights. Level 1.
class T_Fighter : public server::Minor {
  public:
    int A_cardID() const override { return 901; }
    void C_useSkill() override {}
};

// Strong fighter. Level 2.
class T_Brute : public server::Minor {
  public:
    int A_cardID() const override { return 902; }
    void C_useSkill() override {}
};

// Skill (after two attacks, once): 2 skill damage to its target. Level 1.
class T_Striker : public server::Minor {
  public:
    int A_cardID() const override { return 903; }
    void C_useSkill() override;
};

// Skill every turn ("Cycle", cooldown 0): 1 skill damage to its target, then heals itself by 1. Level 1.
class T_Cycler : public server::Minor {
  public:
    int A_cardID() const override { return 904; }
    void C_useSkill() override;
};

// A hero: its power deals 3 skill damage to the target, twice at most; counts only with a target.
class T_Hero : public server::Minor {
  public:
    int A_cardID() const override { return 905; }
    void C_useSkill() override {}
    void InitUserSkill() override { ++initCalls; }
    bool TriggerUserSkill(int useTime, server::Minor* target) override;
    int initCalls = 0;
};

// A weak fighter with 0 power. Level 1.
class T_Pacifist : public server::Minor {
  public:
    int A_cardID() const override { return 906; }
    void C_useSkill() override {}
};

// A card whose skill throws (cooldown 0, once).
class T_Faulty : public server::Minor {
  public:
    int A_cardID() const override { return 907; }
    void C_useSkill() override;
};

std::shared_ptr<server::TableCardRows> rows();
std::shared_ptr<server::CardRegistry> registry();
// The level of a test card class (what the client reads from its card data).
int levelOf(const std::string& className);
int healthOf(const std::string& className);

// A terrain without effect.
class SE_TestPlain : public server::SmallEnvironment {
  public:
    SE_TestPlain() { m_name = "TestPlain"; }
    int A_cardID() const override { return 1; }
    void initBuff(std::vector<std::shared_ptr<server::Buff>>&) override {}
    std::string className() const override { return "SE_TestPlain"; }
};

// Terrain rows of groups 1..3 and their classes.
std::shared_ptr<server::TerrainCatalog> terrain();

// Lays SE_TestPlain on all cells; runs an optional set-up once loaded.
class TestPack : public server::GamePacks {
  public:
    void EnvironmentLoading() override;
    void onGameLoaded() override {
        if (onLoaded) onLoaded(*m_controller);
    }
    std::function<void(server::GameController&)> onLoaded;
};

}  // namespace testcards

namespace testcards {

// A buff that only records what is done to it.
class TestBuff : public server::Buff, public std::enable_shared_from_this<TestBuff> {
  public:
    explicit TestBuff(std::vector<std::string>& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    std::string name() const override { return "TestBuff"; }
    void setOwner(server::Minor* owner) override;
    server::Minor* getOwner() const override { return owner_; }
    void disableBuff() override;
    void actionFinish() override { log_.push_back(tag_ + " turn"); }
    void destroy() override { disableBuff(); }
    void setKeepWhenFinishFight(bool keep) override { kept = keep; }
    server::BuffTag getTag() const override { return server::BuffTag::Locked; }
    bool kept = false;

  private:
    std::vector<std::string>& log_;
    std::string tag_;
    server::Minor* owner_ = nullptr;
};

// A terrain giving one TestBuff, named by its tag.
class SE_TestBuffed : public server::SmallEnvironment {
  public:
    SE_TestBuffed(std::vector<std::string>& log, std::string tag) : log_(log), tag_(std::move(tag)) {
        m_name = "TestBuffed";
    }
    int A_cardID() const override { return 2; }
    void initBuff(std::vector<std::shared_ptr<server::Buff>>& list) override {
        list.push_back(std::make_shared<TestBuff>(log_, tag_));
    }
    std::string className() const override { return "SE_TestBuffed"; }

  private:
    std::vector<std::string>& log_;
    std::string tag_;
};

}  // namespace testcards
