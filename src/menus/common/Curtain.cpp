/*
 * Hands the work to the transition window; if there is none, the work never runs.
 */
#include "menus/common/Curtain.h"

#include "ui/TransitionDoor.h"
#include "ui/UIManager.h"

namespace menus {
void BehindCurtain(std::function<void()> work) {
    if (auto* door = UIManager::Instance().GetWindow<TransitionDoor>()) door->MakeTransition(std::move(work));
}
}  // namespace menus
