// The detail window: keywords marked once in their records and explained in dictionary order (cards
// and terrains), opening and closing through its animation, the card actions (only for an own placed
// card, and not sent during a fight), a tapped empty cell, and the deck editor's variant.

#include <gmock/gmock.h>

#include "BattleFixture.h"
#include "client/ChessGrid.h"
#include "client/InformationCard.h"
#include "client/TouchGrid.h"
#include "client/UIInGame.h"
#include "core/EventCenter.h"
#include "engine/Ui.h"
#include "ui/UIManager.h"
#include "ui/widgets/KeyExplainNode.h"

namespace clienttest {
namespace {

using client::ChessBoard;
using client::InformationCard;

std::string explanation(const std::string& word) {
    for (const auto& [w, e] : InformationCard::keyword_dictionary())
        if (w == word) return e;
    return "?";
}

std::vector<std::string> texts(const std::vector<KeyExplainNode*>& entries) {
    std::vector<std::string> out;
    for (auto* e : entries) out.push_back(e->m_textExplain->text);
    return out;
}

class InformationCardTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        peer.accept();
        enterBattle();
        window = ui().FindWindow<InformationCard>();  // made hidden by the heads-up display
        ASSERT_NE(window, nullptr);
        ASSERT_FALSE(window->IsShowing());
    }
    MinorDataPtr record(const std::string& description) {
        auto r = GameDatabase::LoadMinor(21);
        r->setDescription(description);
        return r;
    }
    std::string faceText(const char* child) {
        return window->m_goMinorData->findDeep(child)->getComponent<engine::Text>()->text;
    }
    // Shows the window and lets the opening animation run.
    void open() {
        ui().ShowWindow<InformationCard>();
        eng->runFixedSteps(10);
    }
    bool closesWithin(int steps) {
        for (int i = 0; i < steps && window->IsShowing(); ++i) eng->runFixedSteps(1);
        return !window->IsShowing();
    }

    Peer peer;
    InformationCard* window = nullptr;
};

