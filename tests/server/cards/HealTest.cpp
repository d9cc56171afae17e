// Heals given by cards and heroes.

#include "CaseTable.h"
#include "TestListeners.h"

namespace {

using cardtest::CardMatch;
using cardtest::Case;
using namespace server;

using cardtest::hurt;

// Runs healing skills and checks who was healed, by how much, and what was announced. Each case
// places cards, usually lowers their health with hurt, calls C_useSkill and then reads health and
// the recorded messages. Cards here start at 10 health, so hurt by 5 leaves 5. Where the target is
// drawn, the scripted index counts only the damaged allies, in cell order.
const Case kHeals[] = {
    {"PriestHealsTheDrawnDamagedAllyByTwo",
     [](CardMatch& t) {
         Minor* priest = t.place(true, "I_ShiXiMuShi", 1, 1);
         Minor* a = t.place(true, "II_DaKuaiTou", 1, 2);
         Minor* b = t.place(true, "II_DaKuaiTou", 1, 3);
         hurt(a, 5);
         hurt(b, 5);
         // The priest is at full health and so is not on the list; index 1 is b, which goes from 5
         // to 7 while a stays at 5.
         t.draws().then(1);  // damaged allies: a, b
         // Drops the messages recorded during the setup, so the checks below see only what the
         // skill sent.
         t.clearGot();
         priest->C_useSkill();
         EXPECT_EQ(a->getcurrentHealth(), 5);
         EXPECT_EQ(b->getcurrentHealth(), 7);
         EXPECT_EQ(t.lastAffect(priest), b->getUniqueId());
         EXPECT_TRUE(t.saw("Minor|type:heal,uuid:" + b->getUniqueId() + ",count:2"));
     }},
    {"PriestWithoutADamagedAllyDoesNothing",
     [](CardMatch& t) {
         Minor* priest = t.place(true, "I_ShiXiMuShi", 1, 1);
         t.place(true, "II_DaKuaiTou", 1, 2);
         t.place(false, "II_DaKuaiTou", 1, 1);
         t.clearGot();
         priest->C_useSkill();
         EXPECT_EQ(t.lastAffect(priest), "<none>");
         // With nobody to heal the rule must not touch the random source, or later scripted draws
         // would shift by one.
         EXPECT_EQ(t.draws().drawsMade(), 0);
     }},
    {"PriestCountsItselfAmongTheDamaged",
     [](CardMatch& t) {
         Minor* priest = t.place(true, "I_ShiXiMuShi", 1, 1);
         hurt(priest, 3);
         priest->C_useSkill();
         // The priest is the only candidate, so the unscripted draw can only pick it: 10 - 3 + 2 =
         // 9.
         EXPECT_EQ(priest->getcurrentHealth(), 9);
     }},
    {"AltarPriestHealsEveryAllyInCellOrderWithoutAnAffect",
     [](CardMatch& t) {
         Minor* altar = t.place(true, "II_ShengTanJiSi", 2, 1);
         Minor* a = t.place(true, "II_DaKuaiTou", 1, 1);
         Minor* b = t.place(true, "II_DaKuaiTou", 1, 2);
         Minor* foe = t.place(false, "II_DaKuaiTou", 1, 1);
         hurt(a, 1);
         hurt(altar, 4);
         hurt(foe, 4);
         std::vector<Minor*> heard;
         // At priority -1 the spy is heard late, and it also receives heals that have been
         // cancelled.
         cardtest::OnEvent<MinorHealEvent> spy(t.g, -1,
                                               [&](MinorHealEvent& e) { heard.push_back(e.getMinor()); });
         t.clearGot();
         altar->C_useSkill();
         EXPECT_EQ(heard, (std::vector<Minor*>{a, b, altar}));  // b is full: its heal still runs, cancelled
         EXPECT_EQ(a->getcurrentHealth(), 10);
         EXPECT_EQ(altar->getcurrentHealth(), 8);
         EXPECT_EQ(foe->getcurrentHealth(), 6);
         // Three heal events but two messages: b's cancelled heal is not announced.
         EXPECT_EQ(t.count("Minor|type:heal"), 2);
         EXPECT_EQ(t.lastAffect(altar), "<none>");
     }},
    {"HolyTomeHealsEveryAllyToFull",
     [](CardMatch& t) {
         Minor* tome = t.place(true, "The_Elin_ShengGuangMoDian", 1, 1);
         Minor* a = t.place(true, "II_DaKuaiTou", 1, 2);
         hurt(a, 9);
         hurt(tome, 2);
         int cancelled = 0;
         cardtest::OnEvent<MinorHealEvent> spy(t.g, -1,
                                               [&](MinorHealEvent& e) { cancelled += e.isCancelled(); });
         Minor* full = t.place(true, "II_DaKuaiTou", 1, 3);
         (void)full;
         tome->C_useSkill();
         EXPECT_EQ(a->getcurrentHealth(), 10);
         EXPECT_EQ(tome->getcurrentHealth(), 10);
         EXPECT_EQ(cancelled, 1);  // the full card's heal of 0 ends cancelled
     }},
    {"NancyHealsItselfNoHigherThanItsMaximum",
     [](CardMatch& t) {
         Minor* nancy = t.place(true, "The_Nancy", 1, 1);
         hurt(nancy, 4);
         t.draws().then(2);  // terrain group 2
         nancy->C_useSkill();
         EXPECT_EQ(nancy->getcurrentHealth(), 10);
         // The count is the health really restored, 6 to 10, not the nominal strength of the heal.
         EXPECT_TRUE(t.saw("Minor|type:heal,uuid:" + nancy->getUniqueId() + ",count:4"));
     }},
};
CARD_CASES(Heals, kHeals);

}  // namespace
