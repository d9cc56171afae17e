/*
 * Gives card classes guarded access to their match: without one, lookups yield null, zero or empty
 * lists and the draws return their lower bound. Targets and lists come from the board, and effects
 * go out through Damage, setOwner and the coin manager. Two random sources are in use, the board's
 * for picking enemies and allies and the match's card source for draw and drawReal. Moving a call
 * from one to the other changes the results of later draws from both.
 */
#include "server/cards/BattleCard.h"

#include "server/BasePlayer.h"
#include "server/Buff.h"
#include "server/CoinManager.h"
#include "server/GamingBoard.h"
#include "server/PowerCalculate.h"
#include "server/ServerDeckPool.h"
#include "server/ServerGrid.h"
#include "server/buffs/HealthChange.h"
#include "server/buffs/PowerChange.h"
#include "server/cards/CardDraws.h"

namespace server {

GamingBoard* BattleCard::board() const {
    return controller ? controller->board.get() : nullptr;
}

int BattleCard::round() const {
    return controller && controller->board ? controller->board->getRound() : 0;
}

BasePlayer* BattleCard::ownPlayer() const {
    return controller ? controller->playerOf(isRed) : nullptr;
}

Minor* BattleCard::targetOf() {
    return targetFrom(onGrid);
}

Minor* BattleCard::targetFrom(ServerGrid* cell) {
    GamingBoard* b = board();
    if (!b || !cell) return nullptr;
    if (Minor* front = b->getFront(!isRed, cell->getY())) return front;
    // An empty lane costs a draw from the board's source, even when a cell is merely being scored.
    return randomEnemy();
}

std::vector<Minor*> BattleCard::allies() const {
    GamingBoard* b = board();
    return b ? b->getOneSideMinor(isRed) : std::vector<Minor*>{};
}

std::vector<Minor*> BattleCard::enemies() const {
    GamingBoard* b = board();
    return b ? b->getOneSideMinor(!isRed) : std::vector<Minor*>{};
}

std::vector<Minor*> BattleCard::everyCard() const {
    GamingBoard* b = board();
    return b ? b->getAllMinor() : std::vector<Minor*>{};
}

std::vector<Minor*> BattleCard::damagedAllies() const {
    std::vector<Minor*> out;
    // The list includes this card, so a damaged card finds itself among the results.
    for (Minor* m : allies())
        if (m->getcurrentHealth() < m->getmaxHealth()) out.push_back(m);
    return out;
}

Minor* BattleCard::boardPick(const std::vector<Minor*>& list) {
    GamingBoard* b = board();
    if (!b || list.empty()) return nullptr;
    return list[static_cast<size_t>(CardDraws::next(b->random(), static_cast<int>(list.size())))];
}

Minor* BattleCard::randomEnemy() {
    return boardPick(enemies());
}

Minor* BattleCard::randomAlly() {
    return boardPick(allies());
}

int BattleCard::draw(int n) {
    return draw(0, n);
}

int BattleCard::draw(int a, int b) {
    // An empty range returns its lower bound and leaves the random source untouched, so draw(0)
    // gives 0.
    if (!controller || b <= a) return a;
    return CardDraws::next(controller->minorRandom(), a, b);
}

double BattleCard::drawReal() {
    return controller ? CardDraws::nextDouble(controller->minorRandom()) : 0.0;
}

void BattleCard::skillDamage(Minor* victim, int amount) {
    if (victim) victim->Damage(this, DamageType::Skill, amount);
}

void BattleCard::attackDamage(Minor* victim, int amount) {
    if (victim) victim->Damage(this, DamageType::Attack, amount);
}

void BattleCard::give(Minor* target, std::shared_ptr<Buff> buff) {
    if (!target || !buff) return;
    buff->setOwner(target);
}

namespace {
// Zero counts as Positive. Since summing buffs merge only under equal tags, a +1 and a -1 stay
// separate buffs on the card.
BuffTag tagOf(int amount) {
    return amount < 0 ? BuffTag::Negative : BuffTag::Positive;
}
}  // namespace

void BattleCard::powerForFight(Minor* target, int amount, bool kept) {
    auto b = std::make_shared<PowerChange>(amount, tagOf(amount));
    // Must precede give, because a namesake compares this flag when it decides whether to merge.
    b->setKeepWhenFinishFight(kept);
    give(target, std::move(b));
}

void BattleCard::healthForFight(Minor* target, int amount, bool kept) {
    auto b = std::make_shared<HealthChange>(amount, tagOf(amount));
    b->setKeepWhenFinishFight(kept);
    give(target, std::move(b));
}

bool BattleCard::gainCoins(int amount) {
    if (!controller || !controller->coinManager) return false;
    return controller->coinManager->changeCoin(isRed, amount);
}

void BattleCard::removeFromPlay(Minor* target) {
    if (!target || !controller) return;
    // The target may be this very card, so the match is held in a local in case the removal clears
    // the member.
    GameController* game = controller;
    game->minorPool->DestroySpecificCard(target);
    // Paid to this card's side whichever side the target was on; in round 4 that is 4 coins.
    game->coinManager->changeCoin(isRed, game->board->getRound());
}

void BattleCard::skillStrike(Minor* victim, int amount) {
    if (!victim) return;
    // Comes before the damage, which may bring the victim down.
    affect(victim);
    skillDamage(victim, amount);
}

bool BattleCard::removalPower(int useTime, int limit, Minor* target) {
    // With a limit of 2, use counts 0 and 1 pass and 2 is refused. A refusal returns before
    // anything is removed.
    if (!withinUses(useTime, limit) || !target) return false;
    removeFromPlay(target);
    return true;
}

void BattleCard::unlistenAll() {
    // The list is taken out first, so an undo that reaches back into listen or unlisten cannot
    // disturb the loop. It ends up empty even when there is no bus left to unregister from.
    auto regs = std::move(regs_);
    regs_.clear();
    if (!controller || !controller->handler) return;
    for (auto& r : regs) r.undo(*controller->handler);
}

// Scores the card itself, while the four terms below score a cell and are static, so they know
// nothing of the card being placed.
float BattleCard::Power() {
    return PowerCalculate::PowerPiority(this);
}
float BattleCard::Skill(ServerGrid* cell) {
    return PowerCalculate::SkillPiority(cell);
}
float BattleCard::Env(ServerGrid* cell) {
    return PowerCalculate::EnvironmentPiority(cell);
}
float BattleCard::Action(ServerGrid* cell) {
    return PowerCalculate::ActionPiority(cell);
}
float BattleCard::Safety(ServerGrid* cell) {
    return PowerCalculate::SafetyPiority(cell);
}

}  // namespace server
