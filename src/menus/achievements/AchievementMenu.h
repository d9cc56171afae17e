#pragma once
// The achievement list (sort order -10): the achievements of one category (1 fight, 2 travel,
// 3 collection, 4 other, one toggle each in one group) in two columns 600 apart, rows 220 apart,
// with their progress and unlock dates. The selected category is listed anew each time the window
// shows, so progress made since is on it. Leave goes back to the main menu behind the curtain.

#include "ui/UIWindow.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace client {

class AchievementMenu : public UIWindow {
    UI_CLASS(AchievementMenu, UIWindow)
  public:
    static constexpr double kColumnX = 300, kFirstRowY = -110, kRowStep = 220, kMinContentHeight = 950;

    int SortOrder() const override { return -10; }
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}
    void OnShow() override;
    void OnHide() override {}

    // Lists the achievements of category type (1 to 4).
    void ShowAchievementObjects(int type);
    int category() const { return m_category; }

    void OnClickLeaveBtn();
    void OnClickSettingBtn();

    engine::Node* m_itemAchievementsContent = nullptr;
    engine::Node* m_rectAchievementsPos = nullptr;
    engine::Toggle* m_toggleFight = nullptr;
    engine::Toggle* m_toggleTravel = nullptr;
    engine::Toggle* m_toggleCollection = nullptr;
    engine::Toggle* m_toggleOther = nullptr;
    engine::Button* m_btnLeave = nullptr;
    engine::Button* m_btnSetting = nullptr;

  private:
    void bindToggle(engine::Toggle* t, int type, const char* word);
    int m_category = 1;
};

}  // namespace client
