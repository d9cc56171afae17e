/*
 * Binds the hub's controls once and turns each button into a window change. The collection and the
 * chapter page replace the menu: a callback handed to BehindCurtain hides this window and the
 * toolbar, then shows the new page. The local-network window opens without hiding the menu. The
 * particle effect follows OnShow and OnHide.
 */
#include "menus/MainMenu.h"

#include "engine/Controls.h"
#include "engine/Effects.h"
#include "menus/CollectionMainMenu.h"
#include "menus/Lottery.h"
#include "menus/MultiPlayer.h"
#include "menus/QuitQuestion.h"
#include "menus/Toolbar.h"
#include "menus/common/Curtain.h"
#include "story/AllChapters.h"
#include "ui/TransitionDoor.h"
#include "ui/UIManager.h"
#include "ui/system/UserInfo.h"

// Every lookup is tested before use, so a control absent from the layout loses only its own action
// and the rest of the menu still works.
void MainMenu::OnInit(engine::Node*) {
    m_particleOne = FindChildComponent<engine::ParticleEffect>("m_particleOne");
    m_btnGetCard = FindChildComponent<engine::Button>("buttons/m_btnGetCard");
    m_btnMyCard = FindChildComponent<engine::Button>("buttons/m_btnMyCard");
    m_btnLocalPlay = FindChildComponent<engine::Button>("buttons/m_btnLocalPlay");
    m_btnSinglePlay = FindChildComponent<engine::Button>("buttons/m_btnSinglePlay");
    if (m_btnGetCard) m_btnGetCard->onClick.add([this] { OnClickGetCardBtn(); });
    if (m_btnMyCard) m_btnMyCard->onClick.add([this] { OnClickMyCardBtn(); });
    if (m_btnLocalPlay) m_btnLocalPlay->onClick.add([this] { OnClickLocalPlayBtn(); });
    if (m_btnSinglePlay) m_btnSinglePlay->onClick.add([this] { OnClickSinglePlayBtn(); });
    // Stopped here so that the effect stays idle until the first OnShow plays it.
    if (m_particleOne) m_particleOne->stop();
}

void MainMenu::OnShow() {
    if (m_particleOne) m_particleOne->play();
    UIManager::Instance().ShowWindow<Toolbar>();
    UIManager::Instance().ShowWindow<UserInfo>(0);
}

void MainMenu::OnHide() {
    if (m_particleOne) m_particleOne->stop();
}

void MainMenu::OnEscape() {
    menus::AskToQuit();
}

void MainMenu::OnClickGetCardBtn() {
    Lottery::PayAndShow();
}

// Only the menu and the toolbar are hidden here; the UserInfo window that OnShow also opened is
// left alone.
void MainMenu::OnClickMyCardBtn() {
    menus::BehindCurtain([] {
        auto& ui = UIManager::Instance();
        ui.HideWindow<MainMenu>();
        ui.HideWindow<Toolbar>();
        ui.ShowWindow<CollectionMainMenu>();
    });
}

void MainMenu::OnClickLocalPlayBtn() {
    UIManager::Instance().ShowWindow<MultiPlayer>();
}

void MainMenu::OnClickSinglePlayBtn() {
    menus::BehindCurtain([] {
        auto& ui = UIManager::Instance();
        ui.HideWindow<MainMenu>();
        ui.HideWindow<Toolbar>();
        ui.ShowWindow<AllChapters>();
    });
}
