#pragma once
// The collection hub behind the main menu's collection button: the deck list, the terrain book, a
// third entry still to come (敬请期待; it does nothing), the settings and the way back.

#include "ui/UIWindow.h"

namespace engine {
class Button;
}

class CollectionMainMenu : public UIWindow {
    UI_CLASS(CollectionMainMenu, UIWindow)
  public:
    int SortOrder() const override { return -10; }
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}
    void OnShow() override {}
    void OnHide() override {}

    void OnClickDeckEdit();
    void OnClickEnvList();
    void OnClickLeave();

    engine::Button* m_btnGoToDeckEdit = nullptr;
    engine::Button* m_btnGoToEnvList = nullptr;
    engine::Button* m_btnGoToUnKnown = nullptr;
    engine::Button* m_btnLeave = nullptr;
    engine::Button* m_btnSetting = nullptr;
};
