#pragma once
// The pause window: surrender (the server ends the game with the other side as winner; the tutorial
// overlay is cleared) or go back to the battle. The battle does not stop while it shows.

#include "ui/UIWindow.h"

namespace engine {
class Button;
}

namespace client {

class GamePause : public UIWindow {
    UI_CLASS(GamePause, UIWindow)
  public:
    int SortOrder() const override { return 16; }
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}
    void OnShow() override {}
    void OnHide() override {}
    void OnEscape() override;

    void surrender();

    engine::Button* m_btnSurrender = nullptr;
    engine::Button* m_btnBackToGame = nullptr;
};

}  // namespace client
