// The computer opponent's placement terms of the card classes.

#include <gmock/gmock.h>

#include "CaseTable.h"
#include "core/Log.h"
#include "server/GamingBoard.h"

namespace {

using cardtest::CardMatch;
using namespace server;

// P2 holds one II_DaKuaiTou (power 1, health 10) at (1, 1); the card is scored for P2's cell (2, 1),
// on plain terrain: Power 1, Skill 1, Env 0.5, Action 1, Safety 1.
struct WorthCase {
    const char* name;
    const char* cls;
    // Null when the one neighbour is enough. Otherwise it runs after that card is placed and
    // before the scored card is made, so a row edited here also counts for the scored card.
    std::function<void(CardMatch&)> setup;
    // Pairs of weight and value, in the order in which the card appends them.
    std::vector<std::pair<float, float>> terms;
};

void PrintTo(const WorthCase& c, std::ostream* os) {
    *os << c.name;
}

// Scores a card that stays in P2's deck: CalWorthDegree gets the cell only as a candidate, and
// nothing is placed on it. Setup has to come before inDeck, since a card's numbers come from its
// row when it is made.
std::vector<std::pair<float, float>> termsOf(CardMatch& t, const WorthCase& c) {
    t.place(false, "II_DaKuaiTou", 1, 1);
    if (c.setup) c.setup(t);
    Minor* card = t.inDeck(false, c.cls);
    std::vector<Minor::worth> terms;
    card->CalWorthDegree(t.g->board->getGrid(2, 1, false), terms);
    std::vector<std::pair<float, float>> out;
    for (auto& w : terms) out.emplace_back(w.weight, w.value);
    return out;
}

const WorthCase kWorth[] = {
    {"BaseTermsWithoutACooldown", "II_DaKuaiTou", nullptr, {{1, 1}, {0, 1}, {0.2f, 0.5f}, {0.2f, 1}}},
    {"Priest", "I_ShiXiMuShi", nullptr, {{1, 1}, {0.2f, 1}}},
    {"Envoy", "I_DiJieShiZhe", nullptr, {{1, 1}, {0.1f, 1}, {0.2f, 1}}},
    {"BoundSoul", "I_JinGuLingHun", nullptr, {{0.2f, 1}, {0.3f, 0.5f}, {0.6f, 1}, {0.3f, 0}}},
    {"Pedlar", "I_FuZhouShangFan", nullptr, {{1, 1}, {0.3f, 0.5f}, {0.6f, 1}, {0.3f, 1}}},
    {"Student", "I_ShiXiSheng", nullptr, {{1, 1}, {0.2f, 1}, {0.5f, 0.5f}, {0.6f, 1}}},
    {"Mechanic", "I_WeiXiuGongJiang", nullptr, {{0.5f, 1}, {0.5f, 1}}},
    {"KeeperFacingACooldown",
     "I_ZhiXuShouHuZhe",
     [](CardMatch& t) {
         // Must precede place for the same reason. The fixture's default cooldown of -1 means no
         // skill; with 2 the facing card has one, and the third value goes from 0 to 1.
         t.stats("I_MoLiZhiYuan", 1, 10, 2);
         t.place(true, "I_MoLiZhiYuan", 2, 1);
     },
     {{0.5f, 1}, {0.5f, 1}, {1, 1}}},
    {"KeeperFacingNoCooldown",
     "I_ZhiXuShouHuZhe",
     [](CardMatch& t) { t.place(true, "II_DaKuaiTou", 2, 1); },
     {{0.5f, 1}, {0.5f, 1}, {1, 0}}},
    {"KeeperFacingNobody", "I_ZhiXuShouHuZhe", nullptr, {{0.5f, 1}, {0.5f, 1}, {1, 0}}},
    {"Assassin", "I_ShuangRenCiKe", nullptr, {{0.2f, 1}, {0.3f, 0.5f}, {0.6f, 1}, {0.1f, 0}}},
    {"AltarPriest", "II_ShengTanJiSi", nullptr, {{1, 1}, {0.3f, 1}, {0.2f, 1}}},
    {"Alchemist", "II_LianJinShuShi", nullptr, {{0.1f, 1}, {0.1f, 1}, {0.3f, 0.5f}, {0.4f, 0}}},
    {"CollectorAmongFew", "II_LingHunShouJiZhe", nullptr, {{0.2f, 1}, {0.1f, 0.5f}, {1, 1}, {1, 0}}},
    {"CollectorAmongFive",
     "II_LingHunShouJiZhe",
     [](CardMatch& t) {
         // Together with the card at (1, 1), the cells (1, 2), (1, 3), (3, 1) and (3, 2) make five
         // allies, which turns the last value from 0 to 1.
         for (int y = 2; y <= 3; ++y) t.place(false, "II_DaKuaiTou", 1, y);
         t.place(false, "II_DaKuaiTou", 3, 1);
         t.place(false, "II_DaKuaiTou", 3, 2);
     },
     {{0.2f, 1}, {0.1f, 0.5f}, {1, 1}, {1, 1}}},
    {"Scholar", "II_LaoXueJiu", nullptr, {{0.4f, 1}, {1, 1}, {0.5f, 0.5f}, {0.6f, 1}, {0.6f, 1}}},
    {"Juggler", "II_HuoYanZaShuaZhe", nullptr, {{1, 1}, {0.5f, 0.5f}, {0.6f, 1}}},
    {"Explorer", "II_TanSuoZhe", nullptr, {{0.5f, 1}}},
    {"ShieldRobot", "II_HuDunJiQiRen", nullptr, {{0.5f, 1}, {0.5f, 1}, {0.2f, 1}}},
    {"WitherMage", "II_DiaoLingFaShi", nullptr, {{0.5f, 1}, {0.2f, 1}, {0.2f, 1}, {0.2f, 0}}},
    {"Follower", "II_GuangMingZhuiSuiZhe", nullptr, {{1, 1}}},
};

class Worth : public CardMatch, public ::testing::WithParamInterface<WorthCase> {};

TEST_P(Worth, TermsOfTheCard) {
    const auto got = termsOf(*this, GetParam());
    // A wrong count ends the test here, because the loop indexes the expected terms by the number
    // of actual ones.
    ASSERT_EQ(got.size(), GetParam().terms.size());
    for (size_t i = 0; i < got.size(); ++i) {
        // Terms are matched by position, so the same terms in another order fail.
        EXPECT_FLOAT_EQ(got[i].first, GetParam().terms[i].first) << "weight of term " << i;
        EXPECT_FLOAT_EQ(got[i].second, GetParam().terms[i].second) << "value of term " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cards, Worth, ::testing::ValuesIn(kWorth),
                         [](const ::testing::TestParamInfo<WorthCase>& i) {
                             return std::string(i.param.name);
                         });

class WorthLog : public CardMatch {};

TEST_F(WorthLog, AssassinLogsItsFourValues) {
    // Discards what the fixture's setup logged, so that those lines cannot satisfy the check
    // below.
    LogSink::instance().drain();
    termsOf(*this, WorthCase{"Assassin", "I_ShuangRenCiKe", nullptr, {}});
    std::vector<std::string> lines;
    for (auto& l : LogSink::instance().drain()) {
        // Only the text after the first "] " is compared; lines without that mark are skipped.
        auto at = l.text.find("] ");
        if (at != std::string::npos) lines.push_back(l.text.substr(at + 2));
    }
    // A superset is enough, as other lines may be logged during the same call.
    EXPECT_THAT(lines, ::testing::IsSupersetOf({"1 1", "2 0.5", "3 1", "4 1"}));
}

}  // namespace
