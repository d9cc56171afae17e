// The card editor: the card list (search, show-all, the six sort keys, paging), the deck column
// (removal by a row, the count text, the scrollbar) and Save, Back and Delete, through the editor's
// shipped template and the engine's pointer events.

#include <algorithm>

#include "common/CollectionFixture.h"
#include "engine/Animator.h"
#include "engine/Controls.h"
#include "menus/CardEditMenu.h"
#include "menus/DeckEditController.h"
#include "menus/DeckEditMenu.h"
#include "menus/MinorSearchFilter.h"
#include "menus/Selectable.h"
#include "menus/SelectedCardShow.h"
#include "menus/common/MinorObject.h"
#include "ui/ConfirmBox.h"

namespace menustest {
namespace {

// Opens the card editor on a deck and works it through taps and typed keys, then compares the
// window, the deck controller and the stored decks. The controller is given the deck before the
// window is shown. The helpers look up the window, its rows and its tiles afresh at each call,
// because removing a card or turning a page changes the lists they search.
class Editor : public CollectionTest {
  protected:
    CardEditMenu* open(const Decks& d) {
        DeckEditController::Instance().OpenDeck(d);
        return showAndLayOut<CardEditMenu>();
    }
    CardEditMenu* editor() { return ui().FindWindow<CardEditMenu>(); }
    // Chooses in the filter window and confirms there.
    void filter(const std::string& search, int sortIndex, bool showAll, bool ascending) {
        // The fields are set directly and only Confirm is tapped; the pointer's way through this
        // window has its own test. sortIndex runs from 0 to 5: id, health, power, level, rarity,
        // amount.
        ui().ShowWindow<MinorSearchFilter>();
        auto* f = ui().FindWindow<MinorSearchFilter>();
        f->m_inputSearch->setText(search);
        f->m_dropDown->setValue(sortIndex);
        f->m_toggleShowAll->setIsOn(showAll);
        f->m_toggleAsc->setIsOn(ascending);
        tap(f->m_btnConfirm->node());
    }
    // Reads the filtered list across all pages and in list order, not just the tiles on view.
    std::vector<int> listedIds() {
        std::vector<int> ids;
        for (auto& e : editor()->m_allpage) ids.push_back(e.m_minordata->ChessID());
        return ids;
    }
    std::string pageText() { return editor()->m_textPageInfo->text; }
    // Finds the first row in the deck column with this card, or null once the deck has none left.
    SelectedCardShow* rowOf(int card) {
        for (auto* r : editor()->m_rightComponents)
            if (r->minorinfo->ChessID() == card) return r;
        return nullptr;
    }
    // Searches the tiles of the current page, so a listed card on another page gives null as well.
    MinorObject* tileOf(int card) {
        for (auto* t : editor()->m_leftComponents)
            if (t->getData()->ChessID() == card) return t;
        return nullptr;
    }
    // Tapping gives the field the focus. The old text is then deleted with one Backspace and one
    // frame at a time, so that the field handles each key before its text is looked at again;
    // typing without this would add to the old name.
    void typeInto(engine::InputField* field, const std::string& text) {
        tap(field->node());
        while (!field->text().empty()) {
            input().tapKey(engine::Key::Backspace);
            eng->runFrames(1, 0);
        }
        input().typeText(text);
        eng->runFrames(1, 0);
    }
    // Deckinfo is optional, so it is set to an empty text here instead of being left without a
    // value. The deck is stored before it is returned.
    static Decks emptyDeck() {
        Decks d;
        d.Deckinfo = std::string();
        GameDatabase::SaveDeck(d, true);
        return d;
    }
};

TEST_F(Editor, SearchFiltersBySubstringOfTheNameFromTwoCharactersOn) {
    ownOnly({{1, 3}, {2, 2}, {3, 1}, {21, 3}, {22, 2}});  // 见习牧师 缔结使者 圣坛祭司 实习生 火花法杖
    open(emptyDeck());
    // The length counts characters, not bytes: 见 is three bytes in UTF-8 and still filters
    // nothing. Two blanks also list everything, though they are two characters. 祭司 finds 圣坛祭司, so
    // a match may begin inside the name.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"", {1, 2, 3, 21, 22}}, {"见", {1, 2, 3, 21, 22}}, {"  ", {1, 2, 3, 21, 22}}, {"见习", {1}},
        {"祭司", {3}},           {"习", {1, 2, 3, 21, 22}}, {"实习生", {21}},          {"牧师x", {}},
    };
    for (auto& [search, ids] : cases) {
        filter(search, 0, false, true);
        EXPECT_EQ(listedIds(), ids) << search;
        EXPECT_EQ(editor()->m_page, 1);
    }
}

TEST_F(Editor, ShowAllListsUnownedCardsAsZeroOfZeroThatCannotBeAdded) {
    ownOnly({{1, 3}});
    open(emptyDeck());
    EXPECT_EQ(listedIds(), std::vector<int>{1});
    filter("", 0, true, true);
    // With show-all on and no search text the list must hold as many cards as the controller
    // knows, owned or not.
    EXPECT_EQ(editor()->m_allpage.size(), DeckEditController::Instance().m_allminordatas.size());
    // Sorting by id upwards brings card 2 onto the first page, where tileOf can find it.
    MinorObject* unowned = tileOf(2);
    ASSERT_NE(unowned, nullptr);
    EXPECT_EQ(unowned->m_textAmount->text, "0/0");
    // A tap on a tile normally adds a copy; with none owned, both the deck size and the tile's
    // count must stay as they are.
    tap(unowned->instance());
    EXPECT_EQ(DeckEditController::Instance().m_decksize, 0);
    EXPECT_EQ(unowned->m_textAmount->text, "0/0");
    // Show-all is bounded by the controller's own list, which must already leave out cards from
    // these three sources.
    for (const MinorDataPtr& m : DeckEditController::Instance().m_allminordatas) {
        const std::string& s = m->Source();
        EXPECT_TRUE(s != "Derive" && s != "Level" && s != "Unknown") << m->Name();
    }
}

TEST_F(Editor, TheFilterWindowIsDrivenByThePointer) {
    ownOnly({{1, 3}, {2, 2}, {3, 1}, {21, 3}});
    CardEditMenu* e = open(emptyDeck());
    tap(e->m_btnSearch->node());
    auto* f = ui().FindWindow<MinorSearchFilter>();
    ASSERT_TRUE(f && f->IsShowing());
    tap(f->m_inputSearch->node());
    input().typeText("习");
    eng->runFrames(1, 0);
    tap(f->m_goDropDown);  // the list of sort keys opens on top
    engine::Node* list = f->m_dropDown->listNode();
    ASSERT_NE(list, nullptr);
    // One entry for each sort key. The entries count from 0, so child(4) is "Item 4" and child(1),
    // tapped below, sets the value 1.
    ASSERT_EQ(list->childCount(), 6u);
    EXPECT_EQ(list->child(4)->name(), "Item 4: 稀有度");
    tap(list->child(1));  // 生命
    EXPECT_EQ(f->m_dropDown->value(), 1);
    // The toggle starts on, so a single tap turns the order to descending.
    tap(f->m_toggleAsc->node());  // descending
    EXPECT_FALSE(f->m_toggleAsc->isOn());
    tap(f->m_btnConfirm->node());
    EXPECT_FALSE(f->IsShowing());
    EXPECT_EQ(e->m_searchstr, "习");
    EXPECT_EQ(e->m_sortOrder, CardEditMenu::CardSortOrder::HEALTH);
    EXPECT_FALSE(e->m_ascend);
    ASSERT_EQ(e->m_allpage.size(), 4u);  // one character filters nothing
    // Only the two ends are compared, and equal health is allowed; the full order is checked for
    // every key in the next test.
    EXPECT_GE(e->m_allpage.front().m_minordata->Health(), e->m_allpage.back().m_minordata->Health());
}

TEST_F(Editor, EachSortKeyOrdersTheListUpAndDown) {
    open(emptyDeck());
    // The array follows the order of the drop-down's entries, so the same index picks the key here
    // and in the filter window. The amount comes from the list entry, the other five from the
    // card.
    const auto key = [](int index, const DeckMinorInfo& e) {
        const MinorData& m = *e.m_minordata;
        const int keys[] = {m.ChessID(), m.Health(), m.Power(), m.Level(), m.Rare(), e.m_amount};
        return keys[index];
    };
    for (int index = 0; index < 6; ++index)
        for (bool up : {true, false}) {
            SCOPED_TRACE(std::to_string(index) + (up ? " up" : " down"));
            filter("", index, true, up);
            const auto& list = editor()->m_allpage;
            ASSERT_GT(list.size(), 8u);
            // Ties are accepted in either direction, since is_sorted objects only when a later
            // entry belongs strictly before an earlier one. For the descending case the two sides
            // of the comparison are swapped.
            EXPECT_TRUE(
                std::is_sorted(list.begin(), list.end(), [&](const DeckMinorInfo& a, const DeckMinorInfo& b) {
                    return up ? key(index, a) < key(index, b) : key(index, b) < key(index, a);
                }));
            // If every card had the same value, any order would count as sorted, so the ends must
            // differ for the check above to mean something.
            EXPECT_NE(key(index, list.front()), key(index, list.back()));
            // The first page's tiles show the first eight, in order.
            ASSERT_EQ(editor()->m_leftComponents.size(), 8u);
            for (size_t i = 0; i < 8; ++i)
                EXPECT_EQ(editor()->m_leftComponents[i]->getData(), list[i].m_minordata);
        }
}

TEST_F(Editor, EightListedCardsGiveTwoPagesTheSecondEmptyAndThePageEndsDoNothing) {
    // Eight cards fill the first page exactly, which is the edge where the page count already says
    // two.
    ownOnly({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}});
    CardEditMenu* e = open(emptyDeck());
    EXPECT_EQ(pageText(), "1/2");
    EXPECT_EQ(e->m_leftComponents.size(), 8u);
    tap(e->m_btnlastPage->node());  // page 1: nothing
    EXPECT_EQ(pageText(), "1/2");
    EXPECT_EQ(e->m_leftComponents.size(), 8u);
    tap(e->m_btnnextPage->node());
    EXPECT_EQ(pageText(), "2/2");
    EXPECT_TRUE(e->m_leftComponents.empty());
    tap(e->m_btnnextPage->node());  // the last page: nothing
    EXPECT_EQ(pageText(), "2/2");
    tap(e->m_btnlastPage->node());
    EXPECT_EQ(pageText(), "1/2");
    EXPECT_EQ(e->m_leftComponents.size(), 8u);
    // The editor's own list of tiles changes at once, but the nodes of replaced tiles can stay
    // under the parent until a frame has run, so the children are counted after one.
    eng->runFrames(1);
    EXPECT_EQ(e->m_tfCardList->childCount(), 8u);  // the tiles of page 2's visit are gone
}

