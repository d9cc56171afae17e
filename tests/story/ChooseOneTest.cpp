// The choose-one window over its controller, with the shipped cards and skills, driven through the
// event system: rounds of offers, picks announced on the event bus, removal from a pool, the end.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "StoryFixture.h"
#include "client/MinorDataLoader.h"
#include "core/EventCenter.h"
#include "core/Singleton.h"
#include "engine/Controls.h"
#include "engine/Ui.h"
#include "story/ChooseCard.h"
#include "story/ChooseOneController.h"
#include "story/ChooseOneUI.h"
#include "story/ChooseSkill.h"

namespace storytest {
namespace {

// Records what the window announces on the event bus. Picks go into one list in the order they
// arrive, prefixed "card " or "skill ", the same form that tiles() gives, so offers, taps and
// events can be compared as plain strings.
struct ChooseOne : StoryTest {
    void SetUp() override {
        StoryTest::SetUp();
        // The controller is a singleton, so rounds left over from an earlier test would otherwise
        // turn up in this one.
        Singleton<ChooseOneController>::Reset();
        auto& bus = EventCenter::Instance();
        bus.AddEventListener<std::string>(EventCenter::GAME_EVENT::ChooseOneMinor,
                                          [this](std::string c) { picked.push_back("card " + c); });
        bus.AddEventListener<std::string>(EventCenter::GAME_EVENT::ChooseOneSkill,
                                          [this](std::string c) { picked.push_back("skill " + c); });
        bus.AddEventListener(EventCenter::GAME_EVENT::ChooseEnd, [this] { ++ends; });
    }
    ChooseOneController& controller() { return ChooseOneController::Instance(); }
    ChooseOneUI* window() { return ui().FindWindow<ChooseOneUI>(); }
    // The offers on screen, as "card X" / "skill Y", in order.
    std::vector<std::string> tiles() {
        std::vector<std::string> out;
        // Children that are neither kind of tile are passed over, so the result holds offers only.
        for (auto& c : window()->childComponents()) {
            if (auto* card = dynamic_cast<ChooseCard*>(c.get()))
                out.push_back("card " + *card->item()->minor);
            if (auto* skill = dynamic_cast<ChooseSkill*>(c.get()))
                out.push_back("skill " + *skill->item()->minor);
        }
        return out;
    }
    // Taps the tile showing that offer.
    void tap(const std::string& offer) {
        // Runs a frame before looking for the tile, so that the click meets the window as it
        // stands after the previous pick.
        eng->runFrames(1);
        for (auto& c : window()->childComponents()) {
            if (auto* card = dynamic_cast<ChooseCard*>(c.get());
                card && "card " + *card->item()->minor == offer)
                return clickNode(card->m_btnChooseArea->node());
            // Returns straight after the click: a pick can bring on the next round, and the loop
            // must not go on over children that may have been replaced.
            if (auto* s = dynamic_cast<ChooseSkill*>(c.get()); s && "skill " + *s->item()->minor == offer)
                return clickNode(s->m_btnClickArea->node());
        }
        // Reached only when no tile matches; the test is marked as failed here rather than later
        // through a missing pick.
        ADD_FAILURE() << "no tile " << offer;
    }
    std::vector<std::string> picked;
    int ends = 0;
};

TEST_F(ChooseOne, WithNoRoundsShowingEndsAtOnceAndHides) {
    ui().ShowWindow<ChooseOneUI>();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(window()->IsShowing());
    EXPECT_TRUE(picked.empty());
}

TEST_F(ChooseOne, APoolSmallerThanTheOffersOffersAllOfItOnce) {
    controller().AddRound({ChooseItem("I_DiJieShiZhe", 1), ChooseItem("II_LaoXueJiu", 5)}, true, 3);
    // Starts as true, so the check for false proves that the call itself wrote the flag.
    bool end = true;
    auto offers = controller().RoundChoose(end);
    EXPECT_FALSE(end);
    // Three offers are asked of a pool of two: both come back, once each, with no padding or
    // repeats. The set below ignores their order.
    ASSERT_EQ(offers.size(), 2u);
    std::set<std::string> names;
    for (auto& o : offers) names.insert(*o.minor);
    EXPECT_EQ(names, (std::set<std::string>{"I_DiJieShiZhe", "II_LaoXueJiu"}));
    // The only round is used up, so this call reports the end and clears the controller. A further
    // call on the empty controller reports the end again.
    controller().RoundChoose(end);
    EXPECT_TRUE(end);
    EXPECT_EQ(controller().totalRound(), 0);  // forgotten for the next use
    controller().RoundChoose(end);
    EXPECT_TRUE(end);
}

TEST_F(ChooseOne, ThreeRoundsOfOnePoolNeverOfferAPickedCardAgain) {
    // Five cards are just enough: with one pick removed per round, the three rounds draw from 5, 4
    // and 3 cards, so even the last can show three offers.
    const std::vector<std::string> pool = {"I_DiJieShiZhe", "I_ShiXiMuShi", "II_LaoXueJiu", "III_JingHuaShi",
                                           "IV_CaiJueZhe"};
    std::vector<ChooseItem> items;
    for (auto& c : pool) items.emplace_back(c, 1);
    controller().AddRound(items, 3, true, 3);
    ui().ShowWindow<ChooseOneUI>();
    std::vector<std::string> chosen;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(window()->IsShowing());
        const auto shown = tiles();
        EXPECT_EQ(shown.size(), 3u);  // the pool keeps at least three
        // Looks for all earlier picks, not just the latest, since a removed card must stay away
        // for the remaining rounds.
        for (auto& c : chosen) EXPECT_EQ(std::count(shown.begin(), shown.end(), c), 0) << c;
        EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), shown.size());  // distinct
        chosen.push_back(shown.front());
        tap(shown.front());
    }
    // The events must name the tapped cards in the order of the taps, and the end is announced
    // once, after the third pick and not after each round.
    EXPECT_EQ(picked, chosen);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(window()->IsShowing());
}

