#pragma once
// The hub of the menu scene: the card lottery, the collection, the local-network window and the
// chapter page. Showing it shows the top bar and the info bar; its particle effect runs exactly while
// it shows. Escape asks whether to quit.

#include "ui/UIWindow.h"

namespace engine {
class Button;
class ParticleEffect;
}  // namespace engine

class MainMenu : public UIWindow {
    UI_CLASS(MainMenu, UIWindow)
  public:
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}
    void OnShow() override;
    void OnHide() override;
    void OnEscape() override;

    void OnClickGetCardBtn();
    void OnClickMyCardBtn();
    void OnClickLocalPlayBtn();
    void OnClickSinglePlayBtn();

    engine::ParticleEffect* m_particleOne = nullptr;
    engine::Button* m_btnGetCard = nullptr;
    engine::Button* m_btnMyCard = nullptr;
    engine::Button* m_btnLocalPlay = nullptr;
    engine::Button* m_btnSinglePlay = nullptr;
};
