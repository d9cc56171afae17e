/*
 * Connects the collection screen's buttons to the windows they lead to. Deck editor and
 * environment book go through open, leaving goes back to the main menu, and these changes run
 * behind the curtain; the settings window opens directly on top.
 */
#include "menus/CollectionMainMenu.h"

#include "engine/Controls.h"
#include "menus/DeckEditMenu.h"
#include "menus/EnvBookMenu.h"
#include "menus/MainMenu.h"
#include "menus/Toolbar.h"
#include "menus/common/Curtain.h"
#include "ui/UIManager.h"
#include "ui/system/GameSetting.h"
#include "ui/system/UserInfo.h"

void CollectionMainMenu::OnInit(engine::Node*) {
    m_btnGoToDeckEdit = FindChildComponent<engine::Button>("m_btnGoToDeckEdit");
    m_btnGoToEnvList = FindChildComponent<engine::Button>("m_btnGoToEnvList");
    m_btnGoToUnKnown = FindChildComponent<engine::Button>("m_btnGoToUnKnown");
    m_btnLeave = FindChildComponent<engine::Button>("m_btnLeave");
    m_btnSetting = FindChildComponent<engine::Button>("m_btnSetting");
    if (m_btnGoToDeckEdit) m_btnGoToDeckEdit->onClick.add([this] { OnClickDeckEdit(); });
    if (m_btnGoToEnvList) m_btnGoToEnvList->onClick.add([this] { OnClickEnvList(); });
    if (m_btnLeave) m_btnLeave->onClick.add([this] { OnClickLeave(); });
    if (m_btnSetting) m_btnSetting->onClick.add([] { UIManager::Instance().ShowWindow<GameSetting>(); });
}

// T is the window to show. UserInfo is hidden along with this menu, and OnClickLeave brings it
// back. The callback captures nothing, so it needs no pointer to this menu when it runs.
template <class T>
void CollectionMainMenu::open() {
    menus::BehindCurtain([] {
        auto& ui = UIManager::Instance();
        ui.HideWindow<CollectionMainMenu>();
        ui.HideWindow<UserInfo>();
        ui.ShowWindow<T>();
    });
}

void CollectionMainMenu::OnClickDeckEdit() {
    open<DeckEditMenu>();
}

void CollectionMainMenu::OnClickEnvList() {
    open<EnvBookMenu>();
}

// Undoes what open hides and also shows the toolbar and the main menu.
void CollectionMainMenu::OnClickLeave() {
    menus::BehindCurtain([] {
        auto& ui = UIManager::Instance();
        ui.HideWindow<CollectionMainMenu>();
        ui.ShowWindow<UserInfo>();
        ui.ShowWindow<Toolbar>();
        ui.ShowWindow<MainMenu>();
    });
}
