#pragma once
// A travel-mode encounter as data: its computer opponent, its rule pack's lives and its opening
// overlay lines (talk1_1, kept and not played in this build). The eight encounter classes
// (Dungeons.h) are one line each over EncounterOf; their rows are in Dungeons.cpp.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "server/GamePacks.h"
#include "story/Dialogue.h"
#include "story/DungeonIcon.h"

struct EncounterData {
    // One speaker's block of the opening: "player" stands for the player's hero.
    struct Block {
        std::string speaker;
        int y = 0;
        std::vector<std::string> lines;
    };
    std::string hero;
    int life = 0;
    std::vector<std::pair<std::string, int>> cards;  // class, copies
    int opponentLife = 0;                            // 0: the opponent keeps the record's life
    int playerLife = 0;
    std::vector<Block> talk;
    bool blockerWithSecondSpeaker = false;  // the blocker shows before the second speaker, not first
};

// The row of an encounter class ("Dungeon2_1"); throws std::out_of_range for another name.
const EncounterData& encounterData(const std::string& name);

// An encounter's rule pack: terrain group 2 on every cell, then the row's lives once loaded.
class EncounterPack : public server::GamePacks {
  public:
    static constexpr int kGroup = 2;
    explicit EncounterPack(const EncounterData& d) : data_(d) {}
    void EnvironmentLoading() override;
    void onGameLoaded() override;

  private:
    const EncounterData& data_;
};

class Encounter : public DungeonIcon {
  public:
    // Hands the opponent and a new pack to the single-player server and connects; no story scene
    // and no overlay script.
    void onLevelStart() override;
    std::shared_ptr<server::AIEnemy> Enemy() override;
    LevelIcon::Opponent describeOpponent() override;
    // The opening overlay lines.
    Dialogue::Script talk1_1() const;

    virtual const EncounterData& data() const = 0;
    virtual std::shared_ptr<server::GamePacks> newPack() const = 0;
};

template <class Self>
class EncounterOf : public Encounter {
  public:
    // The encounter's own rule pack.
    class Pack1_1 final : public EncounterPack {
      public:
        using EncounterPack::EncounterPack;
    };
    const EncounterData& data() const override { return encounterData(Self::kClassName); }
    std::shared_ptr<server::GamePacks> newPack() const override { return std::make_shared<Pack1_1>(data()); }
};
