#pragma once
// The travel mode's window: a climb of eight encounters in four layers, its path drawn from a seed
// stored with the player's progress, a run deck built from choose-one rewards and a climbing score.
// In this build showing it only puts up the notice that the mode is in development, whose Sure goes
// back to the chapter page; behind the notice the window sets itself up from the stored keys
// (score, seed, the eight tiles) and keeps its handlers for the run (the result of a battle, the
// choose-one picks), which nothing in this build starts.
//
// Stored keys (BasicInformation): "TravelSeed" (100000..999998; "0" or absent: no run),
// "TravelScore", "TravelProgress", "duringTravelChapter" ("0" none, "1" under way, "2" last lost,
// "3" all beaten), "duringChoosing" ("1" while choosing for the run).

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/PlayerRecords.h"
#include "story/Dialogue.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class DungeonIcon;

class TravelChapterUI : public UIWindow {
    UI_CLASS(TravelChapterUI, UIWindow)
  public:
    static constexpr const char* kNotice = "该玩法正在开发中噢！敬请期待吧~";
    static constexpr int kSeedMin = 100000, kSeedEnd = 999999;  // [min, end)
    static constexpr int kEncounters = 8;

    int SortOrder() const override { return 0; }
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override {}

    // The result of a battle (GAME_EVENT.GameEnd): -1 lost, 1 won.
    void onGameEnded(int result);
    // Stores the progress and sets every tile's.
    void SetProgress(int progress);

    void OnClickSeeDeck();
    void OnClickEndTravel();
    void OnClickBack();

    // The run deck: the picks of the choose-one window.
    void AddCard(int id);
    void RemoveCard(int id);
    void AddScore(int n);
    void onChooseMinor(std::string card);
    void onChooseSkill(std::string hero);
    void onChooseEnd();
    // Listens to the choose-one picks for the run (the opening of a run does; ChooseEnd stops it).
    void listenToChoosing();
    // The opening of a run: its overlay lines, then the choose-one window for the first picks.
    Dialogue::Script openingScript();
    // Hands the run deck, when there is one, to the battle client (a tile's tap).
    void giveRunDeckToBattle();

    const std::vector<DungeonIcon*>& path() const { return levels; }
    int score() const { return m_socre; }

    engine::Button* m_btnseeDeck = nullptr;
    engine::Button* m_btnEndTravel = nullptr;
    engine::Button* m_btnBack = nullptr;
    engine::Node* m_goAllLevels = nullptr;
    engine::Text* m_textScore = nullptr;
    engine::Node* m_goFinishBlocker = nullptr;
    engine::Text* m_textFinish = nullptr;

    std::optional<Decks> m_deck;
    std::map<int, int> m_deckcards;

  private:
    static int storedInt(const std::string& key, int otherwise);
    void saveRunDeck();
    void stopChoosing();

    int m_socre = 0;
    std::vector<DungeonIcon*> levels;
    bool choosing_ = false;
};
