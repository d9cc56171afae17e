#pragma once
// The chapter page: the main chapters and the travel mode's tile, each with its lock mark, refreshed
// every time the page shows. An unlocked chapter opens its level map; chapter 3 says it is not built
// yet; back (and Escape) returns to the main menu behind the curtain.

#include <string>

#include "ui/UIWindow.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

class AllChapters : public UIWindow {
    UI_CLASS(AllChapters, UIWindow)
  public:
    static constexpr const char* kPrefix = "Chapter Scroll View/AllChapterChooseContent/ChapteChooser/";
    static constexpr const char* kChapter3Tip = "十分抱歉...第三章还在施工中噢！";

    int SortOrder() const override { return 2; }
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}
    void OnShow() override;
    void OnHide() override {}
    void OnEscape() override { OnClickBack(); }

    void OnClickChapter(int chapter);
    void OnClickDungeon();
    void OnClickBack();

    engine::Button* m_btnChapter[4] = {};
    engine::Button* m_btnOpenMain = nullptr;
    engine::Button* m_btnDungeon1 = nullptr;
    engine::Button* m_btnOpenOther = nullptr;
    engine::Button* m_btnBack = nullptr;
    engine::Node* m_mainchp_transform = nullptr;
    engine::Node* m_otherchp_transform = nullptr;

  private:
    // The tiles of one group from their chapter rows; the other group's lock marks always off.
    void refresh(engine::Node* group, bool main);
    static bool unlocked(const std::string& chapter);
};
