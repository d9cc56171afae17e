#pragma once
// The pop-up of an unlock (sort order 10080, above every other window): the achievement's name, its
// description and the date, played in by the animator's trigger "achieve" (controller
// "Animations/AchievementTip"). The animation ends with the event "achieveEnd", taken by
// AchievementTip::Events on the instance: the next unlock waiting plays then, or the pop-up hides,
// so it takes Escape only while it is on screen. Its reward child stays hidden.

#include <deque>
#include <string>

#include "core/EventSubscriptions.h"
#include "engine/Node.h"
#include "ui/UIWindow.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace client {

class Achievement;

class AchievementTip : public UIWindow {
    UI_CLASS(AchievementTip, UIWindow)
  public:
    // Takes the animation event "achieveEnd" on the window's instance.
    class Events : public engine::Behaviour {
      public:
        Events();
        AchievementTip* tip = nullptr;
    };

    int SortOrder() const override { return 10080; }
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override;
    void OnShow() override {}
    void OnHide() override {}

    // What the pop-up shows of one unlock (texts taken when it is announced).
    struct Shown {
        std::string name, info, time;
    };
    // Main thread: the end of one pop-up's animation.
    void achieveEnd();
    size_t waiting() const { return m_waiting.size(); }

    engine::Text* m_textName = nullptr;
    engine::Text* m_textInfo = nullptr;
    engine::Text* m_textTime = nullptr;
    engine::Node* m_goReward = nullptr;
    engine::Node* m_goIsFinish = nullptr;
    engine::Animator* m_animator = nullptr;

  private:
    void onGetAchievement(Achievement* a);
    void play(const Shown& s);

    std::deque<Shown> m_waiting;  // unlocks that came while one plays (main thread)
    bool m_playing = false;
    EventSubscriptions subscriptions_;
};

}  // namespace client
