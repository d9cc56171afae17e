#pragma once
// The battle's heads-up display: coins, both heroes' pictures, health and skill icons, the
// preparation time (local network) or the ready button (against the computer), the pause and record
// buttons and the hero damage pop-up. It refreshes after every match-data message.
//
// The timer panel (m_goTimer, anchored at the top) sits at (0, 80) during a fight, at (0, 60) once the
// player is ready, both off screen, and at (0, -60) between fights.

#include <atomic>
#include <string>

#include "engine/Math.h"
#include "ui/UIWindow.h"

class AnimationText;
namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace client {

class UIInGame : public UIWindow {
    UI_CLASS(UIInGame, UIWindow)
  public:
    static constexpr engine::Vec2 kTimerDuringFight{0, 80};
    static constexpr engine::Vec2 kTimerAfterReady{0, 60};
    static constexpr engine::Vec2 kTimerBetweenFights{0, -60};

    int SortOrder() const override { return -1; }
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;
    void OnEscape() override;
    void OnUpdate() override;

    void UserDamaged(bool isP1, const std::string& dmg);
    void setTimerPosition(engine::Vec2 p);
    // Whether a heads-up display is showing (any thread).
    static bool showingNow() { return s_showing.load(); }

    engine::Button* m_btnPause = nullptr;
    engine::Button* m_btnOpenRecord = nullptr;
    engine::Text* m_textCoinAmount = nullptr;
    engine::Node* m_goTimer = nullptr;
    engine::Text* m_textRoundTimeLeft = nullptr;
    engine::Button* m_btnReadyForFight = nullptr;
    engine::Animator* m_animEnemyUser = nullptr;
    engine::Image* m_imgP2Hero = nullptr;
    AnimationText* m_anitextP2Health = nullptr;
    engine::Node* m_goEnemySkillIcon = nullptr;
    engine::Image* m_imgP2Skill = nullptr;
    engine::Node* m_goP2SkillShower = nullptr;
    engine::Text* m_textEnemyDamage = nullptr;
    engine::Animator* m_animOwnUser = nullptr;
    engine::Image* m_imgP1Hero = nullptr;
    AnimationText* m_anitextP1Health = nullptr;
    engine::Node* m_goSkillIcon = nullptr;
    engine::Image* m_imgP1Skill = nullptr;
    engine::Text* m_textOwnDamage = nullptr;

  private:
    void refreshHeroes();

    static std::atomic<bool> s_showing;
    // The heroes whose pictures are shown, so a refresh loads a picture only when its hero changes.
    std::string shownP1_, shownP2_;
};

}  // namespace client
