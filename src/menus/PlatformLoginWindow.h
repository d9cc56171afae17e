#pragma once
// The local platform's login prompt: the offline account's nickname. Login answers the name typed
// (trimmed; an empty one keeps the window open with a hint), Cancel and Escape answer none (the
// login is cancelled). It stands above every window but the curtain and the error window.

#include <string>

#include "platform/LocalPlatform.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

class PlatformLoginWindow : public UIWindow {
    UI_CLASS(PlatformLoginWindow, UIWindow)
  public:
    using Answer = platform::LocalLoginService::Answer;

    // The local platform's prompt (any thread): shows the window with the suggested name; the
    // answer comes once, on the main thread.
    static void Ask(const std::string& suggested, Answer answer);

    int SortOrder() const override { return 5001; }
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}
    void OnShow() override {}
    void OnHide() override {}
    void OnEscape() override { OnClickCancelBtn(); }

    void OnClickLoginBtn();
    void OnClickCancelBtn();

    engine::InputField* m_inputName = nullptr;
    engine::Button* m_btnLogin = nullptr;
    engine::Button* m_btnCancel = nullptr;
    engine::Text* m_textHint = nullptr;

    static constexpr const char* kHint = "昵称只保存在这台设备上。";
    static constexpr const char* kEmptyName = "请先输入昵称。";
    static constexpr int kMaxNameLength = 12;

  private:
    void refresh();
    void finish(std::optional<std::string> name);
    Answer pending_;
    std::string suggested_;
};
