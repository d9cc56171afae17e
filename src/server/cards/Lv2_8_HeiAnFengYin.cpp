/*
 * Can end the game either way through set_winner: the skill claims it for its own side, and
 * finishing a turn alone gives it to the other side.
 */
#include "server/cards/Lv2_8_HeiAnFengYin.h"

#include "server/ActionController.h"
#include "server/ServerGameDataManager.h"

namespace server {

void Lv2_8_HeiAnFengYin::C_useSkill() {
    if (!controller || !controller->dataManager || !controller->actionController) return;
    controller->dataManager->setHealth(!isRed, 0);
    controller->actionController->set_winner(isRed, kSealPiority);
}

void Lv2_8_HeiAnFengYin::onEventCallBack(MinorActionFinishEvent& e) {
    // Only its own finished turn counts, and allies() includes this card, so a size of 1 means
    // nobody else stands with it.
    if (e.getMinor() != this || allies().size() != 1 || !controller->actionController) return;
    triggered();
    controller->actionController->set_winner(!isRed, kAlonePiority);
}

void Lv2_8_HeiAnFengYin::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{1, Skill(cell)}, {0.2f, Action(cell)}});
}

}  // namespace server
