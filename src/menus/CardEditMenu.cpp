/*
 * Runs the deck editor as a view over DeckEditController: every refresh reads card and copy counts
 * from the model again. On the left, UpdateShowList filters and sorts the cards into m_allpage,
 * and LoadPage cuts m_thispage from it and builds the tiles, so the list must be updated before
 * the page is loaded. On the right, RefreshRightMinorList builds rows from m_sortedinfo, which
 * OnShow fills first. The filter window reports back through an event that OnInit subscribes to
 * and OnDestroy drops.
 */
#include "menus/CardEditMenu.h"

#include <algorithm>

#include "client/InformationCard.h"
#include "core/EventCenter.h"
#include "core/Log.h"
#include "engine/Controls.h"
#include "engine/Ui.h"
#include "menus/DeckEditController.h"
#include "menus/DeckEditMenu.h"
#include "menus/MinorSearchFilter.h"
#include "menus/Selectable.h"
#include "menus/SelectedCardShow.h"
#include "menus/common/Curtain.h"
#include "menus/common/HeroPicture.h"
#include "menus/common/MinorObject.h"
#include "menus/common/Pages.h"
#include "ui/ConfirmBox.h"
#include "ui/UIManager.h"

namespace {
constexpr const char* kDeleteQuestion = "您确认要删除该卡组吗？\n一旦删除，就无法恢复噢！";

// The entry must hold a card, since it is dereferenced before the order is looked at. An order
// outside the enum gives 0 for each entry, which leaves a stable sort with nothing to move.
int sortKey(CardEditMenu::CardSortOrder order, const DeckMinorInfo& e) {
    const MinorData& m = *e.m_minordata;
    switch (order) {
        case CardEditMenu::CardSortOrder::ID:
            return m.ChessID();
        case CardEditMenu::CardSortOrder::HEALTH:
            return m.Health();
        case CardEditMenu::CardSortOrder::DAMAGE:
            return m.Power();
        case CardEditMenu::CardSortOrder::COST:
            return m.Level();
        case CardEditMenu::CardSortOrder::RARE:
            return m.Rare();
        case CardEditMenu::CardSortOrder::NUMBER:
            return e.m_amount;
    }
    return 0;
}

// An empty string counts as blank too. U+3000 is the full-width space that Chinese input methods
// type.
bool blank(const std::u32string& s) {
    return std::all_of(s.begin(), s.end(), [](char32_t c) {
        return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' ||
               c == U'\u3000';
    });
}
}  // namespace

// One set of hooks serves the whole program; the reference lets a caller set or clear either part.
CardEditMenu::CardDetailHooks& CardEditMenu::cardDetail() {
    static CardDetailHooks hooks;
    return hooks;
}

void CardEditMenu::PrepareCardDetail() {
    if (auto& f = cardDetail().prepare) return f();
    // The long-press view is the detail window's layer-2 variant (the battle uses layer 0).
    UIManager::Instance().InitWindow<client::InformationCard>(2);
}

// The card is set before the window shows. Without a card the window is still initialised but
// stays closed.
void CardEditMenu::OpenCardDetail(const MinorDataPtr& md) {
    if (auto& f = cardDetail().open) return f(md);
    auto* detail = UIManager::Instance().InitWindow<client::InformationCard>(2);
    if (!detail || !md) return;
    detail->setCard(md);
    detail->Show();
}

bool CardEditMenu::matchesSearch(const std::string& s, const MinorData& card) {
    const std::u32string cps = engine::decodeUtf8(s);
    // The length is counted in characters, not bytes: a single Chinese character takes three bytes
    // in UTF-8 but still lists every card. Longer texts are matched byte for byte, so case
    // matters.
    if (cps.size() <= 1 || blank(cps)) return true;
    return card.Display().find(s) != std::string::npos;
}

// 23 gives a red "23" and 24 a green one; a total above 24 stays green.
std::string CardEditMenu::deckSizeText(int total) {
    return std::string(total < 24 ? "<color=#ff0000ff>" : "<color=#00ff00ff>") + std::to_string(total) +
           "</color>/24";
}

