#pragma once
// The error window: one engine error or exception with its stack trace; Copy puts the shown text on
// the clipboard, Back hides the window.

#include <string>

#include "ui/UIWindow.h"

namespace engine {
class Text;
class Button;
}  // namespace engine

class Error : public UIWindow {
    UI_CLASS(Error, UIWindow)
  public:
    int SortOrder() const override { return 10004; }
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}
    void OnShow() override {}
    void OnHide() override {}
    void setContent(const std::string& errormsg);

    engine::Text* m_textErrorInf = nullptr;
    engine::Button* m_btnCopy = nullptr;
    engine::Button* m_btnBack = nullptr;
};
