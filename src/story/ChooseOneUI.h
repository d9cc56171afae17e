#pragma once
// The choose-one window: shows the current round's offers of ChooseOneController as tiles (ChooseCard
// for a card, ChooseSkill for a hero skill); a tap on a tile picks it and shows the next round. When
// no round is left it announces the end (GAME_EVENT.ChooseEnd) and hides.

#include "story/ChooseOneController.h"
#include "ui/UIWindow.h"

class ChooseOneUI : public UIWindow {
    UI_CLASS(ChooseOneUI, UIWindow)
  public:
    int SortOrder() const override { return 1000; }
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}
    void OnShow() override { UpdateShow(); }
    void OnHide() override {}

    // Passes a pick to the controller and shows the next round.
    void ChooseItem(const ::ChooseItem& item);
    // Shows the next round, or ends.
    void UpdateShow();

    engine::Node* m_rectchooseList = nullptr;
};
