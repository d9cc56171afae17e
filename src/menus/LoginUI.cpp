#include "menus/LoginUI.h"

#include "engine/Controls.h"
#include "menus/MainMenu.h"
#include "menus/QuitQuestion.h"
#include "menus/TapTapAuthme.h"
#include "menus/Toolbar.h"
#include "ui/AudioController.h"
#include "ui/TransitionDoor.h"
#include "ui/UIManager.h"
#include "ui/system/UserInfo.h"

LoginUI::LoginUI() {
    AudioController::Instance().RunBGM("LinYinMoFa");
}

void LoginUI::OnInit(engine::Node*) {
    m_btnStart = FindChildComponent<engine::Button>("m_btnStart");
    if (m_btnStart) m_btnStart->onClick.add([this] { OnClickStartBtn(); });
}

void LoginUI::OnEscape() {
    menus::AskToQuit();
}

void LoginUI::OnClickStartBtn() {
    TapTapAuthme::Instance().requireAuthme(Action(&LoginUI::IntoGame));
}

void LoginUI::IntoGame() {
    TransitionDoor* door = UIManager::Instance().GetWindow<TransitionDoor>();
    if (!door) return;
    door->MakeTransition([] {
        auto& ui = UIManager::Instance();
        ui.DestroyWindow<LoginUI>();
        RunWelcome();
        ui.ShowWindow<UserInfo>(0);
        ui.ShowWindow<Toolbar>();
        ui.ShowWindow<MainMenu>();
    });
}

void LoginUI::RunWelcome() {}
