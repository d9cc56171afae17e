#pragma once
// The concrete base of every buff: its id, tag, duration in the owner's turns, the flag that keeps it
// past the end of a fight, enabling on a card (with merging into a namesake), the messages to both
// players and the fight-end listener that removes buffs which do not survive fights.
//
// Buffs are shared objects: create them with std::make_shared (or Buff::give) and give them with
// setOwner. Once given to a card a buff is kept alive by its match until the match ends, so the
// battle event bus never holds a dangling listener.
//
//   auto burn = buffs::Buff::give<Flame>(target, 2, BuffTag::Negative);   // two turns of burning
//   buffs::Buff::give<PowerChange>(self, 1, BuffTag::Positive)->...;        // +1 power for the fight
//   auto keep = std::make_shared<PowerChange>(1, BuffTag::Positive);
//   keep->setKeepWhenFinishFight(true);                                    // kept after fights
//   keep->setOwner(self);

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "server/ActionEventHandler.h"
#include "server/ActionEvents.h"
#include "server/ActionListener.h"
#include "server/Buff.h"
#include "server/GameController.h"

namespace server {

class Minor;

namespace buffs {

class Buff : public server::Buff, public std::enable_shared_from_this<Buff> {
  public:
    // Removes its buff at the end of each fight unless the buff survives fights.
    class BuffEndListener final : public ActionListener<FightFinishEvent> {
      public:
        BuffEndListener(Buff* buff, GameController* con);
        void onEventCallBack(FightFinishEvent& event) override;
        int piority() const override { return 1; }
        // Unregisters and forgets the buff and the match.
        void Destroy();
        bool isDestroyed() const { return destroyed_; }

      private:
        Buff* buff;
        GameController* con;
        bool destroyed_ = false;
    };

    Buff();
    ~Buff() override;
    Buff(const Buff&) = delete;
    Buff& operator=(const Buff&) = delete;

    // Creates a buff and gives it to a card; returns it (also when it merged into a namesake).
    template <class T, class... Args>
    static std::shared_ptr<T> give(Minor* to, Args&&... args) {
        auto b = std::make_shared<T>(std::forward<Args>(args)...);
        b->setOwner(to);
        return b;
    }
    // The buff family's view of a buff found on a card (Minor::getBuff); none for none.
    static Buff* of(server::Buff* b) { return dynamic_cast<Buff*>(b); }

    // --- What every buff class defines ---
    std::string name() const override = 0;
    virtual std::string display() const { return "未知效果"; }
    virtual std::string description() const { return "未知介绍"; }

    // --- server::Buff ---
    // Gives the buff to a card (merging it into a namesake that accepts it), or with none takes it away.
    void setOwner(Minor* owner) override;
    Minor* getOwner() const override { return m_owner; }
    void disableBuff() override;
    void actionFinish() override;
    void destroy() override;
    void setKeepWhenFinishFight(bool keep) override { m_keepWhenFinishFight = keep; }
    BuffTag getTag() const override { return m_tag; }

    bool isOwner(const Minor* m) const { return m && m == m_owner; }
    // Disables the buff unless it is locked.
    void clearBuff();
    // Tells both players that the buff's effect fired.
    void triggerBuff();
    void setKeepTime(int turns) { m_keepTime = turns; }
    int getKeepTime() const { return m_keepTime; }
    bool getKeepWhenFinishFight() const { return m_keepWhenFinishFight; }
    void setTag(BuffTag tag) { m_tag = tag; }
    // The buff id (decimal 1000..9998), drawn from the match when the buff is first enabled.
    const std::string& uniqueId() const { return m_uniqueId; }
    bool isMerged() const { return isAttached; }
    Buff* host() const { return isAttached ? attached : nullptr; }
    GameController* getController() const { return m_controller; }

  protected:
    // Applies / undoes the effect (change numbers, register listeners).
    virtual void onBuffEnable() = 0;
    virtual void onBuffDisable() = 0;
    // This buff (enabled on a card) is offered a namesake; true = it has been merged into this one.
    virtual bool onDuplicated(Buff& donor) { return false; }
    // A namesake merged into this one is being disabled.
    virtual void onUnDuplicated(Buff& donor) {}

    // Merge helpers: a locked donor locks the host, and the host survives fights if either does.
    void takeTagAndKeep(const Buff& donor);

    // Registers / unregisters this buff as a listener of T on its match's bus.
    template <class T>
    void listen(ActionListener<T>* self) {
        if (m_controller && m_controller->handler) m_controller->handler->registerEvent<T>(self);
    }
    template <class T>
    void unlisten(ActionListener<T>* self) {
        if (m_controller && m_controller->handler) m_controller->handler->unregisterEvent<T>(self);
    }
    // True when the event is about this buff's owner.
    bool aboutOwner(const MinorEvent& e) const { return m_owner && e.getMinor() == m_owner; }
    // The match's random source of buffs and terrain effects.
    engine::Random& random() { return m_controller->buffRandom(); }

    BuffTag m_tag = BuffTag::Neutral;
    Minor* m_owner = nullptr;
    int m_keepTime = -1;
    bool m_keepWhenFinishFight = false;
    GameController* m_controller = nullptr;

  private:
    void sendToAll(const char* type, bool withTexts);

    std::string m_uniqueId;
    bool isAttached = false;
    Buff* attached = nullptr;
    std::unique_ptr<BuffEndListener> ls;
    // Listeners that have been replaced; kept until the buff goes, since one may still be running.
    std::vector<std::unique_ptr<BuffEndListener>> m_spentListeners;
    bool m_retained = false;
};

}  // namespace buffs
}  // namespace server
