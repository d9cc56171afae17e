#pragma once
// The level description: the level's name and text, the opponent's picture and life, and buttons to
// see the opponent's deck, start the level and go back. It describes a story level's icon or a travel
// encounter's tile (one of the two), kept as liveness handles, so an icon whose map was destroyed (a
// tile whose travel window was) no longer counts as described.

#include "engine/Node.h"
#include "story/LevelIcon.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class AutoFitText;
class DungeonIcon;

class LevelDescription : public UIWindow {
    UI_CLASS(LevelDescription, UIWindow)
  public:
    int SortOrder() const override { return 23; }
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}
    void OnShow() override {}
    void OnHide() override {}

    void setLevel(LevelIcon* icon);
    // A travel encounter (and forgets any level icon).
    void setLevel(DungeonIcon* tile);
    // The icon described, while it lives.
    LevelIcon* level() const { return lv.get(); }
    // The encounter described, while its tile lives.
    DungeonIcon* dungeon() const;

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
    void describe(const Level& info, const LevelIcon::Opponent& enemy);

    engine::ComponentRef<LevelIcon> lv;
    DungeonIcon* lv2 = nullptr;
    engine::NodeRef lv2Instance;  // the tile's instance: gone once the tile was destroyed
};
