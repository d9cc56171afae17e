#pragma once
// The behaviour on a level icon of a level map: knows its level's row, whether it is unlocked, its
// computer opponent and how the level starts. A tap (press and release within 100 pixels) on an
// unlocked icon opens the level description. One class per level derives it (src/story/levels).
//
// Icon template children: "lock" (shown while locked), "Display" (text), "icon" (picture).

#include <memory>
#include <string>

#include "data/PlayerRecords.h"
#include "data/StoryRecords.h"
#include "engine/Events.h"
#include "engine/Math.h"
#include "engine/Node.h"

namespace server {
class AIEnemy;
}

class LevelIcon : public engine::Behaviour,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler {
  public:
    // A release this far (pixels) or farther from the press is a drag, not a tap.
    static constexpr double kTapDistance = 100;

    // What the level description shows of the opponent.
    struct Opponent {
        int heroId = 0;  // the hero's card id
        int life = 0;
        Decks deck;
    };

    // Reads the level's row and unlock state and fills the icon (the first frame its map runs).
    void start() override;
    void onPointerDown(engine::PointerEventData& e) override;
    void onPointerUp(engine::PointerEventData& e) override;

    // What the description's start button does for this level (main thread).
    virtual void onLevelStart() = 0;
    // A new opponent record for this level.
    virtual std::shared_ptr<server::AIEnemy> Enemy() = 0;
    // The opponent as the description shows it.
    virtual Opponent describeOpponent() = 0;
    // The level's class name, its row's Name ("Level1_3"): the name the registry knows the class by.
    virtual std::string levelName() const { return typeName(); }

    // The opponent record, made on the first call and kept.
    std::shared_ptr<server::AIEnemy> GetEnemy();
    void setLocked(bool value);

    Level info;
    bool hasInfo = false;
    bool locked = true;
    engine::Vec2 downloc;

  private:
    std::shared_ptr<server::AIEnemy> ene;
};
