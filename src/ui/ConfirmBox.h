#pragma once
// The question box (layer 0) and the notice box (layer 2): a message, Sure (runs the given action,
// then hides, unless the action put up a new message) and Cancel (hides). Showing it plays the
// sound "tips".

#include <functional>
#include <string>

#include "ui/UIWindow.h"

namespace engine {
class Text;
class Button;
}  // namespace engine

class ConfirmBox : public UIWindow {
    UI_CLASS(ConfirmBox, UIWindow)
  public:
    using Work = std::function<void()>;

    // Main thread.
    static void AskConfirm(const std::string& message, Work confirm = {});
    static void SendMessage(const std::string& message, Work confirm = {});

    int SortOrder() const override { return 5002; }
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}
    void OnShow() override;
    void OnHide() override {}

    engine::Text* m_textMessage = nullptr;
    engine::Button* m_btnSure = nullptr;
    engine::Button* m_btnCancel = nullptr;
    Work m_confirm;

  private:
    int opened_ = 0;  // counts the messages put up, so Sure can tell whether its action asked again
    static void open(int layer, const std::string& message, Work confirm);
};
