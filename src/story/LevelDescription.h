#pragma once
// The level description: the level's name and text, the opponent's picture and life, and buttons to
// see the opponent's deck, start the level and go back. It keeps the icon it describes as a liveness
// handle, so an icon whose map was destroyed no longer counts as described.

#include "engine/Node.h"
#include "story/LevelIcon.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class AutoFitText;

class LevelDescription : public UIWindow {
    UI_CLASS(LevelDescription, UIWindow)
  public:
    int SortOrder() const override { return 23; }
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}
    void OnShow() override {}
    void OnHide() override {}

    void setLevel(LevelIcon* icon);
    // The icon described, while it lives.
    LevelIcon* level() const { return lv.get(); }

    void OnClickSeeDetail();
    void OnClickStartFight();
    void OnClickBack();

    engine::Text* m_textLevelName = nullptr;
    AutoFitText* m_fittextLevelDescription = nullptr;
    engine::Image* m_imgOpponentMinor = nullptr;
    engine::Text* m_textOpponentHealth = nullptr;
    engine::Button* m_btnSeeDetail = nullptr;
    engine::Button* m_btnStartFight = nullptr;
    engine::Button* m_btnBack = nullptr;

  private:
    engine::ComponentRef<LevelIcon> lv;
};
