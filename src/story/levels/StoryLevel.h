#pragma once
// A story level: a level icon whose opponent, scene, rule pack, in-battle overlay, first-clear reward
// and closing come from the level's data file ("Story/<Level>.json", LevelData.h). The fifteen level
// classes (one file each) derive it through StoryLevelOf and nest their rule pack.
//
// The scripts it makes hold the level's data, its opponent record and a way to make its pack, never
// the icon: the maps are destroyed at every battle start.

#include <functional>
#include <memory>
#include <string>

#include "story/Dialogue.h"
#include "story/LevelIcon.h"
#include "story/StoryDialogue.h"
#include "story/levels/LevelData.h"
#include "story/levels/StoryPack.h"

class StoryLevel : public LevelIcon {
  public:
    using PackFactory = std::shared_ptr<StoryPack> (*)(std::shared_ptr<const LevelData>);
    // The one-time flag that records the guided tour was offered (the closing "tour").
    static constexpr int kTourFlag = 2;
    static constexpr int kRewardCoins = 100, kRewardExp = 100;

    // The level's data, parsed once per run; none (logged) when its file is missing or refused.
    std::shared_ptr<const LevelData> data() const;

    std::shared_ptr<server::AIEnemy> Enemy() override;
    Opponent describeOpponent() override;
    // Chapter 1 (a level with a fixed deck): prepares and runs the scene. Otherwise prepares it and
    // shows the deck chooser, whose confirmation runs it.
    void onLevelStart() override;

    // The level's in-battle script: one object per level class for the whole run.
    Dialogue::Script battleScript() const;
    // The level's scene for one start, holding the opponent record and new packs of its class.
    StoryDialogue::Script storyScript();
    virtual PackFactory packFactory() const = 0;

    // The building blocks, for any level's data.
    static Dialogue::Script overlayScript(std::shared_ptr<const LevelData> d,
                                          const std::vector<LevelData::OverlayOp>* ops);
    static void runOverlay(Dialogue& o, const std::vector<LevelData::OverlayOp>& ops,
                           const std::shared_ptr<const LevelData>& d);
    // The first-clear reward (main thread).
    static void payReward(const LevelData& d);
    // The closing action (main thread), after the level's battle was won or not.
    static void closeLevel(const std::shared_ptr<const LevelData>& d, bool won);
};

// The shape of every level class: its name and its nested pack class Self::Pack.
//
//   class Level1_2 final : public StoryLevelOf<Level1_2> {
//     public:
//       static constexpr const char* kName = "Level1_2";
//       class Pack1_2 final : public StoryPack { ... };
//       using Pack = Pack1_2;
//       Dialogue::Script talk1_2() const { return battleScript(); }
//   };
template <class Self>
class StoryLevelOf : public StoryLevel {
  public:
    std::string levelName() const override { return Self::kName; }
    PackFactory packFactory() const override { return &make; }

  private:
    static std::shared_ptr<StoryPack> make(std::shared_ptr<const LevelData> d) {
        return std::make_shared<typename Self::Pack>(std::move(d));
    }
};
