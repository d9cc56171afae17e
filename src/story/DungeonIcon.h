#pragma once
// One encounter tile of the travel mode's path: its row of the level table (named like its class,
// "Dungeon2_1"), its place on the path (1 to 8), its status (0 not met, 1 open, 2 beaten) and its
// computer opponent. A tap on an open tile describes the encounter in the level description, whose
// start button starts it. One class per encounter derives it (src/story/levels), all of them on this
// class's template; the travel window creates them by name (getDungeon).
//
// Template children: the root's button (`clicker`), "m_imgIcon", "m_textDisplay", "m_goLock",
// "m_goBeated".

#include <memory>
#include <string>

#include "data/StoryRecords.h"
#include "story/LevelIcon.h"
#include "ui/UIComponent.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
namespace server {
class AIEnemy;
}

class DungeonIcon : public UIComponent {
    UI_CLASS(DungeonIcon, UIComponent)
  public:
    enum Status { NotMet = 0, Open = 1, Beaten = 2 };

    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}

    // What the description's start button does for this encounter (main thread).
    virtual void onLevelStart() = 0;
    // A new opponent record for this encounter.
    virtual std::shared_ptr<server::AIEnemy> Enemy() = 0;
    // The opponent as the level description shows it.
    virtual LevelIcon::Opponent describeOpponent() = 0;

    // The opponent record, made on the first call and kept.
    std::shared_ptr<server::AIEnemy> GetEnemy();
    void setLevelNumber(int n) { levelNum = n; }
    // The tile for a run that has beaten `progress` encounters: not met, open or beaten.
    void setProgress(int progress);
    // The tap on the tile: only an open one is described (and prepares the battle client).
    void OnClick();

    // The encounter class of a layer (1 to 4) and variant (1 or 2): "Dungeon" + layer + "_" + variant
    // when the program has that class, else "".
    static std::string getDungeon(int layer, int variant);

    Level info;
    bool hasInfo = false;
    int levelNum = 0;
    int status = NotMet;
    engine::Button* clicker = nullptr;
    engine::Image* m_imgIcon = nullptr;
    engine::Text* m_textDisplay = nullptr;
    engine::Node* m_goLock = nullptr;
    engine::Node* m_goBeated = nullptr;

  private:
    std::shared_ptr<server::AIEnemy> ene;
};