void CardEditMenu::OnInit(engine::Node*) {
    m_inputDeckName = FindChildComponent<engine::InputField>("m_inputDeckName");
    m_imgHero = FindChildComponent<engine::Image>("hero_mask/m_imgHero");
    m_tfCardList = FindChild("m_tfCardList");
    m_itemSelectCard = FindChild("m_itemSelectCard");
    m_btnSave = FindChildComponent<engine::Button>("m_btnSave");
    m_btnlastPage = FindChildComponent<engine::Button>("m_btnlastPage");
    m_btnnextPage = FindChildComponent<engine::Button>("m_btnnextPage");
    m_btnSearch = FindChildComponent<engine::Button>("m_btnSearch");
    m_btnDeleteDeck = FindChildComponent<engine::Button>("m_btnDeleteDeck");
    m_btnBack = FindChildComponent<engine::Button>("m_btnBack");
    m_textPageInfo = FindChildComponent<engine::Text>("m_textPageInfo");
    m_scrollScrollbar = FindChildComponent<engine::Scrollbar>("m_itemSelectCard/m_scrollScrollbar");
    m_textdecksize = FindChildComponent<engine::Text>("m_itemSelectCard/m_textdecksize");
    m_rectselectedCardList = FindChild("m_itemSelectCard/selectedCardMask/m_rectSelectedCardList");
    if (m_rectselectedCardList) {
        // The column's resting place, which OnScroll takes as its zero point; it has to be read
        // before anything scrolls the column.
        const engine::Vec3 p = m_rectselectedCardList->localPosition();
        m_initPos = {p.x, p.y};
    }

    if (m_btnSave)
        m_btnSave->onClick.add([this] {
            menus::BehindCurtain([this] {
                auto& model = DeckEditController::Instance();
                // The name goes into the model before SaveDeck, so both are stored together.
                // Without an input field the deck keeps its name.
                model.ChangeDeckName(m_inputDeckName ? m_inputDeckName->text() : model.m_deck.Name);
                model.SaveDeck();
                UIManager::Instance().HideWindow<CardEditMenu>();
                UIManager::Instance().ShowWindow<DeckEditMenu>();
            });
        });
    if (m_btnBack)
        m_btnBack->onClick.add([] {
            menus::BehindCurtain([] {
                UIManager::Instance().DestroyWindow<CardEditMenu>();
                UIManager::Instance().ShowWindow<DeckEditMenu>();
            });
        });
    if (m_btnDeleteDeck)
        m_btnDeleteDeck->onClick.add([] {
            // The curtain and the deletion wait inside the confirm callback, so nothing is touched
            // until the question is answered.
            ConfirmBox::AskConfirm(kDeleteQuestion, [] {
                menus::BehindCurtain([] {
                    DeckEditController::Instance().DeleteDeck();
                    UIManager::Instance().DestroyWindow<CardEditMenu>();
                    UIManager::Instance().ShowWindow<DeckEditMenu>();
                });
            });
        });
    // This only opens the filter window. Its choices arrive later through FilterChange, which
    // leads to OnSearchFilterChange.
    if (m_btnSearch) m_btnSearch->onClick.add([] { UIManager::Instance().ShowWindow<MinorSearchFilter>(); });
    if (m_btnlastPage) m_btnlastPage->onClick.add([this] { LastPage(); });
    if (m_btnnextPage) m_btnnextPage->onClick.add([this] { NextPage(); });
    if (m_scrollScrollbar) m_scrollScrollbar->onValueChanged.add([this](double v) { OnScroll(v); });
    listen(true);
}

// The flag makes repeated calls harmless: a second listen(true) adds no second listener, and
// listen(false) without a subscription does nothing.
void CardEditMenu::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    auto& bus = EventCenter::Instance();
    EventCenter::Listener l(this, &CardEditMenu::onFilterChange);
    if (on)
        bus.AddEventListener(EventCenter::DECKEDIT_EVENT::FilterChange, l);
    else
        bus.RemoveEventListener(EventCenter::DECKEDIT_EVENT::FilterChange, l);
}

