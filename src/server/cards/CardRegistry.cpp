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

namespace server {

void registerGameCards(CardRegistry& registry) {
    // Heroes
    registry.add<The_Elin>("The_Elin");
    registry.add<The_Elin_ShengGuangMoDian>("The_Elin_ShengGuangMoDian");
    registry.add<The_Elin_YueGuangMoDian>("The_Elin_YueGuangMoDian");
    registry.add<The_Light>("The_Light");
    registry.add<The_Mang>("The_Mang");
    registry.add<The_Nancy>("The_Nancy");
    registry.add<The_Rui>("The_Rui");
    registry.add<The_White>("The_White");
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
}

}  // namespace server
