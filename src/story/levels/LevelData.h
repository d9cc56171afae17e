#pragma once
// A story level as data ("Story/<Level>.json"): the computer opponent, the fixed deck (chapter 1),
// the rule pack's terrain group and ordered set-up, the story scene, the in-battle overlay script
// with its win and lose lines (and Level1_6's guided tour), the first-clear reward and the closing.
//
// Every operation is a JSON list whose first item names it:
//   story    ["bg", "qingyaocheng1"] ["enter", "The_Light", "left"] ["leave", "right"]
//            ["say", "left" | "right" | plate text, line] ["line", line] ["fight"] ["ifWon", [ops]]
//            ["close"]
//   overlay  ["moveDialogue", x, y] ["ShowBlocker"] ["HideBlocker"] ["ShowDialogue", "The_Yue"]
//            ["HideDialogue"] ["lighting", x, y, width, height] ["talk", line]
//            ["waitMessage", "Attach|x:1,y:1"] ["waitSystemEvent", "OnWindowShow", "InformationCard"]
//            ["waitQueueClear"] ["waitRoundEnd"] ["gameEnd"] (the win and lose lines) ["reward"]
//            ["main", "hide" | "show", window or "window/object", ...] ["main", "close", window]
//            ["main", "hideAll"]
//   set-up   ["hero", side, card] ["life", side, n] ["coins", side, n] ["terrain", side, x, y, name]
//            ["unlockCell", x, y] ["escort", card, x, y] ["listen"]       (side: "player", "opponent",
//                                                                          "both" for terrain)
// A file that breaks these rules is refused whole, with the file and the place in the message.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class LevelDataError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct LevelData {
    enum class Side { None, Player, Opponent, Both };

    struct Opponent {
        std::string hero;
        int life = 0;
        std::vector<std::pair<std::string, int>> cards;  // class, copies
    };
    struct SetupOp {
        enum Kind { Hero, Life, Coins, Terrain, UnlockCell, Escort, Listen } kind = Listen;
        Side side = Side::None;
        std::string name;  // a card class or a terrain name (without "SE_")
        int value = 0, x = 0, y = 0;
    };
    struct StoryOp {
        enum Kind { Bg, Enter, Leave, Say, Line, Fight, IfWon, Close } kind = Bg;
        Side side = Side::None;  // Player is the left place
        std::string text, name;  // the line; the card, background or plate text
        std::vector<StoryOp> then;
    };
    struct OverlayOp {
        enum Kind {
            MoveDialogue,
            ShowBlocker,
            HideBlocker,
            ShowDialogue,
            HideDialogue,
            Lighting,
            Talk,
            WaitMessage,
            WaitSystemEvent,
            WaitQueueClear,
            WaitRoundEnd,
            GameEnd,
            Reward,
            Main
        } kind = Main;
        int n[4] = {0, 0, 0, 0};
        std::string text;  // the line, the pattern, the speaker, or the window of a window event
        int event = 0;     // the event id of a window event
        enum MainKind { Hide, Show, Close, HideAll } main = Hide;
        std::vector<std::string> targets;
    };
    struct Reward {
        std::string unlock;  // the level unlocked by a first clear, or
        int flag = 0;        // the one-time flag ("Common" unlock) that stands for it
        std::string chapter;
        std::vector<int> cards;  // one entry per copy
        int hero = 0;
        int replayExp = 0;
        std::string finishEvent;
    };

    std::string name;
    Opponent opponent;
    std::optional<std::vector<std::string>> deck;
    int group = 1;
    std::vector<SetupOp> setup;
    std::vector<StoryOp> story;
    std::vector<OverlayOp> battle, win, lose, tour;
    std::optional<Reward> reward;
    std::string closing;  // "LevelChooseInC1", "LevelChooseInC2", "tour" or none
};

// Parses a level's file; `name` names it in errors. Throws LevelDataError.
LevelData parseLevelData(const nlohmann::json& j, const std::string& name);
// The level's file from the resource store ("Story/" + level), parsed once and kept. Throws
// LevelDataError when it is missing or refused.
std::shared_ptr<const LevelData> loadLevelData(const std::string& level);
// Forgets the kept files (tests that change the resource roots).
void forgetLevelData();
