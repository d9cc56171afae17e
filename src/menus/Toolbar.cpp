#include "menus/Toolbar.h"

#include "engine/Controls.h"
#include "menus/LoginUI.h"
#include "menus/TapTapAuthme.h"
#include "ui/ConfirmBox.h"
#include "ui/UIManager.h"
#include "ui/system/GameSetting.h"

void Toolbar::OnInit(engine::Node*) {
    m_btnSetting = FindChildComponent<engine::Button>("m_btnSetting");
    m_btnLeave = FindChildComponent<engine::Button>("m_btnLeave");
    m_btnAchieve = FindChildComponent<engine::Button>("m_btnAchieve");
    m_btnShop = FindChildComponent<engine::Button>("m_btnShop");
    if (m_btnSetting) m_btnSetting->onClick.add([this] { OnClickSettingBtn(); });
    if (m_btnLeave) m_btnLeave->onClick.add([this] { OnClickLeaveBtn(); });
    if (m_btnAchieve) m_btnAchieve->onClick.add([this] { OnClickAchieveBtn(); });
    if (m_btnShop) m_btnShop->onClick.add([this] { OnClickShopBtn(); });
}

void Toolbar::OnClickSettingBtn() {
    UIManager::Instance().ShowWindow<GameSetting>();
}

void Toolbar::OnClickLeaveBtn() {
    ConfirmBox::AskConfirm(kLogOutQuestion, [] {
        TapTapAuthme::Instance().LogOut();
        UIManager::Instance().LoadOnlyWindow<LoginUI>();
    });
}

// The achievement list comes with the achievements.
void Toolbar::OnClickAchieveBtn() {}

// The shop window comes with the shop.
void Toolbar::OnClickShopBtn() {}