// The component pointers are dropped along with the components, so neither list is left pointing
// at destroyed tiles or rows. The page number, the filter choices and m_sortedinfo stay.
void CardEditMenu::clearLists() {
    DestoryAllChildComponent();
    m_leftComponents.clear();
    m_rightComponents.clear();
    m_allpage.clear();
    m_thispage.clear();
}

void CardEditMenu::OnDestroy() {
    clearLists();
    // The listener refers to this window, so it has to leave the bus before the window goes.
    listen(false);
}

// The page number and filter choices are not reset here, so the list is built with the values the
// window already holds.
void CardEditMenu::OnShow() {
    PrepareCardDetail();
    const Decks& deck = DeckEditController::Instance().m_deck;
    if (m_inputDeckName) m_inputDeckName->setText(deck.Name);
    showHeroPicture(m_imgHero, deck.user_id);
    UpdateShowList();
    LoadPage();
    // A copy, so sorting by cost leaves the model's own order alone. Cards of equal cost keep that
    // order among themselves.
    m_sortedinfo = DeckEditController::Instance().m_allminordatas;
    std::stable_sort(m_sortedinfo.begin(), m_sortedinfo.end(),
                     [](const MinorDataPtr& a, const MinorDataPtr& b) { return a->Level() < b->Level(); });
    RefreshRightMinorList();
}

void CardEditMenu::OnHide() {
    clearLists();
}

void CardEditMenu::writePageText() {
    if (m_textPageInfo) m_textPageInfo->text = std::to_string(m_page) + "/" + std::to_string(m_totalpage);
}

void CardEditMenu::UpdateShowList() {
    m_allpage.clear();
    const auto& model = DeckEditController::Instance();
    for (const MinorDataPtr& card : model.m_allminordatas) {
        const int id = card->ChessID();
        // Cards without an ownership entry are listed only when the filter asks for all cards.
        if (!model.ownsEntry(id) && !m_showall) continue;
        if (!matchesSearch(m_searchstr, *card)) continue;
        m_allpage.emplace_back(card, model.owned(id), model.copiesInDeck(id));
    }
    const CardSortOrder order = m_sortOrder;
    const bool ascend = m_ascend;
    std::stable_sort(
        m_allpage.begin(), m_allpage.end(), [order, ascend](const DeckMinorInfo& a, const DeckMinorInfo& b) {
            // Descending order swaps the operands rather than negating the result, which would
            // make equal entries compare as less than each other. In both directions, ties keep
            // the model's order.
            return ascend ? sortKey(order, a) < sortKey(order, b) : sortKey(order, b) < sortKey(order, a);
        });
    m_totalpage = editorPageCount();
    // A narrower filter can leave the current page beyond the end, for example page 4 of what are
    // now 2 pages; the view then returns to page 1.
    if (m_page > m_totalpage) m_page = 1;
    writePageText();
}

void CardEditMenu::LoadPage() {
    // The pointers are copied into a vector of the base type because a vector of MinorObject
    // pointers does not convert to one.
    DestroyChildComponents(std::vector<UIComponent*>(m_leftComponents.begin(), m_leftComponents.end()));
    m_leftComponents.clear();
    m_thispage = menus::pageOf(m_allpage, m_page);

    std::vector<Selectable*> selectables;
    for (const DeckMinorInfo& entry : m_thispage) {
        auto* tile = CreateUIComponent<MinorObject>(m_tfCardList);
        // Added before the node check, so tile i always stands for entry i of m_thispage;
        // UpdatePage relies on this.
        m_leftComponents.push_back(tile);
        engine::Node* node = tile->instance();
        if (!node) continue;
        node->setLocalScale(engine::Vec3{kTileScale, kTileScale, 1});
        auto* sel = node->addComponent<Selectable>();
        sel->obj = tile;
        selectables.push_back(sel);
        tile->setData(entry.m_minordata);
    }
    for (size_t i = 0; i < selectables.size(); ++i) selectables[i]->UpDateInfo(m_thispage[i]);
}

