// The display card classes by name, filled in one place.

#include "client/cards/CardRegistry.h"

#include "client/cards/III_AnYingGuanChaZhe.h"
#include "client/cards/III_ChongNengJiQiRen.h"
#include "client/cards/III_FangYuZhe.h"
#include "client/cards/III_HuoYanShenPanGuan.h"
#include "client/cards/III_HuoYanWuNv.h"
#include "client/cards/III_JingHuaShi.h"
#include "client/cards/III_ShiKongZhanShi.h"
#include "client/cards/III_WuDuWaWa.h"
#include "client/cards/III_ZhengYiDiaoXiang.h"
#include "client/cards/III_ZuZhouShi.h"
#include "client/cards/II_DaKuaiTou.h"
#include "client/cards/II_DiaoLingFaShi.h"
#include "client/cards/II_GuangMingZhuiSuiZhe.h"
#include "client/cards/II_HuDunJiQiRen.h"
#include "client/cards/II_HuoYanZaShuaZhe.h"
#include "client/cards/II_LaoXueJiu.h"
#include "client/cards/II_LianJinShuShi.h"
#include "client/cards/II_LingHunShouJiZhe.h"
#include "client/cards/II_ShengTanJiSi.h"
#include "client/cards/II_TanSuoZhe.h"
#include "client/cards/IV_AnYingLieShou.h"
#include "client/cards/IV_CaiJueZhe.h"
#include "client/cards/IV_FengHuangQiShi.h"
#include "client/cards/IV_GuangMingMuShi.h"
#include "client/cards/IV_GuangMingZhiHuiGuan.h"
#include "client/cards/IV_HuoZhiJingLing.h"
#include "client/cards/IV_LingHunShuFuZhe.h"
#include "client/cards/IV_LingHunXueJiaDeMao.h"
#include "client/cards/IV_XingYueXinShi.h"
#include "client/cards/IV_ZhiXuGuanLiYuan.h"
#include "client/cards/I_DiJieShiZhe.h"
#include "client/cards/I_FuZhouShangFan.h"
#include "client/cards/I_HuoHuaFaZhang.h"
#include "client/cards/I_JinGuLingHun.h"
#include "client/cards/I_MoLiZhiYuan.h"
#include "client/cards/I_ShiXiMuShi.h"
#include "client/cards/I_ShiXiSheng.h"
#include "client/cards/I_ShuangRenCiKe.h"
#include "client/cards/I_WeiXiuGongJiang.h"
#include "client/cards/I_ZhiXuShouHuZhe.h"
#include "client/cards/Lv1_5_HeiAnFengBao.h"
#include "client/cards/Lv1_6_AnYingMoDian.h"
#include "client/cards/Lv1_6_Elin.h"
#include "client/cards/Lv2_2_NengLiangFengBao.h"
#include "client/cards/Lv2_2_NengLiangTi.h"
#include "client/cards/Lv2_4_HuoYanHeXin.h"
#include "client/cards/Lv2_4_ShuiJiaoDeShouWei.h"
#include "client/cards/Lv2_6_FuChouLieYan.h"
#include "client/cards/Lv2_6_LingHunLieYan.h"
#include "client/cards/Lv2_6_WuJinLieYan.h"
#include "client/cards/Lv2_8_HeiAnFengYin.h"
#include "client/cards/The_Elin.h"
#include "client/cards/The_Elin_ShengGuangMoDian.h"
#include "client/cards/The_Elin_YueGuangMoDian.h"
#include "client/cards/The_Light.h"
#include "client/cards/The_Mang.h"
#include "client/cards/The_Nancy.h"
#include "client/cards/The_Rui.h"
#include "client/cards/The_White.h"
#include "client/cards/The_WhiteX.h"
#include "client/cards/The_Xun.h"
#include "client/cards/The_Yue.h"
#include "client/cards/V_FengHuangZhiShen.h"
#include "client/cards/V_GuangMingZhiShen.h"
#include "client/cards/V_HeiAnZhuJiao.h"
#include "client/cards/V_LingHunXueJia.h"
#include "client/cards/V_SiWangZhiShen.h"
#include "client/cards/V_YanBao.h"
#include "client/cards/V_YanMieZhiShen.h"
#include "client/cards/V_YueShi.h"
#include "client/cards/V_ZhiXuZhiShen.h"
#include "engine/Registry.h"

