#pragma once
// The top bar over the menus: settings, log-out, achievements and shop. It never takes Escape.

#include "ui/UIWindow.h"

namespace engine {
class Button;
}

class Toolbar : public UIWindow {
    UI_CLASS(Toolbar, UIWindow)
  public:
    static constexpr const char* kLogOutQuestion =
        "您确认要登出TapTap账号吗？\n如果只是想退出游戏的话，不必在这里登出噢~";

    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}
    void OnShow() override {}
    void OnHide() override {}
    bool canEscape() override { return false; }

    void OnClickSettingBtn();
    void OnClickLeaveBtn();
    void OnClickAchieveBtn();
    void OnClickShopBtn();

    engine::Button* m_btnSetting = nullptr;
    engine::Button* m_btnLeave = nullptr;
    engine::Button* m_btnAchieve = nullptr;
    engine::Button* m_btnShop = nullptr;
};
