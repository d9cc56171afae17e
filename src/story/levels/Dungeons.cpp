/*
 * Holds the data of the eight travel encounters and makes their tile classes creatable by name.
 * The two halves meet in the names: registerDungeons ties each class name to a factory, and
 * encounterData looks up a row by a name of the same form, layer then variant, so "Dungeon3_2" is
 * the second choice for layer 3. A new encounter therefore needs both a row and a registration.
 */
#include "story/levels/Dungeons.h"

#include <map>
#include <stdexcept>

#include "ui/UIComponent.h"

namespace {

using Cards = std::vector<std::pair<std::string, int>>;

// The deck most encounters of the upper layers share.
const Cards kDeckA = {{"I_DiJieShiZhe", 2},          {"I_ShiXiMuShi", 2},         {"II_ShengTanJiSi", 2},
                      {"II_GuangMingZhuiSuiZhe", 2}, {"III_ZhengYiDiaoXiang", 2}, {"III_JingHuaShi", 2},
                      {"IV_CaiJueZhe", 1},           {"V_GuangMingZhiShen", 1}};

// Built once, on the first call, which must come after this file's globals are set up because
// three rows copy kDeckA (14 cards in all). The values are positional and must follow the member
// order of EncounterData. Dungeon3_2 alone spells out the trailing flag; the other rows leave it
// at its default. A deck entry pairs a card class name with its number of copies, so Dungeon1_1
// fields 5 + 2 + 2 + 3 = 12 cards.
const std::map<std::string, EncounterData>& rows() {
    static const std::map<std::string, EncounterData> r = {
        {"Dungeon1_1",
         {"I_JinGuLingHun",
          10,
          {{"I_JinGuLingHun", 5},
           {"II_LianJinShuShi", 2},
           {"II_LingHunShouJiZhe", 2},
           {"III_AnYingGuanChaZhe", 3}},
          10,
          15,
          {{"I_JinGuLingHun", 200, {"放我们出去...", "放我们出去！！！"}},
           {"player", 200, {"这...我们可能得处理一下。", "他们拦住上山的路了。"}}}}},
        {"Dungeon1_2",
         {"I_FuZhouShangFan",
          10,
          {{"I_FuZhouShangFan", 3}, {"II_LianJinShuShi", 2}, {"III_WuDuWaWa", 2}, {"IV_AnYingLieShou", 2}},
          10,
          15,
          {{"I_FuZhouShangFan", 200, {"打——劫！", "此山是我开，此路是我栽，", "要想..."}},
           {"player", -200, {"废话真多...我们打爆他吧。"}}}}},
        {"Dungeon2_1",
         {"III_ZuZhouShi",
          20,
          {{"I_ShuangRenCiKe", 3},
           {"III_WuDuWaWa", 2},
           {"III_ZuZhouShi", 2},
           {"IV_AnYingLieShou", 2},
           {"V_HeiAnZhuJiao", 2}},
          0,
          20,
          {{"player", -200, {"...暗影迷雾？", "敌人在那里！"}},
           {"III_ZuZhouShi", 200, {"可恶，怎么无论哪里都有人打扰！", "不要阻止我的实验！"}}}}},
        {"Dungeon2_2",
         {"III_ZhengYiDiaoXiang",
          20,
          kDeckA,
          0,
          20,
          {{"III_ZhengYiDiaoXiang", 200, {"站住，你们不可以上山！", "这个山上很危险！"}},
           {"player", -200, {"守卫大大，我们能保证自己的安全。", "请您放心好啦。"}},
           {"III_ZhengYiDiaoXiang", 200, {"不行...我奉命必须阻拦你们！"}}}}},
        {"Dungeon3_1",
         {"I_ZhiXuShouHuZhe",
          30,
          kDeckA,
          0,
          25,
          {{"I_ZhiXuShouHuZhe", 200, {"你们想上山干什么？", "请你明白，这座山不是你想上就能上的。"}},
           {"player", 200, {"我们有这个实力与决心。"}}}}},
        {"Dungeon3_2",
         {"III_HuoYanWuNv",
          30,
          kDeckA,
          0,
          25,
          {{"player", 200, {"欸？这不是烈焰城的巫女么。", "想不到他也会在这里。去打个招呼？"}},
           {"III_HuoYanWuNv", -200, {"什么！为什么还有其他人！", "我不会让你们先登上山顶的！"}},
           {"player", 200, {"那个，别害怕呀，我们只是...", "喂你怎么可以直接攻击啊！我们不是敌人！"}}},
          true}},
        {"Dungeon4_1",
         {"V_ZhiXuZhiShen",
          40,
          {{"I_ZhiXuShouHuZhe", 2},
           {"II_HuDunJiQiRen", 2},
           {"V_ZhiXuZhiShen", 2},
           {"IV_ZhiXuGuanLiYuan", 2},
           {"III_ShiKongZhanShi", 2},
           {"IV_CaiJueZhe", 1},
           {"III_WuDuWaWa", 2},
           {"I_WeiXiuGongJiang", 2},
           {"IV_LingHunShuFuZhe", 2},
           {"III_ZhengYiDiaoXiang", 3}},
          0,
          30,
          {{"V_ZhiXuZhiShen", 200, {"违背秩序的人，应该受到惩罚。", "承认你的罪行吧。"}},
           {"player", -200, {"...我不认为我们有罪。"}}}}},
        {"Dungeon4_2",
         {"V_YanMieZhiShen",
          40,
          {{"I_ZhiXuShouHuZhe", 2},
           {"II_HuDunJiQiRen", 2},
           {"V_YanMieZhiShen", 1},
           {"III_ShiKongZhanShi", 2},
           {"IV_CaiJueZhe", 1},
           {"III_WuDuWaWa", 2},
           {"I_WeiXiuGongJiang", 2},
           {"IV_LingHunShuFuZhe", 2},
           {"III_ZhengYiDiaoXiang", 3},
           {"V_YueShi", 1},
           {"V_LingHunXueJia", 1}},
          0,
          30,
          {{"V_ZhiXuZhiShen", 200, {"来到这里了——你们还想离开？", "你们只配在混沌中消失殆尽。"}}}}},
    };
    return r;
}

// Gives every tile class a factory of the same signature, so that one registry can hold them all;
// the caller owns the new component.
template <class T>
std::unique_ptr<UIComponent> make() {
    return std::make_unique<T>();
}

}  // namespace

// Throws std::out_of_range for a name without a row. The reference stays valid until the program
// ends, since the table is static and const.
const EncounterData& encounterData(const std::string& name) {
    return rows().at(name);
}

// Has to run before a TravelChapterUI is set up, because its OnInit creates the tiles by class
// name and skips, with a logged error, those it cannot create. Naming each class here also
// instantiates its factory.
void registerDungeons() {
    registerUIComponent(Dungeon1_1::kClassName, &make<Dungeon1_1>);
    registerUIComponent(Dungeon1_2::kClassName, &make<Dungeon1_2>);
    registerUIComponent(Dungeon2_1::kClassName, &make<Dungeon2_1>);
    registerUIComponent(Dungeon2_2::kClassName, &make<Dungeon2_2>);
    registerUIComponent(Dungeon3_1::kClassName, &make<Dungeon3_1>);
    registerUIComponent(Dungeon3_2::kClassName, &make<Dungeon3_2>);
    registerUIComponent(Dungeon4_1::kClassName, &make<Dungeon4_1>);
    registerUIComponent(Dungeon4_2::kClassName, &make<Dungeon4_2>);
}