namespace client {

// Each call constructs a fresh object that the caller owns. An unknown name is not an error here
// but gives nullptr, so callers have to test the result.
std::unique_ptr<Minor> CardRegistry::create(const std::string& className) const {
    // A lookup with find leaves the map untouched, which a const method shared between threads
    // needs; operator[] would insert an entry with a null make.
    auto it = entries_.find(className);
    return it == entries_.end() ? nullptr : it->second.make();
}

// Pairs come out in the map's key order, not in the order of registration. Keys compare character
// by character and 'I' sorts before '_', so the groups run III_, II_, IV_, I_, Lv, The_, V_.
std::vector<std::pair<std::string, int>> CardRegistry::classes() const {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& [name, e] : entries_) out.emplace_back(name, e.id);
    return out;
}

void CardRegistry::registerComponents(engine::ComponentRegistry& r) const {
    for (const auto& [name, e] : entries_) {
        // The function pointer is copied into a local so that the factory captures it by value and
        // keeps no reference to this registry or its entries.
        auto make = e.make;
        // The registered type is that of the concrete card class, not Minor, so each class stays
        // distinct in the engine. The lambda turns unique_ptr<Minor> into unique_ptr<Component>,
        // passing ownership on to the engine's caller.
        r.addFactory(name, e.type, [make] { return std::unique_ptr<engine::Component>(make()); });
    }
}

const CardRegistry& CardRegistry::game() {
    // The language runs this initialiser once, even when several threads call game() first at the
    // same time; the others wait for it. Afterwards the object is const, so lookups need no lock.
    // registerClientCards must not call game() itself, because re-entering the initialiser is
    // undefined behaviour.
    static const CardRegistry registry = [] {
        // The registry is filled as a local, since add needs a non-const object, and only the
        // finished one becomes the shared const instance.
        CardRegistry r;
        registerClientCards(r);
        return r;
    }();
    return registry;
}