TEST_F(Editor, ARemovalByARowRefreshesTheSameTilesInPlaceAndTheCountAndTheScrollbar) {
    // Deck 1 is full at 24 cards, so the count text starts green and a single removal is enough to
    // turn it red.
    CardEditMenu* e = open(GameDatabase::LoadDeck(1));  // 24 cards; card 3 once
    EXPECT_EQ(e->m_count, 24);
    EXPECT_EQ(e->m_textdecksize->text, "<color=#00ff00ff>24</color>/24");
    engine::Node* bar = e->m_scrollScrollbar->node();
    EXPECT_EQ(bar->localScale().x, 1);  // above 10 rows

    // Scrolled to the end, the last rows come into the mask: the list moves up by rows x 60 - 600.
    e->m_scrollScrollbar->setValue(1);
    // 24 rows of 60 make 1440, and 600 of that is the visible height, so the list moves by 840 at
    // the end of the scrollbar and by 420 at the half.
    EXPECT_DOUBLE_EQ(e->m_rectselectedCardList->localPosition().y, e->m_initPos.y + 24 * 60 - 600);
    e->m_scrollScrollbar->setValue(0.5);
    EXPECT_DOUBLE_EQ(e->m_rectselectedCardList->localPosition().y, e->m_initPos.y + 0.5 * (24 * 60 - 600));
    e->m_scrollScrollbar->setValue(1);
    eng->runFrames(1, 0);

    // The node pointers are kept to show that a removal updates the existing tiles; tiles built
    // anew would have other nodes even if they looked the same.
    std::vector<engine::Node*> tilesBefore;
    for (auto* t : e->m_leftComponents) tilesBefore.push_back(t->instance());
    MinorObject* tile = tileOf(3);
    ASSERT_NE(tile, nullptr);
    // The back light is on while the deck holds the card. Taking out the single copy must clear
    // the flag and also set the light_stop trigger, both checked below.
    EXPECT_TRUE(tile->m_animBackLight->getBool("lighting"));
    SelectedCardShow* row = rowOf(3);
    ASSERT_NE(row, nullptr);
    tap(row->m_btnClickArea->node());

    EXPECT_EQ(rowOf(3), nullptr);
    EXPECT_EQ(e->m_count, 23);
    EXPECT_EQ(DeckEditController::Instance().copiesInDeck(3), 0);
    EXPECT_EQ(e->m_textdecksize->text, "<color=#ff0000ff>23</color>/24");
    EXPECT_FALSE(tile->m_animBackLight->getBool("lighting"));
    EXPECT_TRUE(tile->m_animBackLight->triggerSet("light_stop"));
    // The deck's only copy is gone, so the first number drops to 0 while the second stays at 1.
    EXPECT_EQ(tile->m_textAmount->text, "0/1");
    std::vector<engine::Node*> tilesAfter;
    for (auto* t : e->m_leftComponents) tilesAfter.push_back(t->instance());
    EXPECT_EQ(tilesAfter, tilesBefore);  // refreshed in place
    EXPECT_TRUE(logged("Remove"));
    // The list follows the shorter column at once.
    EXPECT_DOUBLE_EQ(e->m_rectselectedCardList->localPosition().y, e->m_initPos.y + 23 * 60 - 600);

    // Down to ten rows the scrollbar hides and the list is back at its first place.
    while (e->m_count > 10)
        DeckEditController::Instance().RemoveCard(e->m_rightComponents.back()->minorinfo->ChessID());
    // The scrollbar is hidden by a scale of 0, as its shown state is a scale of 1. The loop above
    // removes cards through the controller and not by rows, and it ends only because the editor's
    // count follows changes made there.
    EXPECT_EQ(bar->localScale().x, 0);
    EXPECT_EQ(e->m_scrollScrollbar->value(), 0);
    EXPECT_DOUBLE_EQ(e->m_rectselectedCardList->localPosition().y, e->m_initPos.y);
}

