#pragma once
// The terrain book: every terrain of the terrain table, eight tiles a page; undiscovered terrains
// carry a cover. A tap on a tile shows the terrain's effect in the description pane (or a hint when
// it is undiscovered). The page survives hiding.

#include <string>
#include <vector>

#include "data/EnvRecords.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class AutoFitText;

class EnvBookMenu : public UIWindow {
    UI_CLASS(EnvBookMenu, UIWindow)
  public:
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}
    void OnShow() override;
    void OnHide() override {}

    void LoadPage();
    void LastPage();
    void NextPage();
    void ChangeEnvDes(const std::string& text);
    int pageCount() const;

    engine::Button* m_btnBack = nullptr;
    engine::Button* m_btnlastPage = nullptr;
    engine::Button* m_btnnextPage = nullptr;
    engine::Button* m_btnSearch = nullptr;
    engine::Text* m_textPageInfo = nullptr;
    AutoFitText* m_fittextEnvDescription = nullptr;
    engine::Node* m_rectEnvcardList = nullptr;

    std::vector<EnvData> m_showdatas;
    int m_page = 1;
    int m_totalpage = 1;
};