// Tiles are reused, not rebuilt. If the new sort order moves an entry, its tile simply takes the
// card that now falls on that place. The loop ends with the shorter list.
void CardEditMenu::UpdatePage() {
    UpdateShowList();
    m_thispage = menus::pageOf(m_allpage, m_page);
    for (size_t i = 0; i < m_thispage.size() && i < m_leftComponents.size(); ++i) {
        MinorObject* tile = m_leftComponents[i];
        engine::Node* node = tile->instance();
        if (!node) continue;
        if (auto* sel = node->getComponent<Selectable>()) sel->UpDateInfo(m_thispage[i]);
        tile->setData(m_thispage[i].m_minordata);
    }
}

// Never below 1, so an empty result reads "1/1"; 20 cards make 3 pages.
int CardEditMenu::editorPageCount() const {
    // count / 8 + 1: eight cards make two pages, the second empty.
    return static_cast<int>(m_allpage.size()) / menus::kPageSize + 1;
}

// Paging does not filter again: it cuts from the m_allpage that the last UpdateShowList left. A
// false answer from the helper ends the call with text and tiles untouched.
void CardEditMenu::LastPage() {
    if (!menus::lastPage(m_page)) return;
    m_totalpage = editorPageCount();
    writePageText();
    LoadPage();
}

void CardEditMenu::NextPage() {
    if (!menus::nextPage(m_page, m_totalpage)) return;
    m_totalpage = editorPageCount();
    writePageText();
    LoadPage();
}

void CardEditMenu::OnSearchFilterChange() {
    auto* filter = UIManager::Instance().FindWindow<MinorSearchFilter>();
    if (!filter) return;
    m_searchstr = filter->m_searchKey;
    // Keeps the index inside the six-entry table: -1 becomes 0 (ID) and 7 becomes 5 (NUMBER).
    const int index = std::clamp(filter->m_dropdown, 0, 5);
    m_sortOrder = m_sortoderTable[index];
    m_showall = filter->m_isShowAll;
    m_ascend = filter->m_isAsc;
    UpdateShowList();
    m_page = 1;
    // UpdateShowList has already written the text, but with the old page: coming from page 3 to a
    // result of 4 pages it wrote "3/4", which now becomes "1/4".
    writePageText();
    LoadPage();
}

// Rebuilds the whole column from the model. Only cards in m_sortedinfo are looked up, so a deck
// card missing there gets no row and is not counted.
void CardEditMenu::RefreshRightMinorList() {
    DestroyChildComponents(std::vector<UIComponent*>(m_rightComponents.begin(), m_rightComponents.end()));
    m_rightComponents.clear();
    m_count = 0;
    int total = 0;
    const auto& model = DeckEditController::Instance();
    for (const MinorDataPtr& card : m_sortedinfo) {
        const int copies = model.copiesInDeck(card->ChessID());
        for (int c = 0; c < copies; ++c) {
            auto* row = CreateUIComponent<SelectedCardShow>(m_rectselectedCardList);
            row->SetCard(card);
            m_rightComponents.push_back(row);
            ++m_count;
        }
        total += copies;
    }
    if (m_scrollScrollbar) {
        engine::Node* bar = m_scrollScrollbar->node();
        // Ten rows fit without scrolling. Up to that number the bar is scaled to nothing and put
        // back to 0, so that a later, longer list starts at the top.
        if (m_count > kRowsShown) {
            bar->setLocalScale(1.0);
        } else {
            bar->setLocalScale(0.0);
            m_scrollScrollbar->setValue(0);
        }
        // Called directly because the distance to travel depends on the row count, which may have
        // changed while the bar's value did not.
        OnScroll(m_scrollScrollbar->value());
    }
    if (m_textdecksize) m_textdecksize->text = deckSizeText(total);
}

void CardEditMenu::OnScroll(double v) {
    if (!m_rectselectedCardList) return;
    // The height of the rows that do not fit: 14 rows give 4 * 60 = 240, so v = 0.5 moves the
    // column by 120 from its resting place. With 10 rows or fewer it stays there.
    const double a = m_count * kRowHeight - kRowsShown * kRowHeight;
    const double y = a <= 0 ? m_initPos.y : m_initPos.y + v * a;
    m_rectselectedCardList->setLocalPosition({m_initPos.x, y, 0});
}
