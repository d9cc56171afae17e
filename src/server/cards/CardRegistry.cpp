// The one place where the game's rules-side card classes are added to the registry by class name.
// Each class lives in its own file in this folder, named after the class.

#include "server/CardRegistry.h"

#include "server/cards/II_DaKuaiTou.h"
#include "server/cards/II_DiaoLingFaShi.h"
#include "server/cards/II_GuangMingZhuiSuiZhe.h"
#include "server/cards/II_HuDunJiQiRen.h"
#include "server/cards/II_HuoYanZaShuaZhe.h"
#include "server/cards/II_LaoXueJiu.h"
#include "server/cards/II_LianJinShuShi.h"
#include "server/cards/II_LingHunShouJiZhe.h"
#include "server/cards/II_ShengTanJiSi.h"
#include "server/cards/II_TanSuoZhe.h"
#include "server/cards/I_DiJieShiZhe.h"
#include "server/cards/I_FuZhouShangFan.h"
#include "server/cards/I_HuoHuaFaZhang.h"
#include "server/cards/I_JinGuLingHun.h"
#include "server/cards/I_MoLiZhiYuan.h"
#include "server/cards/I_ShiXiMuShi.h"
#include "server/cards/I_ShiXiSheng.h"
#include "server/cards/I_ShuangRenCiKe.h"
#include "server/cards/I_WeiXiuGongJiang.h"
#include "server/cards/I_ZhiXuShouHuZhe.h"
#include "server/cards/The_Elin.h"
#include "server/cards/The_Elin_ShengGuangMoDian.h"
#include "server/cards/The_Elin_YueGuangMoDian.h"
#include "server/cards/The_Light.h"
#include "server/cards/The_Mang.h"
#include "server/cards/The_Nancy.h"
#include "server/cards/The_Rui.h"
#include "server/cards/The_White.h"
#include "server/cards/The_WhiteX.h"
#include "server/cards/The_Xun.h"
#include "server/cards/The_Yue.h"

// Tiers III to V and the story-level cards
#include "server/cards/III_AnYingGuanChaZhe.h"
#include "server/cards/III_ChongNengJiQiRen.h"
#include "server/cards/III_FangYuZhe.h"
#include "server/cards/III_HuoYanShenPanGuan.h"
#include "server/cards/III_HuoYanWuNv.h"
#include "server/cards/III_JingHuaShi.h"
#include "server/cards/III_ShiKongZhanShi.h"
#include "server/cards/III_WuDuWaWa.h"
#include "server/cards/III_ZhengYiDiaoXiang.h"
#include "server/cards/III_ZuZhouShi.h"
#include "server/cards/IV_AnYingLieShou.h"
#include "server/cards/IV_CaiJueZhe.h"
#include "server/cards/IV_FengHuangQiShi.h"
#include "server/cards/IV_GuangMingMuShi.h"
#include "server/cards/IV_GuangMingZhiHuiGuan.h"
#include "server/cards/IV_HuoZhiJingLing.h"
#include "server/cards/IV_LingHunShuFuZhe.h"
#include "server/cards/IV_LingHunXueJiaDeMao.h"
#include "server/cards/IV_XingYueXinShi.h"
#include "server/cards/IV_ZhiXuGuanLiYuan.h"
#include "server/cards/Lv1_5_HeiAnFengBao.h"
#include "server/cards/Lv1_6_AnYingMoDian.h"
#include "server/cards/Lv1_6_Elin.h"
#include "server/cards/Lv2_1_YueZhiJing.h"
#include "server/cards/Lv2_2_NengLiangFengBao.h"
#include "server/cards/Lv2_2_NengLiangTi.h"
#include "server/cards/Lv2_4_HuoYanHeXin.h"
#include "server/cards/Lv2_4_ShuiJiaoDeShouWei.h"
#include "server/cards/Lv2_6_FuChouLieYan.h"
#include "server/cards/Lv2_6_LingHunLieYan.h"
#include "server/cards/Lv2_6_WuJinLieYan.h"
#include "server/cards/Lv2_8_HeiAnFengYin.h"
#include "server/cards/V_FengHuangZhiShen.h"
#include "server/cards/V_GuangMingZhiShen.h"
#include "server/cards/V_HeiAnZhuJiao.h"
#include "server/cards/V_LingHunXueJia.h"
#include "server/cards/V_SiWangZhiShen.h"
#include "server/cards/V_YanBao.h"
#include "server/cards/V_YanMieZhiShen.h"
#include "server/cards/V_YueShi.h"
#include "server/cards/V_ZhiXuZhiShen.h"

