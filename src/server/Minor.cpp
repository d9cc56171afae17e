/*
 * Carries a card through a match: its numbers come from a card row, Init ties it to the match,
 * setOnGrid enables it on its first cell, and action() then plays its turns, with attacks ending
 * in the target's Damage(). Turns, damage, healing and deaths are announced on the controller's
 * handler twice, with false first, while listeners can still change the outcome, then with true. A
 * fall only sets alreadyDead; checkDestroy() later removes the card through destroy(), which cuts
 * its cell, buffs, controller and id. Reports to the clients pass through sendToAll(), which sends
 * nothing once the card is destroyed.
 */
#include "server/Minor.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "core/Log.h"
#include "engine/EngineLog.h"
#include "net/Protocol.h"
#include "server/ActionController.h"
#include "server/ActionEventHandler.h"
#include "server/Buff.h"
#include "server/CardRows.h"
#include "server/CoinManager.h"
#include "server/GameController.h"
#include "server/GamingBoard.h"
#include "server/PowerCalculate.h"
#include "server/ServerDeckPool.h"
#include "server/ServerGrid.h"
#include "server/Wire.h"

namespace server {

Minor::Minor() = default;
Minor::~Minor() = default;

void Minor::loadNumbers(const CardRows& rows) {
    auto r = rows.row(A_cardID());
    if (!r)
        throw std::runtime_error("no card row for " + className_ + " (card id " + std::to_string(A_cardID()) +
                                 ")");
    maxCooldown = cooldownCount = r->Cooldown;
    currentHealth = maxHealth = r->Health;
    currentPower = r->Power;
    level = r->Level;
    groupID = r->InGroup;
    skillType = r->SkillType;
    group = r->GroupDisplay;
}

void Minor::Init(GameController* con) {
    // The id first: when none is left the card is not registered anywhere.
    uniqueId = std::to_string(con->acquireCardId());
    controller = con;
    con->registerMessageListener(this);
}

void Minor::setOnGrid(ServerGrid* cell) {
    // Only the step from no cell to a cell counts as entering the board. A move between cells just
    // replaces the pointer, so onEnable() does not register the card's listeners a second time.
    if (cell && !onGrid) {
        controller = cell->getGameController();
        m_statu = MinorStatus::ChessBoard;
        // onEnable() runs with the status already ChessBoard but onGrid still null; the entry
        // event goes out once the cell is set.
        onEnable();
        onGrid = cell;
        MinorIntoBoardEvent e(this);
        controller->handler->callEvent(e, false);
        controller->handler->callEvent(e, true);
    } else {
        onGrid = cell;
    }
}

// --- Requests ---

void Minor::onMessageReceived(const Message& m) {
    auto uuid = m.get(proto::key::Uuid);
    // destroy() empties the id, so without the empty check a request with an empty uuid would
    // match a destroyed card.
    if (!uuid || uniqueId.empty() || *uuid != uniqueId) return;
    if (m.getIsP1() != isRed || !controller) return;
    // Only the side's own cards on the board, while the players prepare: the board is frozen while
    // a fight runs (from "roundStart" to "roundEnd").
    if (m_statu != MinorStatus::ChessBoard) return;
    if (controller->phase() != GameController::Phase::Preparation) return;
    if (escorted_) return;
    auto type = m.get(proto::key::Type);
    if (!type) return;
    if (*type == proto::type::Safe) {
        Safe(!isProtected);
    } else if (*type == proto::type::Sell) {
        GameController* game = controller;
        game->coinManager->changeCoin(isRed, 1);
        game->minorPool->DestroySpecificCard(this);
    } else if (*type == proto::type::HealRequest) {
        // Full health is checked before the coin is taken, so a request that cannot heal costs
        // nothing.
        if (currentHealth >= maxHealth) return;
        if (!controller->coinManager->changeCoin(isRed, -1)) return;
        Heal(2);
    }
}

// --- Fight ---

void Minor::action() {
    if (m_statu != MinorStatus::ChessBoard) return;
    GameController* game = controller;
    // Taken at the start because controller becomes null if something in this turn destroys the
    // card, while the events below still need the handler.
    ActionEventHandler& h = *game->handler;
    MinorActionEvent e(this);
    e.setTarget(game->board->getTarget(this));
    // Decided before this turn's countdown: a count of 2 gives two attacking turns (2 to 1, 1 to
    // 0) and the skill on the third. Listeners may change the choice through the event.
    e.setUseSkill(cooldownCount == 0);
    h.callEvent(e, false);
    sendToAll(initMessage(proto::type::Action));
    if (e.isCancelled()) {
        // A cancelled turn still counts the cooldown down.
        if (cooldownCount > 0) --cooldownCount;
    } else if (e.isUseSkill()) {
        sendToAll(initMessage(proto::type::Skill));
        // A count of -1 is neither counted down nor equal to 0, so later turns do not fire a skill
        // that is not "Cycle" by themselves. The count is set before the skill runs, so a cooldown
        // change made inside C_useSkill() is kept.
        cooldownCount = skillType == "Cycle" ? maxCooldown : -1;
        C_useSkill();
    } else {
        if (cooldownCount > 0) --cooldownCount;
        if (currentPower > 0 && e.getTarget()) Attack(e.getTarget());
    }
    h.callEvent(e, true);
    MinorActionFinishEvent f(this);
    h.callEvent(f, false);
    // Iterates over a copy, since a buff may remove itself from buffList in actionFinish(); the
    // copy also keeps it alive until the loop ends.
    auto buffs = buffList;
    for (auto& b : buffs) b->actionFinish();
    updateToClient();
    h.callEvent(f, true);
}

// Strikes with the given amount instead of currentPower, at the target the board names at this
// moment, which may differ from the one in the turn's event.
void Minor::Attack(int attack) {
    if (isDestroyed() || !controller) return;
    Minor* target = controller->board->getTarget(this);
    if (!target) return;
    D_onAttack(target);
    target->Damage(this, DamageType::Attack, attack);
}

void Minor::Attack(Minor* target) {
    if (isDestroyed() || !target) return;
    D_onAttack(target);
    target->Damage(this, DamageType::Attack, currentPower);
}

void Minor::Damage(Minor* damager, DamageType type, int damage) {
    if (m_statu != MinorStatus::ChessBoard) return;
    GameController* game = controller;
    ActionEventHandler& h = *game->handler;
    MinorDamagedEvent plain(this);
    MinorDamagedByMinorEvent byMinor(this);
    // One of the two events is sent, never both: byMinor when a card did the damage, plain when
    // damager is null.
    MinorDamagedEvent* e = &plain;
    if (damager) {
        byMinor.setDamager(damager);
        e = &byMinor;
    }
    e->setType(type);
    // Negative damage becomes 0 before the event; health then falls by whatever amount the
    // listeners leave in it.
    e->setDamage(std::max(0, damage));
    h.callEvent(e, false);
    if (e->isCancelled()) return;
    currentHealth -= e->getDamage();
    updateToClient();
    D_onDamaged(e->getDamage(), type, damager);
    h.callEvent(e, true);
    // Once protection has been triggered, further hits are still reported and announced but leave
    // the card at 1 health until roundEnd(), so the branch below does not run again in that time.
    if (protecting) {
        currentHealth = 1;
        updateToClient();
    }
    if (currentHealth > 0) return;
    // A protected card is not marked dead when it falls: it stays on the board with 1 health and
    // the other side is set as the winner.
    if (isProtected) {
        MinorProtectedEvent pe(this);
        h.callEvent(pe, false);
        // Set before the extra turn, so damage that comes back to the card during firstDeathRule()
        // is caught by the check above instead of entering this branch again.
        protecting = true;
        firstDeathRule();
        h.callEvent(pe, true);
        currentHealth = 1;
        updateToClient();
        game->actionController->set_winner(!isRed, 2);
        return;
    }
    // A fallen card stays on the board until checkDestroy() and can be hit again; it must not die
    // twice.
    if (alreadyDead) return;
    alreadyDead = true;
    firstDeathRule();
    MinorDeathEvent de(this);
    de.setKiller(damager);
    h.callEvent(de, false);
    // A listener may have raised the health during the first call. Above 0 the death is dropped,
    // and a later fall goes through the whole sequence again.
    if (currentHealth <= 0)
        h.callEvent(de, true);
    else
        alreadyDead = false;
}

// The first card of the side that acts second to fall in a fight takes one extra turn at once.
void Minor::firstDeathRule() {
    if (!controller) return;
    ActionController& ac = *controller->actionController;
    if (isRed != ac.getFirstActionPlayer() && !ac.firstDeathActioned()) {
        // Marked before the turn, so another card that falls during it gets no extra turn.
        // action() tests only the board status, which lets the fallen card act with its health at
        // 0 or below.
        ac.setFirstDeathActioned();
        action();
    }
}

void Minor::Heal(int health) {
    if (isDestroyed() || !controller) return;
    ActionEventHandler& h = *controller->handler;
    MinorHealEvent e(this);
    e.setHeal(std::max(0, health));
    h.callEvent(e, false);
    // Clipped to the missing health after listeners have had their say: a heal of 2 on a card at 9
    // of 10 gives 1. At full health the amount is 0 and the event is marked cancelled, but the
    // second call is still made.
    int amount = std::min(e.getHeal(), maxHealth - currentHealth);
    e.setHeal(amount);
    if (amount <= 0) {
        e.setCancelled(true);
    } else if (!e.isCancelled()) {
        currentHealth += amount;
        updateToClient();
        sendToAll(initMessage(proto::type::Heal).add(proto::key::Count, amount));
    }
    h.callEvent(e, true);
}

void Minor::checkDestroy() {
    if (alreadyDead && !isDestroyed()) {
        // Sent before destroy(), which takes away the id and the controller the report needs.
        sendToAll(initMessage(proto::type::Death));
        destroy();
    }
}

void Minor::destroy() {
    if (isDestroyed()) return;
    // The status changes first, so a nested call returns at once and nothing below sends reports.
    // onDestroy() still finds the controller, cell and id in place.
    m_statu = MinorStatus::Destroyed;
    onDestroy();
    if (onGrid && onGrid->getMinor() == this) onGrid->kickMinor();
    // Works on a copy because destroying a buff may take it out of buffList; the last added goes
    // first.
    auto buffs = buffList;
    for (auto it = buffs.rbegin(); it != buffs.rend(); ++it) (*it)->destroy();
    onGrid = nullptr;
    buffList.clear();
    controller = nullptr;
    uniqueId.clear();
}

void Minor::roundEnd() {
    // isProtected stays set, so the card is protected again in the next fight.
    protecting = false;
}

void Minor::Safe(bool isPro) {
    isProtected = isPro;
    sendToAll(initMessage(proto::type::Safe).add(proto::key::Count, isPro));
}

void Minor::ChangeCooldown(int change) {
    // A maxCooldown of -1 shuts out all three cooldown setters.
    if (maxCooldown == -1) return;
    cooldownCount = std::max(0, cooldownCount + change);
    updateToClient();
}

void Minor::SetCooldown(int cooldown) {
    if (maxCooldown == -1) return;
    cooldownCount = std::max(0, cooldown);
    updateToClient();
}

void Minor::ChangePower(int change) {
    currentPower = std::max(0, currentPower + change);
    updateToClient();
}

void Minor::ChangeMaxHealth(int change) {
    // A raise also heals by the same amount, while a cut only clips: 5 of 8 becomes 7 of 10 with
    // +2, stays 5 with -2 (5 of 6), and becomes 4 of 4 with -4.
    maxHealth += change;
    if (change > 0)
        currentHealth += change;
    else if (currentHealth > maxHealth)
        currentHealth = maxHealth;
    updateToClient();
}

void Minor::SetMaxCooldown(int newmax) {
    if (newmax < 0 || maxCooldown == -1) return;
    // The running count is left alone; the new maximum counts from the next time a "Cycle" skill
    // is used.
    maxCooldown = newmax;
}

// --- Buffs ---

bool Minor::containsBuff(const std::string& buffName) const {
    return getBuff(buffName) != nullptr;
}

Buff* Minor::getBuff(const std::string& buffName) const {
    for (auto& b : buffList)
        if (b->name() == buffName) return b.get();
    return nullptr;
}

void Minor::addBuff(std::shared_ptr<Buff> buff) {
    if (buff) buffList.push_back(std::move(buff));
}

void Minor::removeBuff(Buff* buff) {
    auto it = std::find_if(buffList.begin(), buffList.end(), [&](const auto& b) { return b.get() == buff; });
    if (it != buffList.end()) buffList.erase(it);
}

// --- Reports ---

Message Minor::initMessage(const std::string& type) const {
    return wire::typed(proto::id::Minor, type).add(proto::key::Uuid, uniqueId);
}

void Minor::sendToAll(const Message& m) const {
    if (controller && !isDestroyed()) controller->SendToAll(m);
}

void Minor::updateToClient() {
    sendToAll(initMessage(proto::type::Update)
                  .add(proto::key::Power, currentPower)
                  .add(proto::key::Health, currentHealth)
                  .add(proto::key::Cooldown, cooldownCount));
}

void Minor::D_onAttack(Minor* target) {
    if (!target) return;
    sendToAll(initMessage(proto::type::Attack).add(proto::key::Target, target->getUniqueId()));
}

void Minor::D_onDamaged(int count, DamageType type, Minor* source) {
    Message m = initMessage(proto::type::Damaged);
    m.add(proto::key::Count, count).add(proto::key::DamageType, damageTypeName(type));
    if (source) m.add(proto::key::Damager, source->getUniqueId());
    sendToAll(m);
}

void Minor::triggered() {
    sendToAll(initMessage(proto::type::Triggered));
}

void Minor::affect(Minor* affected) {
    affect(std::vector<Minor*>{affected});
}

void Minor::affect(const std::vector<Minor*>& affected) {
    std::vector<std::string> ids;
    for (Minor* m : affected)
        if (m) ids.push_back(m->getUniqueId());
    affect(ids);
}

void Minor::affect(const std::vector<std::string>& ids) {
    sendToAll(initMessage(proto::type::Affect)
                  .add(proto::key::Target, wire::join(ids, proto::kCardEntrySeparator)));
}

// --- Computer opponent ---

void Minor::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    terms.push_back({1.0f, PowerCalculate::PowerPiority(this)});
    // Weight 0 takes the skill term out of both the sum and the divisor for a card without a
    // positive cooldown.
    terms.push_back({maxCooldown > 0 ? 0.5f : 0.0f, PowerCalculate::SkillPiority(cell)});
    terms.push_back({0.2f, PowerCalculate::EnvironmentPiority(cell)});
    terms.push_back({0.2f, PowerCalculate::ActionPiority(cell)});
}

float Minor::WorthDegree(ServerGrid* cell) {
    if (!cell || !controller || cell->isP1() != isRed) {
        Log::Assertion("AI无需尝试将随从放在对方的格子上。");
        return 0;
    }
    engine::EngineLog::info("金币/花费： " + std::to_string(controller->coinManager->getBlueCoin()) + " " +
                            std::to_string(level));
    if (controller->coinManager->getCoin(isRed) < level) {
        engine::EngineLog::info("检查" + A_name() + "时金币不足");
        return 0;
    }
    std::vector<worth> terms;
    CalWorthDegree(cell, terms);
    // Cheaper cards score higher: level 2 gives 0.6. With the base terms at power 0.8, skill 1,
    // terrain 0.5 and action 1, the sum is 1.72 over weights of 2.1, a score of about 0.82.
    terms.push_back({0.2f, 1.0f - static_cast<float>(level) / 5.0f});
    float sum = 0, weights = 0;
    for (const auto& t : terms) {
        sum += t.weight * t.value;
        weights += t.weight;
    }
    float score = weights > 0 ? sum / weights : 0;
    engine::EngineLog::info("角色" + A_name() + "的评分为 " + wire::decimalReal(score));
    return score;
}

}  // namespace server