// A new card class needs its header included above and a line here; without the line, create
// returns nullptr for its name. The string is the lookup key and nothing compares it with the
// class, so a misspelt one still compiles. A name added twice keeps the later entry, because add
// assigns over the old one.
void registerClientCards(CardRegistry& r) {
    r.add<III_AnYingGuanChaZhe>("III_AnYingGuanChaZhe");
    r.add<III_ChongNengJiQiRen>("III_ChongNengJiQiRen");
    r.add<III_FangYuZhe>("III_FangYuZhe");
    r.add<III_HuoYanShenPanGuan>("III_HuoYanShenPanGuan");
    r.add<III_HuoYanWuNv>("III_HuoYanWuNv");
    r.add<III_JingHuaShi>("III_JingHuaShi");
    r.add<III_ShiKongZhanShi>("III_ShiKongZhanShi");
    r.add<III_WuDuWaWa>("III_WuDuWaWa");
    r.add<III_ZhengYiDiaoXiang>("III_ZhengYiDiaoXiang");
    r.add<III_ZuZhouShi>("III_ZuZhouShi");
    // The order of these lines has no effect on the result, as the map sorts its keys. They are
    // kept in that same sorted order, which makes a missing or doubled name easier to spot.
    r.add<II_DaKuaiTou>("II_DaKuaiTou");
    r.add<II_DiaoLingFaShi>("II_DiaoLingFaShi");
    r.add<II_GuangMingZhuiSuiZhe>("II_GuangMingZhuiSuiZhe");
    r.add<II_HuDunJiQiRen>("II_HuDunJiQiRen");
    r.add<II_HuoYanZaShuaZhe>("II_HuoYanZaShuaZhe");
    r.add<II_LaoXueJiu>("II_LaoXueJiu");
    r.add<II_LianJinShuShi>("II_LianJinShuShi");
    r.add<II_LingHunShouJiZhe>("II_LingHunShouJiZhe");
    r.add<II_ShengTanJiSi>("II_ShengTanJiSi");
    r.add<II_TanSuoZhe>("II_TanSuoZhe");
    r.add<IV_AnYingLieShou>("IV_AnYingLieShou");
    r.add<IV_CaiJueZhe>("IV_CaiJueZhe");
    r.add<IV_FengHuangQiShi>("IV_FengHuangQiShi");
    r.add<IV_GuangMingMuShi>("IV_GuangMingMuShi");
    r.add<IV_GuangMingZhiHuiGuan>("IV_GuangMingZhiHuiGuan");
    r.add<IV_HuoZhiJingLing>("IV_HuoZhiJingLing");
    r.add<IV_LingHunShuFuZhe>("IV_LingHunShuFuZhe");
    r.add<IV_LingHunXueJiaDeMao>("IV_LingHunXueJiaDeMao");
    r.add<IV_XingYueXinShi>("IV_XingYueXinShi");
    r.add<IV_ZhiXuGuanLiYuan>("IV_ZhiXuGuanLiYuan");
    r.add<I_DiJieShiZhe>("I_DiJieShiZhe");
    // The factory builds the class named in the angle brackets, so the returned Minor pointer owns
    // a complete I_FuZhouShangFan, including its own coin animation and onDestroy.
    r.add<I_FuZhouShangFan>("I_FuZhouShangFan");
    r.add<I_HuoHuaFaZhang>("I_HuoHuaFaZhang");
    r.add<I_JinGuLingHun>("I_JinGuLingHun");
    r.add<I_MoLiZhiYuan>("I_MoLiZhiYuan");
    r.add<I_ShiXiMuShi>("I_ShiXiMuShi");
    r.add<I_ShiXiSheng>("I_ShiXiSheng");
    r.add<I_ShuangRenCiKe>("I_ShuangRenCiKe");
    r.add<I_WeiXiuGongJiang>("I_WeiXiuGongJiang");
    r.add<I_ZhiXuShouHuZhe>("I_ZhiXuShouHuZhe");
    r.add<Lv1_5_HeiAnFengBao>("Lv1_5_HeiAnFengBao");
    r.add<Lv1_6_AnYingMoDian>("Lv1_6_AnYingMoDian");
    // The level prefix is part of the key: Lv1_6_Elin and The_Elin are separate classes with
    // separate entries, and "Elin" alone finds neither.
    r.add<Lv1_6_Elin>("Lv1_6_Elin");
    r.add<Lv2_2_NengLiangFengBao>("Lv2_2_NengLiangFengBao");
    r.add<Lv2_2_NengLiangTi>("Lv2_2_NengLiangTi");
    r.add<Lv2_4_HuoYanHeXin>("Lv2_4_HuoYanHeXin");
    r.add<Lv2_4_ShuiJiaoDeShouWei>("Lv2_4_ShuiJiaoDeShouWei");
    r.add<Lv2_6_FuChouLieYan>("Lv2_6_FuChouLieYan");
    r.add<Lv2_6_LingHunLieYan>("Lv2_6_LingHunLieYan");
    r.add<Lv2_6_WuJinLieYan>("Lv2_6_WuJinLieYan");
    r.add<Lv2_8_HeiAnFengYin>("Lv2_8_HeiAnFengYin");
    // Lookup compares whole names, so The_Elin is not confused with the two longer names that
    // begin with it, nor The_White with The_WhiteX.
    r.add<The_Elin>("The_Elin");
    r.add<The_Elin_ShengGuangMoDian>("The_Elin_ShengGuangMoDian");
    r.add<The_Elin_YueGuangMoDian>("The_Elin_YueGuangMoDian");
    r.add<The_Light>("The_Light");
    r.add<The_Mang>("The_Mang");
    r.add<The_Nancy>("The_Nancy");
    r.add<The_Rui>("The_Rui");
    r.add<The_White>("The_White");
    r.add<The_WhiteX>("The_WhiteX");
    r.add<The_Xun>("The_Xun");
    r.add<The_Yue>("The_Yue");
    // These entries come last in classes() too, as 'V' sorts after the 'T' of the group before.
    r.add<V_FengHuangZhiShen>("V_FengHuangZhiShen");
    r.add<V_GuangMingZhiShen>("V_GuangMingZhiShen");
    r.add<V_HeiAnZhuJiao>("V_HeiAnZhuJiao");
    r.add<V_LingHunXueJia>("V_LingHunXueJia");
    r.add<V_SiWangZhiShen>("V_SiWangZhiShen");
    r.add<V_YanBao>("V_YanBao");
    r.add<V_YanMieZhiShen>("V_YanMieZhiShen");
    r.add<V_YueShi>("V_YueShi");
    r.add<V_ZhiXuZhiShen>("V_ZhiXuZhiShen");
}

}  // namespace client
