#pragma once
// The result window: made hidden when the battle scene starts, it shows the win or the lose panel
// when the game ends (music out, "gamewin" or "gamelose"); its back button and Escape lead back to
// the menu scene and run the battle's hook, and the window goes.

#include "core/Delegate.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
}

namespace client {

class GameEnd : public UIWindow {
    UI_CLASS(GameEnd, UIWindow)
  public:
    int SortOrder() const override { return 7; }
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override;
    void OnShow() override {}
    void OnHide() override {}
    void OnEscape() override { back(); }

    // GAME_EVENT.GameEnd.
    void showResult(int result);
    void back();

    engine::Button* m_btnBack = nullptr;
    engine::Node* m_goWin = nullptr;
    engine::Node* m_goLose = nullptr;

  private:
    Delegate<int> listener_;
};

}  // namespace client
