#pragma once
// The level map of chapter 2: its template holds the background and one icon per level. It destroys
// itself whenever it is hidden (also by a hide of all windows at a battle start), so each showing
// builds fresh icons that read the unlock state again. Back (and Escape) shows the chapter page.

#include "ui/UIWindow.h"

namespace engine {
class Button;
}

class LevelChooseInC2 : public UIWindow {
    UI_CLASS(LevelChooseInC2, UIWindow)
  public:
    int SortOrder() const override { return 3; }
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}
    void OnShow() override {}
    void OnHide() override;
    void OnEscape() override { OnClickBack(); }
    void OnClickBack();

    engine::Button* m_btnBack = nullptr;
};
