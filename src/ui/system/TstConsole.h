#pragma once
// The developer console: the log's shown lines and the engine's warnings and errors (at most 200
// pieces of text), and typed commands (several on one line separated by "$"):
//   help | coin <amount> | card <cardName> | user <cardName> | level <levelName>
//   | chapter <chapterName> | treat gain

#include <string>
#include <vector>

#include "ui/UIWindow.h"

namespace engine {
class Text;
class Button;
class InputField;
class ScrollRect;
}  // namespace engine

class TstConsole : public UIWindow {
    UI_CLASS(TstConsole, UIWindow)
  public:
    static constexpr int kMaxPieces = 200;
    // Coin amounts the console grants or takes at most.
    static constexpr int kMaxCoinAmount = 100000000;

    int SortOrder() const override { return 10081; }
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;

    void PushLog(const std::string& log, bool hidden);
    bool InputCommand(const std::string& c);
    bool AnalysisCommand(const std::string& label, const std::vector<std::string>& args);
    // What the send button does with the typed line.
    void Send();

    std::string logs;
    int line = 0;

    engine::ScrollRect* m_scrollView = nullptr;
    engine::Text* m_textContent = nullptr;
    engine::InputField* m_inputInput = nullptr;
    engine::Button* m_btnSend = nullptr;
    engine::Button* m_btnHide = nullptr;

  private:
    void showText();
    int logToken_ = 0;
};