namespace server {

// Fills the registry it is handed, one add per card class, pairing the class as template argument
// with its name as a string. The compiler checks the class but cannot compare it with the string,
// so a misspelt name still builds. A new card needs both its include above and a line here; with
// the include alone it compiles but is not part of the registry that game() hands out. The group
// headings only order the list for readers: the tier is not passed to add().
void registerGameCards(CardRegistry& registry) {
    // Heroes
    registry.add<The_Elin>("The_Elin");
    // This name and the next begin with the whole of The_Elin, yet each is a class and an entry of
    // its own, so the full string has to be kept.
    registry.add<The_Elin_ShengGuangMoDian>("The_Elin_ShengGuangMoDian");
    registry.add<The_Elin_YueGuangMoDian>("The_Elin_YueGuangMoDian");
    registry.add<The_Light>("The_Light");
    registry.add<The_Mang>("The_Mang");
    registry.add<The_Nancy>("The_Nancy");
    registry.add<The_Rui>("The_Rui");
    registry.add<The_White>("The_White");
    // The_White and The_WhiteX are both valid classes here, so swapping their strings would
    // compile without complaint; check the last letter on both sides when editing.
    registry.add<The_WhiteX>("The_WhiteX");
    registry.add<The_Xun>("The_Xun");
    registry.add<The_Yue>("The_Yue");
    // Tier I
    registry.add<I_DiJieShiZhe>("I_DiJieShiZhe");
    registry.add<I_FuZhouShangFan>("I_FuZhouShangFan");
    registry.add<I_HuoHuaFaZhang>("I_HuoHuaFaZhang");
    registry.add<I_JinGuLingHun>("I_JinGuLingHun");
    registry.add<I_MoLiZhiYuan>("I_MoLiZhiYuan");
    registry.add<I_ShiXiMuShi>("I_ShiXiMuShi");
    registry.add<I_ShiXiSheng>("I_ShiXiSheng");
    registry.add<I_ShuangRenCiKe>("I_ShuangRenCiKe");
    registry.add<I_WeiXiuGongJiang>("I_WeiXiuGongJiang");
    registry.add<I_ZhiXuShouHuZhe>("I_ZhiXuShouHuZhe");
    // Tier II
    registry.add<II_DaKuaiTou>("II_DaKuaiTou");
    registry.add<II_DiaoLingFaShi>("II_DiaoLingFaShi");
    registry.add<II_GuangMingZhuiSuiZhe>("II_GuangMingZhuiSuiZhe");
    registry.add<II_HuDunJiQiRen>("II_HuDunJiQiRen");
    registry.add<II_HuoYanZaShuaZhe>("II_HuoYanZaShuaZhe");
    registry.add<II_LaoXueJiu>("II_LaoXueJiu");
    registry.add<II_LianJinShuShi>("II_LianJinShuShi");
    registry.add<II_LingHunShouJiZhe>("II_LingHunShouJiZhe");
    registry.add<II_ShengTanJiSi>("II_ShengTanJiSi");
    registry.add<II_TanSuoZhe>("II_TanSuoZhe");
    // Tier III
    registry.add<III_AnYingGuanChaZhe>("III_AnYingGuanChaZhe");
    // The order within a tier does not follow the card numbers: the classes of tier III answer 53,
    // 36, 71, 26, 25, 5, 35, 15, 6 and 16 from A_cardID(), read from top to bottom. The number
    // belongs to the class and is not repeated here, so changing it needs no edit in this list.
    registry.add<III_ChongNengJiQiRen>("III_ChongNengJiQiRen");
    registry.add<III_FangYuZhe>("III_FangYuZhe");
    registry.add<III_HuoYanShenPanGuan>("III_HuoYanShenPanGuan");
    registry.add<III_HuoYanWuNv>("III_HuoYanWuNv");
    registry.add<III_JingHuaShi>("III_JingHuaShi");
    registry.add<III_ShiKongZhanShi>("III_ShiKongZhanShi");
    registry.add<III_WuDuWaWa>("III_WuDuWaWa");
    registry.add<III_ZhengYiDiaoXiang>("III_ZhengYiDiaoXiang");
    registry.add<III_ZuZhouShi>("III_ZuZhouShi");
    // Tier IV
    registry.add<IV_AnYingLieShou>("IV_AnYingLieShou");
    registry.add<IV_CaiJueZhe>("IV_CaiJueZhe");
    registry.add<IV_FengHuangQiShi>("IV_FengHuangQiShi");
    registry.add<IV_GuangMingMuShi>("IV_GuangMingMuShi");
    registry.add<IV_GuangMingZhiHuiGuan>("IV_GuangMingZhiHuiGuan");
    registry.add<IV_HuoZhiJingLing>("IV_HuoZhiJingLing");
    registry.add<IV_LingHunShuFuZhe>("IV_LingHunShuFuZhe");
    // Differs from V_LingHunXueJia in tier V by both prefix and ending, so neither string can
    // stand in for the other.
    registry.add<IV_LingHunXueJiaDeMao>("IV_LingHunXueJiaDeMao");
    registry.add<IV_XingYueXinShi>("IV_XingYueXinShi");
    registry.add<IV_ZhiXuGuanLiYuan>("IV_ZhiXuGuanLiYuan");
    // Tier V
    registry.add<V_FengHuangZhiShen>("V_FengHuangZhiShen");
    registry.add<V_GuangMingZhiShen>("V_GuangMingZhiShen");
    registry.add<V_HeiAnZhuJiao>("V_HeiAnZhuJiao");
    registry.add<V_LingHunXueJia>("V_LingHunXueJia");
    registry.add<V_SiWangZhiShen>("V_SiWangZhiShen");
    registry.add<V_YanBao>("V_YanBao");
    registry.add<V_YanMieZhiShen>("V_YanMieZhiShen");
    registry.add<V_YueShi>("V_YueShi");
    registry.add<V_ZhiXuZhiShen>("V_ZhiXuZhiShen");
    // Story levels (Lv2_1_YueZhiJing shares card row 49 with Lv1_5_HeiAnFengBao)
    registry.add<Lv1_5_HeiAnFengBao>("Lv1_5_HeiAnFengBao");
    registry.add<Lv1_6_AnYingMoDian>("Lv1_6_AnYingMoDian");
    // A separate class from the hero The_Elin, registered under its own prefixed name.
    registry.add<Lv1_6_Elin>("Lv1_6_Elin");
    // The shared row means a row number alone cannot tell this class from Lv1_5_HeiAnFengBao,
    // while the class name can; keep the two strings distinct.
    registry.add<Lv2_1_YueZhiJing>("Lv2_1_YueZhiJing");
    registry.add<Lv2_2_NengLiangFengBao>("Lv2_2_NengLiangFengBao");
    registry.add<Lv2_2_NengLiangTi>("Lv2_2_NengLiangTi");
    registry.add<Lv2_4_HuoYanHeXin>("Lv2_4_HuoYanHeXin");
    registry.add<Lv2_4_ShuiJiaoDeShouWei>("Lv2_4_ShuiJiaoDeShouWei");
    registry.add<Lv2_6_FuChouLieYan>("Lv2_6_FuChouLieYan");
    registry.add<Lv2_6_LingHunLieYan>("Lv2_6_LingHunLieYan");
    registry.add<Lv2_6_WuJinLieYan>("Lv2_6_WuJinLieYan");
    registry.add<Lv2_8_HeiAnFengYin>("Lv2_8_HeiAnFengYin");
}

// Gives every caller the same registry, built on the first call. The pointer is to const, so cards
// cannot be added through it; a caller that needs a registry of its own can make one and pass it
// to registerGameCards().
std::shared_ptr<const CardRegistry> CardRegistry::game() {
    // A function-local static is initialised once even when several threads make the first call
    // together: the others wait until the lambda has finished, so none sees a half-filled
    // registry. If the lambda throws, the static stays uninitialised and the next call builds it
    // afresh.
    static std::shared_ptr<const CardRegistry> registry = [] {
        auto r = std::make_shared<CardRegistry>();
        // Filling has to happen while r still points to a non-const registry, before the const
        // pointer below is handed out.
        registerGameCards(*r);
        // The conversion adds const but shares ownership with r, so the cards are not copied.
        // Spelling out the type also makes the lambda's return type match the static.
        return std::shared_ptr<const CardRegistry>(r);
    }();
    // Returns a copy of the pointer, not of the registry. The static keeps its own share, so the
    // registry outlives callers that drop theirs.
    return registry;
}

}  // namespace server
