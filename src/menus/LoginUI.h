#pragma once
// The start screen. Its start button logs the player in (TapTapAuthme) with IntoGame as the action
// once the player is admitted. Start-up shows it on layer 2 (the picture), a log-out on layer 0 (the
// plain screen); entering the game destroys it. Escape asks whether to quit.

#include <array>

#include "ui/UIWindow.h"

namespace engine {
class Button;
}

class LoginUI : public UIWindow {
    UI_CLASS(LoginUI, UIWindow)
  public:
    // Switches the music to the start screen's.
    LoginUI();

    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}
    void OnShow() override {}
    void OnHide() override {}
    void OnEscape() override;

    void OnClickStartBtn();
    // Behind the closed curtain: destroys the start screen, plays the welcome talk on the first login
    // of the installation (once the overlay is free), shows the info bar, the top bar and the main
    // menu.
    static void IntoGame();

    // The welcome talk's speaker and lines.
    static constexpr const char* kWelcomeSpeaker = "The_Yue";
    static constexpr std::array<const char*, 5> kWelcomeLines = {"啊，新玩家来了！", "欢迎加入《Quorvane》！",
                                                                 "emm...", "对不起，我暂时还不会招待客人...",
                                                                 "你先四处逛逛吧~"};

    // How often a welcome talk that waits for a busy overlay looks again, in engine seconds.
    static constexpr double kWelcomeRetrySeconds = 0.1;

    engine::Button* m_btnStart = nullptr;

  private:
    static void RunWelcome();
};