TEST_F(Editor, SaveWritesTheTypedNameAndTheCards) {
    CardEditMenu* e = open(GameDatabase::LoadDeck(1));
    // Takes one copy of card 1 out, so that the save has a change in the cards to write besides
    // the name.
    tap(rowOf(1)->m_btnClickArea->node());
    typeInto(e->m_inputDeckName, "我的卡组");
    tap(e->m_btnSave->node());
    // The deck is read back after the curtain has finished, when the editor has closed and the
    // deck menu is showing.
    ASSERT_TRUE(curtainDone());
    const Decks saved = GameDatabase::LoadDeck(1);
    EXPECT_EQ(saved.Name, "我的卡组");
    // The stored text is a run of id:copies entries, each ended by a plus sign, the last one too.
    // The copies add up to 23, one less than the 24 the deck opened with.
    EXPECT_EQ(saved.Deckinfo.value_or(""), "1:2+2:2+3:1+11:2+12:2+13:1+21:3+22:2+24:1+31:2+34:1+51:2+69:2+");
    EXPECT_FALSE(e->IsShowing());
    EXPECT_FALSE(e->isDestroyed());  // hidden, kept for the next opening
    // The hidden window must hold no rows or tiles, or the next opening would find those of this
    // deck.
    EXPECT_TRUE(e->childComponents().empty());
    EXPECT_TRUE(ui().FindWindow<DeckEditMenu>()->IsShowing());
}

