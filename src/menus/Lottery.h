#pragma once
// The card lottery (sort order 20), entered for 100 coins from the main menu or the shop. It draws
// three cards of the "Classic" source by weighted rarity, shows them, turns them face down and swaps
// them, and lets the player pick one; confirm gives the card shown at the pick, cancel (25 coins)
// swaps them again and shows the same three once more. Escape is swallowed: the lottery is left by
// confirming.
//
// The window's animator (controller "Animations/Lottery", bools "show_card" and "show_button") runs
// a visit: Idle → Reveal (events "selected", "hide_card", "enable_click", taken by Lottery::MN) →
// Waiting → Picked (buttons shown) → Check → Reveal again after a cancel, or Idle.

#include <array>
#include <memory>

#include "data/MinorData.h"
#include "engine/Node.h"
#include "menus/AllMinorLotteryPool.h"
#include "menus/LotteryDraws.h"
#include "ui/UIWindow.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

class LotteryCard;

class Lottery : public UIWindow {
    UI_CLASS(Lottery, UIWindow)
  public:
    static constexpr int kNoPick = 3;
    static constexpr int kPrice = 100;
    static constexpr int kCancelPrice = 25;

    // What the main menu's draw button and the shop's lottery button do: pays 100 coins and, only
    // when the economy accepts, shows the lottery (else its notice box shows).
    static void PayAndShow();

    // Takes the animation events of the window's instance.
    class MN : public engine::Behaviour {
      public:
        MN();
        Lottery* lo = nullptr;
    };

    Lottery();

    int SortOrder() const override { return 20; }
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}
    void OnShow() override;
    void OnHide() override;

    void SpawnCard();
    void selected(int x);
    void hide_card();
    void enable_click();
    void OnClickConfirmBtn();
    void OnClickCancelBtn();

    const std::array<MinorDataPtr, 3>& cards() const { return _3card; }
    const std::array<LotteryCard*, 3>& lotteryCards() const { return _3lotterycard; }
    const std::array<int, 3>& permutation() const { return trans; }
    int selection() const { return sel; }

    engine::Node* m_goCards = nullptr;
    engine::Button* m_btnConfirm = nullptr;
    engine::Button* m_btnCancel = nullptr;
    engine::Animator* root_animator = nullptr;
    LotteryDraws rd;
    std::unique_ptr<AllMinorLotteryPool> m_pool;

  private:
    void swap(int times);
    void showFaces();

    std::array<MinorDataPtr, 3> _3card{};
    std::array<LotteryCard*, 3> _3lotterycard{};
    std::array<int, 3> trans{0, 1, 2};
    int sel = kNoPick;
};
