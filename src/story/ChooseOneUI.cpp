/*
 * Drives the pick loop: showing the window draws a round, and each tile's tap comes back through
 * ChooseItem, which draws the next one until the controller reports the end.
 */
#include "story/ChooseOneUI.h"

#include "core/EventCenter.h"
#include "data/GameDatabase.h"
#include "story/ChooseCard.h"
#include "story/ChooseSkill.h"
#include "ui/UIManager.h"

void ChooseOneUI::OnInit(engine::Node*) {
    m_rectchooseList = FindChild("m_rectchooseList");
}

void ChooseOneUI::ChooseItem(const ::ChooseItem& item) {
    // The pick goes first: it may remove the item from the pool that UpdateShow draws from, and
    // item may refer to data inside a tile that UpdateShow clears away.
    ChooseOneController::Instance().ChooseOneItem(item);
    UpdateShow();
}

void ChooseOneUI::UpdateShow() {
    bool end = false;
    const std::vector<::ChooseItem> offers = ChooseOneController::Instance().RoundChoose(end);
    if (end) {
        DestoryAllChildComponent();
        EventCenter::Instance().EventTrigger(EventCenter::GAME_EVENT::ChooseEnd);
        UIManager::Instance().HideWindow<ChooseOneUI>();
        return;
    }
    DestoryAllChildComponent();
    for (const ::ChooseItem& item : offers) {
        if (!item.minor) continue;  // an unnamed offer shows no tile
        if (item.isCard())
            CreateUIComponent<ChooseCard>(m_rectchooseList)
                ->setItem(item, GameDatabase::LoadMinor(*item.minor));
        else
            CreateUIComponent<ChooseSkill>(m_rectchooseList)->setItem(item);
    }
}
