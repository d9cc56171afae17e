#pragma once
// The battle events. Each is raised twice with the same object: before the change (listeners may
// alter or cancel it) and after it.

#include <string>

namespace server {

class Minor;

enum class DamageType { Attack = 0, Skill = 1, Environment = 2, Buff = 3 };

// "attack", "skill", "environment", "buff".
const char* damageTypeName(DamageType t);

class Event {
  public:
    virtual ~Event() = default;
    void setCancelled(bool c) { cancelled = c; }
    bool isCancelled() const { return cancelled; }

  private:
    bool cancelled = false;
};

// An event about one card (its subject). Reaches listeners only while the subject is on the board.
class MinorEvent : public Event {
  public:
    explicit MinorEvent(Minor* subject) : minor(subject) {}
    void setMinor(Minor* m) { minor = m; }
    Minor* getMinor() const { return minor; }

  private:
    Minor* minor;
};

class MinorIntoBoardEvent final : public MinorEvent {
  public:
    using MinorEvent::MinorEvent;
};

// The subject takes its turn; the target and whether the turn is the skill may be changed before.
class MinorActionEvent final : public MinorEvent {
  public:
    explicit MinorActionEvent(Minor* subject) : MinorEvent(subject) {}
    void setTarget(Minor* t) { target = t; }
    Minor* getTarget() const { return target; }
    void setUseSkill(bool s) { isSkill = s; }
    bool isUseSkill() const { return isSkill; }

  private:
    Minor* target = nullptr;
    bool isSkill = false;
};

class MinorActionFinishEvent final : public MinorEvent {
  public:
    using MinorEvent::MinorEvent;
};

// Damage with no card as its source.
class MinorDamagedEvent : public MinorEvent {
  public:
    explicit MinorDamagedEvent(Minor* subject) : MinorEvent(subject) {}
    // A negative amount is ignored.
    void setDamage(int d) {
        if (d >= 0) damage = d;
    }
    int getDamage() const { return damage; }
    void setType(DamageType t) { type = t; }
    DamageType getType() const { return type; }

  private:
    int damage = 0;
    DamageType type = DamageType::Attack;
};

// Damage dealt by a card.
class MinorDamagedByMinorEvent final : public MinorDamagedEvent {
  public:
    explicit MinorDamagedByMinorEvent(Minor* subject) : MinorDamagedEvent(subject) {}
    void setDamager(Minor* d) { damager = d; }
    Minor* getDamager() const { return damager; }

  private:
    Minor* damager = nullptr;
};

// Base of the events that may name the card that dealt the fatal damage.
class MinorKillerEvent : public MinorEvent {
  public:
    using MinorEvent::MinorEvent;
    void setKiller(Minor* k) { damager = k; }
    Minor* getKiller() const { return damager; }

  private:
    Minor* damager = nullptr;
};

class MinorDeathEvent final : public MinorKillerEvent {
  public:
    using MinorKillerEvent::MinorKillerEvent;
};

class MinorHealEvent final : public MinorEvent {
  public:
    using MinorEvent::MinorEvent;
    // A negative amount is ignored.
    void setHeal(int h) {
        if (h >= 0) heal = h;
    }
    int getHeal() const { return heal; }

  private:
    int heal = 0;
};

// A protected subject would have died and stays at 1 health.
class MinorProtectedEvent final : public MinorKillerEvent {
  public:
    using MinorKillerEvent::MinorKillerEvent;
};

class FightStartEvent final : public Event {
  public:
    explicit FightStartEvent(int round) : m_round(round) {}
    int getRound() const { return m_round; }

  private:
    int m_round;
};

class FightFinishEvent final : public Event {
  public:
    // winner: 1 = P1 won the fight, -1 = P2 won, 0 = draw.
    FightFinishEvent(int round, int winner) : m_round(round), m_winner(winner) {}
    int getRound() const { return m_round; }
    int getWinner() const { return m_winner; }

  private:
    int m_round;
    int m_winner;
};

}  // namespace server
