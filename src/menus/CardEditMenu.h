#pragma once
// The card editor: changes one saved deck, its name and its cards. The left side pages through the
// collectible cards, eight tiles a page, filtered and sorted by MinorSearchFilter; a tap on a tile
// adds a copy, a long press opens the card detail window. The right column lists the deck's cards,
// one row per copy in ascending cost; a tap on a row takes that copy out. The model is
// DeckEditController, opened before the editor shows. Save stores the name and the cards; Back
// discards both; Delete asks, then removes the deck.

#include <functional>
#include <string>
#include <vector>

#include "data/DeckMinorInfo.h"
#include "data/MinorData.h"
#include "engine/Math.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class Image;
class InputField;
class Scrollbar;
class Text;
}  // namespace engine
class MinorObject;
class SelectedCardShow;

class CardEditMenu : public UIWindow {
    UI_CLASS(CardEditMenu, UIWindow)
  public:
    enum class CardSortOrder { ID = 0, HEALTH = 1, DAMAGE = 2, COST = 3, RARE = 4, NUMBER = 5 };
    static constexpr double kRowHeight = 60;
    static constexpr int kRowsShown = 10;
    static constexpr double kTileScale = 1.2;

    // The card detail window's deck-editor variant (layer 2), which the long press opens: made ready
    // when the editor shows, then opened on a card. Both go through these two functions; a part of
    // `cardDetail` that is set replaces the detail window (tests watch the long press with it).
    struct CardDetailHooks {
        std::function<void()> prepare;
        std::function<void(const MinorDataPtr&)> open;
    };
    static CardDetailHooks& cardDetail();
    static void PrepareCardDetail();
    static void OpenCardDetail(const MinorDataPtr& md);

    int SortOrder() const override { return -10; }
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;

    // Called by the model after each accepted add or remove.
    void RefreshRightMinorList();
    // Called by a deck row after a removal: the current page's tiles are refreshed in place.
    void UpdatePage();
    void UpdateShowList();
    void LoadPage();
    void LastPage();
    void NextPage();
    // DECKEDIT_EVENT.FilterChange: reads the filter window's choices and shows page 1.
    void OnSearchFilterChange();
    // Places the deck column for scrollbar value v (0 to 1).
    void OnScroll(double v);

    // Whether the search text s lists the card: s empty, blank or one character lists every card;
    // else s must be part of the card's Display.
    static bool matchesSearch(const std::string& s, const MinorData& card);
    // The count text: the total in red below 24, green from 24, then "/24".
    static std::string deckSizeText(int total);

    engine::InputField* m_inputDeckName = nullptr;
    engine::Image* m_imgHero = nullptr;
    engine::Node* m_tfCardList = nullptr;
    engine::Node* m_itemSelectCard = nullptr;
    engine::Button* m_btnSave = nullptr;
    engine::Button* m_btnlastPage = nullptr;
    engine::Button* m_btnnextPage = nullptr;
    engine::Button* m_btnSearch = nullptr;
    engine::Button* m_btnDeleteDeck = nullptr;
    engine::Button* m_btnBack = nullptr;
    engine::Text* m_textPageInfo = nullptr;
    engine::Scrollbar* m_scrollScrollbar = nullptr;
    engine::Text* m_textdecksize = nullptr;
    engine::Node* m_rectselectedCardList = nullptr;

    engine::Vec2 m_initPos;
    static constexpr CardSortOrder m_sortoderTable[6] = {CardSortOrder::ID,     CardSortOrder::HEALTH,
                                                         CardSortOrder::DAMAGE, CardSortOrder::COST,
                                                         CardSortOrder::RARE,   CardSortOrder::NUMBER};
    std::string m_searchstr;
    CardSortOrder m_sortOrder = CardSortOrder::ID;
    bool m_showall = false;
    bool m_ascend = true;
    std::vector<MinorObject*> m_leftComponents;
    std::vector<SelectedCardShow*> m_rightComponents;
    std::vector<DeckMinorInfo> m_allpage;
    std::vector<DeckMinorInfo> m_thispage;
    int m_page = 1;
    int m_totalpage = 1;
    std::vector<MinorDataPtr> m_sortedinfo;
    int m_count = 0;

  private:
    int editorPageCount() const;
    void clearLists();
    void writePageText();
    void listen(bool on);
    void onFilterChange() { OnSearchFilterChange(); }
    bool listening_ = false;
};