TEST_F(ChooseOne, CardsAndSkillsMakeTheirTilesAndAnUnnamedOfferNone) {
    // Four offers go in and three tiles come out: ChooseItem(7, 1) has no name and gets none. The
    // others show both kinds, one card and two skills.
    controller().AddRound({ChooseItem("III_ZuZhouShi", 1), ChooseItem(42, "The_Light", 1), ChooseItem(7, 1),
                           ChooseItem(41, "The_Yue", 1)},
                          true, 4);
    ui().ShowWindow<ChooseOneUI>();
    const auto shown = tiles();
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()),
              (std::set<std::string>{"card III_ZuZhouShi", "skill The_Light", "skill The_Yue"}));
    for (auto& c : window()->childComponents()) {
        if (auto* card = dynamic_cast<ChooseCard*>(c.get())) {
            // The loader's data is dereferenced on the next line, so a missing card has to stop
            // the test here.
            ASSERT_NE(card->m_loader->data(), nullptr);
            EXPECT_EQ(card->m_loader->data()->Name(), "III_ZuZhouShi");
        }
        if (auto* s = dynamic_cast<ChooseSkill*>(c.get()); s && *s->item()->minor == "The_Light") {
            EXPECT_EQ(spritePath(s->m_imgMinorIcon), "Image/Characters/The_Light");
            EXPECT_EQ(spritePath(s->m_imgSkill), "Image/SkillIcons/The_Light_sk");
            EXPECT_EQ(s->m_textSkillInfo->text,
                      "光明祝福 - 使目标随从本场战斗中每次受到治疗都永久+1攻击力。");
        }
    }
    tap("skill The_Light");
    EXPECT_EQ(picked, (std::vector<std::string>{"skill The_Light"}));
    EXPECT_EQ(ends, 1);
}

TEST_F(ChooseOne, AHeroWithoutASkillRowShowsItsPictureAndNoText) {
    controller().AddRound({ChooseItem(0, "II_LaoXueJiu", 1)}, true, 3);  // a card without a skill row
    ui().ShowWindow<ChooseOneUI>();
    // Stops the test unless exactly this one tile is shown, because the next line takes the
    // window's first child as that tile.
    ASSERT_EQ(tiles(), (std::vector<std::string>{"skill II_LaoXueJiu"}));
    auto* s = dynamic_cast<ChooseSkill*>(window()->childComponents().front().get());
    EXPECT_FALSE(s->skillData().has_value());
    EXPECT_EQ(spritePath(s->m_imgMinorIcon), "Image/Characters/II_LaoXueJiu");
    EXPECT_EQ(s->m_textSkillInfo->text, "");
    // The tile can still be picked without skill data, and its event carries the name of the
    // offer.
    tap("skill II_LaoXueJiu");
    EXPECT_EQ(picked, (std::vector<std::string>{"skill II_LaoXueJiu"}));
}

}  // namespace
}  // namespace storytest
