#pragma once
// The fight record: a still copy of both boards as they stood when each fight started, paged by
// round. A copy keeps the card's face, numbers, side and protection; it has no uuid and loses its
// canvas and every graphic's pointer target, so it draws as part of the record and cannot be touched.
// The window hides at each fight start and at the game end; it goes with the battle scene.

#include <string>
#include <vector>

#include "core/Delegate.h"
#include "engine/Node.h"
#include "ui/UIWindow.h"

class AnimationText;
namespace engine {
class Button;
}

namespace client {

class FightRecorder : public UIWindow {
    UI_CLASS(FightRecorder, UIWindow)
  public:
    struct FightRecord {
        engine::NodeRef record;  // holds the card copies
        int round = 0;
        bool isFightStart = false;
        void show();
        void hide();
    };

    int SortOrder() const override { return 6; }
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override {}

    // Snapshot of both boards (own cells, then enemy cells, in list order) under the round number.
    void save(int round, bool isFightStart);
    // Shows the snapshot of that round and flag (the last taken when several match); false for none.
    bool showRecord(int round, bool isFightStart);
    void lastPage();
    void nextPage();
    // GAME_EVENT.GameEnd: hides the window.
    void onEnd(int result);

    int page() const { return round; }
    const std::vector<FightRecord>& records() const { return reclist; }
    const FightRecord* shown() const { return showing < 0 ? nullptr : &reclist[showing]; }

    engine::Node* m_goMinors = nullptr;
    AnimationText* m_anitextRound = nullptr;
    engine::Button* m_btnLastPage = nullptr;
    engine::Button* m_btnNextPage = nullptr;
    engine::Button* m_btnCloseRecord = nullptr;

  private:
    void turn(int by);

    std::vector<FightRecord> reclist;
    int round = 1;
    int showing = -1;  // index of the snapshot shown
    Delegate<int> listener_;
};

}  // namespace client