TEST_F(Editor, BackDiscardsTheNameAndTheCards) {
    // Read before anything is touched, so that the comparison at the end is with the stored deck
    // and not with the edited copy.
    const Decks before = GameDatabase::LoadDeck(1);
    CardEditMenu* e = open(before);
    tap(rowOf(1)->m_btnClickArea->node());
    typeInto(e->m_inputDeckName, "不要了");
    tap(e->m_btnBack->node());
    ASSERT_TRUE(curtainDone());
    const Decks after = GameDatabase::LoadDeck(1);
    EXPECT_EQ(after.Name, before.Name);
    EXPECT_EQ(after.Deckinfo, before.Deckinfo);
    // Unlike Save, which hides the editor and keeps it, Back destroys the window.
    EXPECT_TRUE(e->isDestroyed());
    EXPECT_TRUE(ui().FindWindow<DeckEditMenu>()->IsShowing());
}

TEST_F(Editor, DeleteAsksFirstCancelKeepsTheDeckConfirmRemovesIt) {
    CardEditMenu* e = open(GameDatabase::LoadDeck(1));
    tap(e->m_btnDeleteDeck->node());
    auto* box = ui().FindWindow<ConfirmBox>();
    ASSERT_TRUE(box && box->IsShowing());
    EXPECT_EQ(box->m_textMessage->text, "您确认要删除该卡组吗？\n一旦删除，就无法恢复噢！");
    // Cancel must close the question alone: the deck stays stored and the editor stays open.
    tap(box->m_btnCancel->node());
    EXPECT_FALSE(box->IsShowing());
    ASSERT_TRUE(curtainDone());
    EXPECT_EQ(GameDatabase::LoadDecks(-1).size(), 1u);
    EXPECT_TRUE(e->IsShowing());

    tap(e->m_btnDeleteDeck->node());
    // The box found for the first question is used again here; cancelling hid it, and the second
    // tap on Delete shows the same one.
    tap(box->m_btnSure->node());
    ASSERT_TRUE(curtainDone());
    // Deck 1 was the one stored deck, so confirming leaves the list empty.
    EXPECT_TRUE(GameDatabase::LoadDecks(-1).empty());
    EXPECT_TRUE(e->isDestroyed());
    EXPECT_TRUE(ui().FindWindow<DeckEditMenu>()->IsShowing());
}

TEST_F(Editor, ADeckWhoseHeroHasNoCardRowOpensWithNoCha) {
    Decks d = emptyDeck();
    // The hero's picture is looked up by this number, and no card has the id 999.
    d.user_id = 999;
    CardEditMenu* e = open(d);
    // The missing row is logged with its number and the NoCha picture takes the hero's place, so
    // the deck can still be opened and edited.
    EXPECT_EQ(picture(e->m_imgHero), "Image/Characters/NoCha");
    EXPECT_TRUE(logged("999"));
    EXPECT_TRUE(e->IsShowing());
}

}  // namespace
}  // namespace menustest
