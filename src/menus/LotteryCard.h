#pragma once
// One of the lottery's three cards: a back with the select button ("back/m_btnSelect0") and a face
// ("front", filled by the card view filler). Its animator (controller "Animations/LotteryCard")
// turns it by the bool "is_front" (the x scale goes 1 → 0 → 1 while back and face swap) and lights
// it by "glow".

#include "data/MinorData.h"
#include "ui/UIComponent.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

class Lottery;

class LotteryCard : public UIComponent {
    UI_CLASS(LotteryCard, UIComponent)
  public:
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}

    // Binds the card to the face.
    void SetMinorData(MinorDataPtr card);
    // Face up, glowing when highlight.
    void ShowCard(bool highlight);
    // Face down, dark, not clickable.
    void HideCard();
    // Face down, glowing, clickable.
    void EnableClick();
    // What the select button does: the pick, when clickable.
    void OnClickSelect();

    const MinorDataPtr& shownCard() const;

    engine::Button* m_btnSelect0 = nullptr;
    engine::Node* m_front = nullptr;
    engine::Animator* m_animator = nullptr;
    Lottery* m_lottery = nullptr;
    int m_id = 0;
    bool clickable = false;

  private:
    void set(bool front, bool glow);
};
