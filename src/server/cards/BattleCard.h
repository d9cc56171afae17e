#pragma once
// The common shape of the game's card classes: a card class derives BattleCard (itself a Minor) and
// adds only its id (A_cardID), its skill (C_useSkill), its listeners (registered with listen() in
// onEnable or InitUserSkill, with one piority() for all of them), its hero power (InitUserSkill,
// TriggerUserSkill) and its placement terms (CalWorthDegree). What many cards do is here once:
//
//   targets and lists   targetOf(), randomEnemy(), randomAlly(), allies(), enemies(), everyCard(),
//                       damagedAllies(), sameSide()
//   random draws        draw(n), draw(a, b), drawReal(), pick(list): the cards' shared source;
//                       randomEnemy()/randomAlly()/boardPick(list): the board's source
//   effects             skillDamage(), attackDamage(), skillStrike(), powerForFight(), healthForFight(),
//                       give(), gainCoins(), removeFromPlay(); affect() and triggered() are Minor's
//   listeners           listen<T>(), unlisten<T>(), unlistenAll() (the base onDestroy calls it)
//   hero powers         withinUses(useTime, limit), removalPower(); the player counts the uses that
//                       return true
//   worth terms         Power(), Skill(cell), Env(cell), Action(cell), Safety(cell), setTerms()

#include <functional>
#include <initializer_list>
#include <memory>
#include <typeinfo>
#include <vector>

#include "server/ActionEventHandler.h"
#include "server/GameController.h"
#include "server/Minor.h"

namespace server {

class BasePlayer;
class Buff;
class GamingBoard;
class ServerGrid;

class BattleCard : public Minor {
  public:
    // A hero power limited to `limit` uses may be used once more after `useTime` counted uses.
    static bool withinUses(int useTime, int limit) { return useTime >= 0 && useTime < limit; }

    // Unregisters every listener the card registered with listen().
    void onDestroy() override { unlistenAll(); }

  protected:
    // --- The match around the card (none while the card has no match) ---
    GamingBoard* board() const;
    int round() const;
    // The player of the card's side (for a hero: its own player).
    BasePlayer* ownPlayer() const;
    bool sameSide(const Minor* m) const { return m && m->getIsRed() == isRed; }

    // --- Cards it sees (include cards at 0 health or less not yet removed) ---
    // The card its normal attack would hit: the first enemy in its lane from the front row, else a
    // random enemy (board's source), else none. None when the card is not on a cell.
    Minor* targetOf();
    // The card that would be its target from a cell of its side (for placement terms).
    Minor* targetFrom(ServerGrid* cell);
    std::vector<Minor*> allies() const;         // own side in cell order, itself included
    std::vector<Minor*> enemies() const;        // the other side in cell order
    std::vector<Minor*> everyCard() const;      // red side, then blue side
    std::vector<Minor*> damagedAllies() const;  // allies below their maximum health
    Minor* randomEnemy();  // uniform over the enemies (board's source); none without enemies
    Minor* randomAlly();   // uniform over the allies (board's source); none without allies

    // --- Random draws through the match's sources (scriptable in tests, see CardDraws) ---
    int draw(int n);         // [0, n) from the cards' shared source; 0 without a draw when n <= 0
    int draw(int a, int b);  // [a, b)
    double drawReal();       // [0, 1)
    // One element drawn uniformly (cards' source, Next(0, count)); none for an empty list.
    template <class T>
    T* pick(const std::vector<T*>& list) {
        if (list.empty()) return nullptr;
        return list[static_cast<size_t>(draw(static_cast<int>(list.size())))];
    }
    // The same from the board's source.
    Minor* boardPick(const std::vector<Minor*>& list);

    // --- Effects ---
    void skillDamage(Minor* victim, int amount);   // Skill damage with this card as damager
    void attackDamage(Minor* victim, int amount);  // Attack damage with this card as damager
    // +N power (or health) for the fight: tag Positive (Negative below 0); kept = survives fights.
    void powerForFight(Minor* target, int amount, bool kept = false);
    void healthForFight(Minor* target, int amount, bool kept = false);
    // Gives a buff to a card (merging into a namesake where its rules allow; the match keeps it alive).
    void give(Minor* target, std::shared_ptr<Buff> buff);
    // +N coins for the card's side; false (nothing changed) when it would go below zero.
    bool gainCoins(int amount);
    // Removes a card from play the way a sale does, then the card's side gains coins equal to the round.
    void removeFromPlay(Minor* target);
    // Affects the victim and deals it N Skill damage; nothing without a victim.
    void skillStrike(Minor* victim, int amount);

    // --- Hero powers ---
    // The power that removes the target from play for coins equal to the round (removeFromPlay), within
    // `limit` uses; false (not counted) beyond the limit or without a target.
    bool removalPower(int useTime, int limit, Minor* target);

    // --- Listeners on the match's event bus, remembered for unlistenAll ---
    template <class T>
    void listen(ActionListener<T>* listener) {
        if (!controller || !controller->handler) return;
        controller->handler->registerEvent<T>(listener);
        regs_.push_back(
            {&typeid(T), listener, [listener](ActionEventHandler& h) { h.unregisterEvent<T>(listener); }});
    }
    // Removes one registration made with listen().
    template <class T>
    void unlisten(ActionListener<T>* listener) {
        for (auto it = regs_.begin(); it != regs_.end(); ++it) {
            if (*it->type == typeid(T) && it->listener == static_cast<const void*>(listener)) {
                auto undo = std::move(it->undo);
                regs_.erase(it);
                if (controller && controller->handler) undo(*controller->handler);
                return;
            }
        }
    }
    void unlistenAll();
    // Registrations made with listen() and not yet removed.
    size_t listening() const { return regs_.size(); }

    // --- Placement terms (the computer opponent's scoring functions) ---
    float Power();
    static float Skill(ServerGrid* cell);
    static float Env(ServerGrid* cell);
    static float Action(ServerGrid* cell);
    static float Safety(ServerGrid* cell);
    // Appends the card's own terms (a class that calls it in place of the base replaces the base terms).
    static void setTerms(std::vector<worth>& terms, std::initializer_list<worth> own) {
        terms.insert(terms.end(), own.begin(), own.end());
    }

  private:
    struct Registration {
        const std::type_info* type;
        const void* listener;
        std::function<void(ActionEventHandler&)> undo;
    };
    std::vector<Registration> regs_;
};

}  // namespace server
