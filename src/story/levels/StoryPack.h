#pragma once
// A story level's rule pack: lays its terrain group and, once both decks and the match data have gone
// out, runs the level's set-up in order (heroes, health, coins, fixed terrain, unlocked cells, the
// escorted card, the event rule). Each level nests its own pack class (Level1_2::Pack1_2), which adds
// the level's event rule by overriding listen(). A pack reads no files: the level's data is parsed
// before the battle, and every random draw comes from the match (GameController::minorRandom()).

#include <memory>

#include "server/GamePacks.h"
#include "story/levels/LevelData.h"

namespace server {
class Minor;
}

class StoryPack : public server::GamePacks {
  public:
    explicit StoryPack(std::shared_ptr<const LevelData> level) : level_(std::move(level)) {}

    void EnvironmentLoading() override;
    void onGameLoaded() override;

    const LevelData& level() const { return *level_; }
    // The card the "escort" step put on the board, marked as escorted (none before, or without one).
    server::Minor* escorted() const { return escorted_; }

  protected:
    // The "listen" step: the level's event rule registers here (the match's event bus).
    virtual void listen() {}

  private:
    std::shared_ptr<const LevelData> level_;
    server::Minor* escorted_ = nullptr;
};
