#pragma once
// The rules-side card: the base of every card class. Holds the card's live numbers, status, cell,
// side and buffs; plays its turn, takes damage and healing through the battle event bus, answers the
// player's protect, sell and heal requests and reports every change to both clients.

#include <memory>
#include <string>
#include <vector>

#include "net/MessageListener.h"
#include "net/Protocol.h"
#include "server/ActionEvents.h"

namespace server {

class Buff;
class CardRows;
class GameController;
class ServerGrid;

enum class MinorStatus { ChessBoard = 0, Deck = 1, Destroyed = 2, Special = 3 };

class Minor : public MessageListener {
  public:
    // One term of the computer opponent's placement score.
    struct worth {
        float weight;
        float value;
    };
    struct Location {
        int x;
        int y;
    };

    Minor();
    ~Minor() override;
    Minor(const Minor&) = delete;
    Minor& operator=(const Minor&) = delete;

    // Message requests of the card's own player: "Safe", "Sell", "Heal".
    std::string Identity() const final { return proto::id::Minor; }
    void onMessageReceived(const Message& message) final;

    // --- What card classes override ---
    // Once, when the card becomes a side's hero.
    virtual void InitUserSkill() {}
    // One use of the hero skill; true when the use counts.
    virtual bool TriggerUserSkill(int useTime, Minor* target) { return false; }
    // The card's id in the card table.
    virtual int A_cardID() const { return 0; }
    // When the card leaves play: unregister what onEnable registered.
    virtual void onDestroy() {}
    // At the first placement on the board: register the card's listeners.
    virtual void onEnable() {}
    // The skill.
    virtual void C_useSkill() = 0;
    // The computer opponent's terms for placing this card on the cell (base: power, skill, terrain, action).
    virtual void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms);

    // --- Creation ---
    // Reads the card's numbers from its row (by A_cardID()); throws when the row is missing.
    void loadNumbers(const CardRows& rows);
    // Joins the card to a match: registers it as a message listener and draws its id.
    void Init(GameController* con);
    void setClassName(std::string name) { className_ = std::move(name); }
    void setOnGrid(ServerGrid* cell);
    ServerGrid* getOnGrid() const { return onGrid; }

    // --- Fight and effects ---
    void action();
    void Attack(int attack);
    void Attack(Minor* target);
    void Damage(Minor* damager, DamageType type, int damage);
    void Heal(int health);
    void checkDestroy();
    void destroy();
    void roundEnd();
    void Safe(bool isPro);
    void ChangeCooldown(int change);
    void SetCooldown(int cooldown);
    void ChangePower(int change);
    void ChangeMaxHealth(int change);
    void SetMaxCooldown(int newmax);

    // --- Buffs (the buff's setOwner adds and removes itself) ---
    bool containsBuff(const std::string& buffName) const;
    Buff* getBuff(const std::string& buffName) const;
    void addBuff(std::shared_ptr<Buff> buff);
    void removeBuff(Buff* buff);
    const std::vector<std::shared_ptr<Buff>>& getBuffList() const { return buffList; }

    // --- Reports to both clients (nothing for a destroyed card) ---
    Message initMessage(const std::string& type) const;
    void updateToClient();
    void D_onAttack(Minor* target);
    void D_onDamaged(int count, DamageType type, Minor* source);
    void triggered();
    void affect(Minor* affected);
    void affect(const std::vector<Minor*>& affected);
    void affect(const std::vector<std::string>& ids);

    // --- Computer opponent ---
    float WorthDegree(ServerGrid* cell);

    // --- Accessors ---
    const std::string& getUniqueId() const { return uniqueId; }
    int getcooldownCount() const { return cooldownCount; }
    int getcurrentHealth() const { return currentHealth; }
    int getHealth() const { return currentHealth; }
    int getcurrentPower() const { return currentPower; }
    int getmaxHealth() const { return maxHealth; }
    int getMaxHealth() const { return maxHealth; }
    int getMaxCooldown() const { return maxCooldown; }
    int getLevel() const { return level; }
    int getGroup() const { return groupID; }
    const std::string& getGroupDisplay() const { return group; }
    const std::string& getSkillType() const { return skillType; }
    MinorStatus GetMinorStatus() const { return m_statu; }
    void setStatus(MinorStatus s) { m_statu = s; }
    bool getIsRed() const { return isRed; }
    void setIsRed(bool red) { isRed = red; }
    const std::string& A_name() const { return className_; }
    GameController* getController() const { return controller; }
    bool getIsProtected() const { return isProtected; }
    bool isProtecting() const { return protecting; }
    bool isAlreadyDead() const { return alreadyDead; }
    bool isDestroyed() const { return m_statu == MinorStatus::Destroyed; }
    // A level's escorted card: it must live through the battle where the level put it, so its
    // player's requests to move, swap, heal, protect or sell it are ignored.
    void setEscorted(bool v) { escorted_ = v; }
    bool isEscorted() const { return escorted_; }

  protected:
    // Sends to both players through the match (unowned); nothing without a match.
    void sendToAll(const Message& m) const;
    void firstDeathRule();

    GameController* controller = nullptr;
    bool isProtected = false;
    bool protecting = false;
    std::string uniqueId;
    MinorStatus m_statu = MinorStatus::Deck;
    ServerGrid* onGrid = nullptr;
    int level = 0;
    std::string skillType;
    int cooldownCount = 0;
    int currentHealth = 0;
    int currentPower = 0;
    int maxCooldown = 0;
    int maxHealth = 0;
    bool isRed = true;
    std::string group;
    int groupID = 0;
    std::vector<std::shared_ptr<Buff>> buffList;
    bool alreadyDead = false;

  private:
    std::string className_;
    bool escorted_ = false;
};

}  // namespace server
