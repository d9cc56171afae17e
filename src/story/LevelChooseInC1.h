#pragma once
// The level map of chapter 1: its template holds the background and one icon per level. Back (and
// Escape) destroys the map, so the next showing reads every icon's unlock state again, and shows the
// chapter page.

#include "ui/UIWindow.h"

namespace engine {
class Button;
}

class LevelChooseInC1 : public UIWindow {
    UI_CLASS(LevelChooseInC1, UIWindow)
  public:
    int SortOrder() const override { return 3; }
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}
    void OnShow() override {}
    void OnHide() override {}
    void OnEscape() override { OnClickBack(); }
    void OnClickBack();

    engine::Button* m_btnBack = nullptr;
};