TEST_F(InformationCardTest, KeywordsAreMarkedOnceAndExplainedInDictionaryOrder) {
    struct Case {
        const char* what;
        std::string description;
        std::string stored;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"one keyword", "行动后点燃目标。", "行动后<b>点燃</b>目标。", {"点燃"}},
        {"dictionary order", "获得护盾后治疗。", "获得<b>护盾</b>后<b>治疗</b>。", {"治疗", "护盾"}},
        {"a word twice, one entry", "点燃，再点燃。", "<b>点燃</b>，再<b>点燃</b>。", {"点燃"}},
        {"no keyword", "平平无奇。", "平平无奇。", {}},
        {"already marked: left as it is", "<b>治疗</b>与点燃", "<b>治疗</b>与点燃", {"治疗"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = record(c.description);
        std::vector<std::string> expected;
        for (const auto& w : c.words) expected.push_back("<b>" + w + "</b>\n " + explanation(w));
        for (int time = 0; time < 2; ++time) {  // opening the same card again marks nothing more
            window->setCard(r);
            EXPECT_EQ(r->Description(), c.stored);
            EXPECT_EQ(texts(window->cardEntries()), expected);
            EXPECT_EQ(window->m_goKeyExplain->localScale().x, c.words.empty() ? 0 : 1);
        }
        EXPECT_EQ(window->shownCard(), r);
    }
    window->setCard(nullptr);
    EXPECT_TRUE(window->cardEntries().empty());
    EXPECT_EQ(faceText("name"), "无随从");
    window->locked = true;  // a locked window ignores every card
    window->setCard(record("点燃"));
    EXPECT_EQ(window->shownCard(), nullptr);
}

TEST_F(InformationCardTest, ATerrainExplainsItsKeywordsInItsOwnList) {
    SmallEnv silent;
    silent.EnvID = 23;
    silent.Name = "SilentBlock";
    silent.Display = "沉寂石阵";
    silent.Discription = "其上的随从被沉默。";
    window->setEnvironment(silent);
    EXPECT_EQ(texts(window->terrainEntries()),
              std::vector<std::string>{"<b>沉默</b>\n" + explanation("沉默")});
    EXPECT_EQ(window->m_goKeyExplainForLand->localScale().x, 1);
    EXPECT_EQ(window->shownEnvironment()->Discription, "其上的随从被<b>沉默</b>。");
    EXPECT_EQ(window->m_goEnvData->findDeep("name")->getComponent<engine::Text>()->text, "沉寂石阵");
    EXPECT_TRUE(window->cardEntries().empty());

    silent.Discription = "没有特别之处。";
    window->setEnvironment(silent);
    EXPECT_TRUE(window->terrainEntries().empty());
    EXPECT_EQ(window->m_goKeyExplainForLand->localScale().x, 0);
    window->setEnvironment(std::nullopt);
    EXPECT_EQ(window->m_goEnvData->findDeep("picture")->getComponent<engine::Image>()->sprite()->path,
              "Image/Environments/NoEnv");
}

TEST_F(InformationCardTest, OpensWithItsSoundAndEventAndClosesThroughItsAnimation) {
    int opened = 0;
    EventCenter::Instance().AddEventListener(EventCenter::GAME_EVENT::OpenCardDetail,
                                             Delegate<>::keyed(this, "opened", [&] { ++opened; }));
    window->setCard(record("点燃"));
    ui().ShowWindow<InformationCard>();
    EXPECT_EQ(played("Sound/information"), 1);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(window->m_rectKeyExplainList->activeSelf());  // the opening switches it on
    eng->runFixedSteps(10);
    EXPECT_TRUE(window->m_rectKeyExplainList->activeSelf());
    EXPECT_FALSE(window->actionsShown());  // no card offered

    click({-730, -281});               // 返回
    EXPECT_TRUE(window->IsShowing());  // the closing animation hides it at its end
    EXPECT_TRUE(closesWithin(10));
    open();
    pressEscape();
    EXPECT_TRUE(closesWithin(10));
    EXPECT_EQ(opened, 2);
}

TEST_F(InformationCardTest, ActionsOnlyForAnOwnPlacedCardAndNoRequestDuringAFight) {
    client::Minor* own = makeCard("I_ShiXiSheng", "120");
    client::Minor* enemy = makeCard("I_HuoHuaFaZhang", "450");
    client::Minor* inShop = makeCard("I_ShiXiMuShi", "300");
    inShop->setSide(true);
    place("120", 1, 1);
    place("450", 1, 1, false, true);
    eng->runFrames(2);
    ASSERT_EQ(own->attached(), ChessBoard::inst()->getGrid(1, 1, true));

    struct Case {
        const char* what;
        client::Minor* card;
        bool actions;
    } cases[] = {
        {"own placed card", own, true}, {"enemy card", enemy, false}, {"card in the shop", inShop, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.card->openDetails();
        eng->runFixedSteps(10);
        EXPECT_TRUE(window->IsShowing());
        EXPECT_EQ(window->actionsShown(), c.actions);
        EXPECT_EQ(window->shownCard(), c.card->currentData());
        pressEscape();
        EXPECT_TRUE(closesWithin(10));
    }

    // A tap on the card on the board, then Sell: the request goes and the window closes.
    click({-150, 270});
    eng->runFixedSteps(10);
    ASSERT_TRUE(window->IsShowing());
    ASSERT_TRUE(window->actionsShown());
    peer.sent();
    click({-745, -80});  // 出售
    EXPECT_EQ(peer.sent(), std::vector<std::string>{"Minor|type:Sell,uuid:120$"});
    EXPECT_EQ(played("Sound/sell"), 1);
    EXPECT_TRUE(closesWithin(10));

    // During a fight the buttons send nothing but still close the window.
    client::ChessBoard::setFighting(true);
    own->openDetails();
    eng->runFixedSteps(10);
    click({-745, 120 + 200});  // 保护
    EXPECT_TRUE(peer.sent().empty());
    EXPECT_EQ(played("Sound/safe"), 1);
    EXPECT_TRUE(closesWithin(10));
    client::ChessBoard::setFighting(false);
}

TEST_F(InformationCardTest, ATappedEmptyCellShowsItsTerrainWithoutCardOrActions) {
    ChessBoard::inst()->UpdateGrid(-2, 1, "LightMountain");
    client::Minor* own = makeCard("I_ShiXiSheng", "120");
    own->currentData()->setDescription("治疗一名随从。");
    place("120", 1, 1);
    own->openDetails();
    eng->runFixedSteps(10);
    ASSERT_TRUE(window->actionsShown());
    ASSERT_EQ(window->cardEntries().size(), 1u);
    pressEscape();
    ASSERT_TRUE(closesWithin(10));

    click({-350, 270});  // the empty own cell (2, 1)
    ASSERT_TRUE(window->IsShowing());
    EXPECT_FALSE(window->actionsShown());
    EXPECT_TRUE(window->cardEntries().empty());
    EXPECT_EQ(window->shownCard(), nullptr);
    EXPECT_EQ(faceText("name"), "无随从");
    ASSERT_TRUE(window->shownEnvironment());
    EXPECT_EQ(window->shownEnvironment()->Name, "LightMountain");
    eng->runFixedSteps(10);
    pressEscape();
    ASSERT_TRUE(closesWithin(10));

    // A tap on a cell that holds a card only hands the card to the window: the card's own tap shows it.
    window->setCard(nullptr);
    engine::PointerEventData tap;
    ChessBoard::inst()
        ->getGrid(1, 1, true)
        ->node()
        ->find("Touch")
        ->getComponent<client::TouchGrid>()
        ->onPointerClick(tap);
    EXPECT_EQ(window->shownCard(), own->currentData());
    EXPECT_FALSE(window->IsShowing());
}

// The deck editor's variant: its own template, a card and its glossary, closed by its back button.
TEST_F(InformationCardTest, TheDeckEditorsLayer) {
    ui().ShowWindow<InformationCard>(2);
    ASSERT_EQ(window->currentLayer(), 2);
    EXPECT_TRUE(logged("Init a new layer"));
    auto r = record("单次技能：点燃目标。");
    window->setCard(r);
    eng->runFrames(1);  // the marked description reaches the view bound to the record
    EXPECT_EQ(faceText("name"), r->Display());
    EXPECT_EQ(faceText("description"), "<b>单次技能</b>：<b>点燃</b>目标。");
    EXPECT_EQ(window->cardEntries().size(), 2u);
    eng->runFixedSteps(10);
    click({-780, -420});  // 返回
    EXPECT_TRUE(closesWithin(10));
    EXPECT_EQ(engineErrors(), 0);
}

}  // namespace
}  // namespace clienttest
