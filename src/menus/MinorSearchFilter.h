#pragma once
// The card editor's filter window: a search text, a sort key (drop-down, in the order of the editor's
// sort table: 编号, 生命, 攻击, 费用, 稀有度, 数量), show-all and ascending switches. Confirm stores the
// choices, tells the editor (DECKEDIT_EVENT.FilterChange) and hides the window.

#include <string>

#include "ui/UIWindow.h"

namespace engine {
class Button;
class Dropdown;
class InputField;
class Toggle;
}  // namespace engine

class MinorSearchFilter : public UIWindow {
    UI_CLASS(MinorSearchFilter, UIWindow)
  public:
    int SortOrder() const override { return 1; }
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}
    void OnShow() override {}
    void OnHide() override {}

    void Confirm();

    engine::Node* m_goDropDown = nullptr;
    engine::Dropdown* m_dropDown = nullptr;  // the drop-down on (or under) m_goDropDown
    engine::Toggle* m_toggleShowAll = nullptr;
    engine::Toggle* m_toggleAsc = nullptr;
    engine::Button* m_btnConfirm = nullptr;
    engine::InputField* m_inputSearch = nullptr;  // the search box whose text is "search/m_textSearch"

    bool m_isShowAll = false;
    bool m_isAsc = true;
    int m_dropdown = 1;
    std::string m_searchKey;
};
