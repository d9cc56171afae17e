#pragma once
// The player info bar of the menus: coins, achievement points and the level bar (experience over the
// cost of the next level, and the level). Layer 0 sits at the menus' top left, layer 2 along the top
// right of the achievement screen. From creation to destruction it follows the economy's three
// change events; every display reads the counters of EcoController, not the change an event
// carries. An event fired off the main thread refreshes the bar at the next frame.

#include "core/EventSubscriptions.h"
#include "ui/UIWindow.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

class UserInfo : public UIWindow {
    UI_CLASS(UserInfo, UIWindow)
  public:
    int SortOrder() const override { return 21; }
    bool canEscape() override { return false; }
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override;
    void OnShow() override {}
    void OnHide() override {}

    // Fills the three displays from the counters (main thread).
    void UpdateCoin();
    void UpdateAchievePoint();
    void UpdateLevel();

    engine::Text* m_textCoin = nullptr;
    engine::Text* m_textAchieve = nullptr;
    engine::Slider* m_sliderLevel = nullptr;
    engine::Text* m_textLevelUp = nullptr;
    engine::Text* m_textLevelNow = nullptr;

  private:
    void onCoinChange(int change);
    void onExpChange(int change);
    void onAchievePointChange(int change);
    void listen();
    EventSubscriptions subscriptions_;
};
