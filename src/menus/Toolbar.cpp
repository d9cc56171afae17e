/*
 * Wires the bar's four buttons to the windows they open. Settings and shop are simply shown,
 * log-out asks for confirmation first, and achievements swaps a set of windows behind the curtain.
 */
#include "menus/Toolbar.h"

#include "engine/Controls.h"
#include "menus/LoginUI.h"
#include "menus/MainMenu.h"
#include "menus/ShopUI.h"
#include "menus/TapTapAuthme.h"
#include "menus/achievements/AchievementMenu.h"
#include "menus/common/Curtain.h"
#include "ui/ConfirmBox.h"
#include "ui/UIManager.h"
#include "ui/system/GameSetting.h"
#include "ui/system/UserInfo.h"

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
    // The account is logged out only from the confirmation's action, before LoginUI is loaded. The
    // lambda captures nothing, so it does not depend on this toolbar still existing when the
    // answer comes.
    ConfirmBox::AskConfirm(kLogOutQuestion, [] {
        TapTapAuthme::Instance().LogOut();
        UIManager::Instance().LoadOnlyWindow<LoginUI>();
    });
}

void Toolbar::OnClickAchieveBtn() {
    // Hides this bar along with the main menu; the leave button of AchievementMenu shows both
    // again.
    menus::BehindCurtain([] {
        auto& ui = UIManager::Instance();
        ui.HideWindow<Toolbar>();
        ui.HideWindow<MainMenu>();
        ui.ShowWindow<UserInfo>(2);
        ui.ShowWindow<client::AchievementMenu>();
    });
}

void Toolbar::OnClickShopBtn() {
    UIManager::Instance().ShowWindow<ShopUI>();
}
