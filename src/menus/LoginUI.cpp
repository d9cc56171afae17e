#include "menus/LoginUI.h"

#include "core/Loom.h"
#include "data/GameDatabase.h"
#include "engine/Controls.h"
#include "menus/MainMenu.h"
#include "menus/QuitQuestion.h"
#include "menus/TapTapAuthme.h"
#include "menus/Toolbar.h"
#include "menus/common/Curtain.h"
#include "story/Dialogue.h"
#include "ui/AudioController.h"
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
    menus::BehindCurtain([] {
        auto& ui = UIManager::Instance();
        ui.DestroyWindow<LoginUI>();
        RunWelcome();
        ui.ShowWindow<UserInfo>(0);
        ui.ShowWindow<Toolbar>();
        ui.ShowWindow<MainMenu>();
    });
}

void LoginUI::RunWelcome() {
    Dialogue* talk = UIManager::Instance().GetWindow<Dialogue>();
    if (!talk) return;
    // A busy overlay would refuse the talk (right after start-up it runs its own set-up steps): the
    // talk waits for it, as long as the player stays logged in. The first-login flag is read (and so
    // used up) only when the talk can play.
    if (talk->playing()) {
        Loom::QueueOnMainThread(
            [] {
                if (!UIManager::Instance().FindWindow<LoginUI>()) RunWelcome();
            },
            kWelcomeRetrySeconds);
        return;
    }
    if (!GameDatabase::isFirstLogin()) return;
    talk->PrepareScript([](Dialogue& d) {
        d.moveDialogue(0, -100);
        d.ShowBlocker();
        d.ShowDialogue(kWelcomeSpeaker);
        for (const char* line : kWelcomeLines) d.talk(line);
        d.HideDialogue();
        d.HideBlocker();
    });
    talk->RunScript();
}
