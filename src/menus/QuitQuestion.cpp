/*
 * Asks through the confirm box and, on confirmation, quits the current engine if there is one.
 */
#include "menus/QuitQuestion.h"

#include "engine/Engine.h"
#include "ui/ConfirmBox.h"

namespace menus {

void AskToQuit() {
    ConfirmBox::AskConfirm(kQuitQuestion, [] {
        if (engine::Engine* e = engine::Engine::current()) e->quit();
    });
}

}  // namespace menus
