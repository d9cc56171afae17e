/*
 * Lists the achievements of one category in two columns and rebuilds the list whenever the
 * category changes or the window is shown. The toggles and OnShow all lead to
 * ShowAchievementObjects, which remembers the category in m_category and reads the entries afresh
 * from AchieveController.
 */
#include "menus/achievements/AchievementMenu.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/Controls.h"
#include "menus/MainMenu.h"
#include "menus/Toolbar.h"
#include "menus/achievements/AchieveController.h"
#include "menus/achievements/AchievementInfoUnit.h"
#include "menus/common/Curtain.h"
#include "ui/UIManager.h"
#include "ui/system/GameSetting.h"

namespace client {

void AchievementMenu::OnInit(engine::Node*) {
    const std::string content = "AchievementsMask/Scroll View/Viewport/m_itemAchievementsContent";
    m_itemAchievementsContent = FindChild(content);
    m_rectAchievementsPos = FindChild(content + "/m_rectAchievementsPos");
    m_toggleFight = FindChildComponent<engine::Toggle>("AchievementType/m_toggleFight");
    m_toggleTravel = FindChildComponent<engine::Toggle>("AchievementType/m_toggleTravel");
    m_toggleCollection = FindChildComponent<engine::Toggle>("AchievementType/m_toggleCollection");
    m_toggleOther = FindChildComponent<engine::Toggle>("AchievementType/m_toggleOther");
    m_btnLeave = FindChildComponent<engine::Button>("OtherUI/m_btnLeave");
    m_btnSetting = FindChildComponent<engine::Button>("OtherUI/m_btnSetting");
    if (m_btnLeave) m_btnLeave->onClick.add([this] { OnClickLeaveBtn(); });
    if (m_btnSetting) m_btnSetting->onClick.add([this] { OnClickSettingBtn(); });
    bindToggle(m_toggleFight, 1, "fight");
    bindToggle(m_toggleTravel, 2, "travel");
    bindToggle(m_toggleCollection, 3, "collection");
    bindToggle(m_toggleOther, 4, "other");
    // Set without notifying, so the handler bound above does not run; the next line fills the list
    // itself.
    if (m_toggleFight) m_toggleFight->setIsOnWithoutNotify(true);
    ShowAchievementObjects(1);
}

void AchievementMenu::bindToggle(engine::Toggle* t, int type, const char* word) {
    if (!t) return;
    t->onValueChanged.add([this, type, word](bool on) {
        // Switching off is reported as well; acting on it would show the category being left.
        if (!on) return;
        Log::Message(word);
        ShowAchievementObjects(type);
    });
}

void AchievementMenu::OnShow() {
    // Rebuilds with the last category, so progress made while the window was hidden appears.
    ShowAchievementObjects(m_category);
}

void AchievementMenu::ShowAchievementObjects(int type) {
    m_category = type;
    DestoryAllChildComponent();
    double x = -kColumnX, y = kFirstRowY;
    // Without a registry the list stays empty, but the content height is still set below.
    if (Singleton<AchieveController>::Exists()) {
        const AchieveController& reg = AchieveController::Instance();
        for (int i = 1; i <= reg.count(); ++i) {
            Achievement* a = reg.at(i);
            // A slot is null when its row has no class. Skipping happens before the position
            // moves, so filtered entries leave no gaps.
            if (!a || a->m_achievementsinfo().Type != type) continue;
            auto* unit = CreateUIComponent<AchievementInfoUnit>(m_rectAchievementsPos);
            unit->UpdateInfo(x, y, a->m_achievementsinfo(), a->m_achievedata(), a->Description());
            // The row drops only after its second entry: entries 1 and 2 stand at -kColumnX and
            // kColumnX in the first row, entry 3 at -kColumnX one kRowStep lower.
            if (x == kColumnX) y -= kRowStep;
            x = -x;
        }
    }
    // y falls as rows fill, so -y grows with the list; short lists keep kMinContentHeight.
    if (m_itemAchievementsContent)
        m_itemAchievementsContent->setSizeDelta({0, std::max(-y, kMinContentHeight)});
}

void AchievementMenu::OnClickLeaveBtn() {
    // Undoes the toolbar's swap by bringing back the main menu and the bar it had hidden.
    menus::BehindCurtain([] {
        auto& ui = UIManager::Instance();
        ui.HideWindow<AchievementMenu>();
        ui.ShowWindow<MainMenu>();
        ui.ShowWindow<Toolbar>();
    });
}

void AchievementMenu::OnClickSettingBtn() {
    UIManager::Instance().ShowWindow<GameSetting>();
}

}  // namespace client
