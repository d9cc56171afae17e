#pragma once
// The collection hub behind the main menu's collection button: the deck list, the terrain book, a
// third entry still to come (敬请期待; it does nothing), the settings and the way back.

#include "menus/common/Curtain.h"
#include "ui/UIManager.h"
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

    // The way back from a screen of the hub (the deck list, the terrain book): behind the curtain,
    // its elements go, it hides and the hub shows.
    template <class T>
    static void ReturnFrom(T* screen) {
        menus::BehindCurtain([screen] {
            screen->DestoryAllChildComponent();
            UIManager::Instance().HideWindow<T>();
            UIManager::Instance().ShowWindow<CollectionMainMenu>();
        });
    }

    engine::Button* m_btnGoToDeckEdit = nullptr;
    engine::Button* m_btnGoToEnvList = nullptr;
    engine::Button* m_btnGoToUnKnown = nullptr;
    engine::Button* m_btnLeave = nullptr;
    engine::Button* m_btnSetting = nullptr;

  private:
    // Behind the curtain: the hub and the info bar hide, the screen T shows.
    template <class T>
    static void open();
};
