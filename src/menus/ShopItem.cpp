/*
 * Turns a card or a hero skill into a shop tile and carries out its purchase. Both setItem forms
 * record the goods, replace the old tile and rewrite the labels; whether m_goodsinfo_sk is set is
 * what tells a skill offer from a card offer afterwards. priceChange works on the current price,
 * so it has to follow setItem.
 */
#include "menus/ShopItem.h"

#include <cmath>

#include "core/Log.h"
#include "data/GameDatabase.h"
#include "engine/Controls.h"
#include "engine/Ui.h"
#include "menus/common/GetObject.h"
#include "menus/common/MinorIcon.h"
#include "menus/common/MinorObject.h"
#include "ui/UIManager.h"
#include "ui/system/EcoController.h"

void ShopItem::OnInit(engine::Node*) {
    m_goIcon = FindChild("m_goIcon");
    m_textTitle = FindChildComponent<engine::Text>("m_textTitle");
    m_btnBuy = FindChildComponent<engine::Button>("m_btnBuy");
    m_textPrice = FindChildComponent<engine::Text>("m_btnBuy/m_textPrice");
    m_itemInfo = FindChild("infoBtn/m_itemInfo");
    if (m_btnBuy) m_btnBuy->onClick.add([this] { OnClickBuy(); });
}

void ShopItem::OnDestroy() {
    dropGoods();
}

std::optional<int> ShopItem::basePrice(int rare) {
    switch (rare) {
        case 1:
            return 50;
        case 2:
            return 150;
        case 3:
            return 300;
        case 4:
            return 500;
        default:
            return std::nullopt;
    }
}

int ShopItem::changedPrice(int price, int percent) {
    // A price of 150 moved by -15 percent changes by -22.5, truncated to -22, which gives 128.
    return price + static_cast<int>(std::trunc(price * 0.01 * percent));
}

void ShopItem::setItem(MinorDataPtr card) {
    m_goodsinfo = std::move(card);
    // Without this, a tile reused for a card would still count as a skill offer in owned and
    // OnClickBuy.
    m_goodsinfo_sk.reset();
    dropGoods();
    // A null card leaves the tile without goods and its buy button without effect; the price and
    // labels stay as they were.
    if (!m_goodsinfo) return;
    if (auto base = basePrice(m_goodsinfo->Rare())) m_price = *base;
    auto* tile = CreateUIComponent<MinorObject>(m_goIcon);
    tile->setData(m_goodsinfo);
    tile->setAmountText(std::nullopt);
    m_goods = tile;
    if (m_textTitle) m_textTitle->setText(m_goodsinfo->Display());
    showPrice();
}

void ShopItem::setItem(const SkillData& skill) {
    m_goodsinfo_sk = skill;
    m_goodsinfo = GameDatabase::LoadMinor(skill.UserName);
    dropGoods();
    m_price = kSkillPrice;
    if (m_goodsinfo) {
        auto* icon = CreateUIComponent<MinorIcon>(m_goIcon);
        icon->setUser(m_goodsinfo->ChessID());
        m_goods = icon;
    } else {
        // The title and price are still written below, but with no hero found OnClickBuy returns
        // at once.
        Log::Assertion("商店未找到技能" + skill.SkillName + "的英雄" + skill.UserName);
    }
    if (m_textTitle) m_textTitle->setText(skill.SkillName);
    showPrice();
}

void ShopItem::priceChange(int percent) {
    // Successive changes compound: 500 moved by -10 percent twice becomes 450, then 405.
    m_price = changedPrice(m_price, percent);
    showPrice();
}

bool ShopItem::owned() const {
    // A card offer is never owned in this sense, so it can be bought again and again.
    return m_goodsinfo_sk && m_goodsinfo && GameDatabase::checkUserUnlocked(m_goodsinfo->ChessID());
}

void ShopItem::showPrice() {
    if (m_textPrice) m_textPrice->setText(owned() ? kOwned : std::to_string(m_price));
}

void ShopItem::OnClickBuy() {
    if (!m_goodsinfo || owned()) return;
    // Payment comes first: when the coins cannot be taken, nothing is granted and no window opens.
    if (!EcoController::Instance().ChangeCoin(-m_price)) return;
    if (m_goodsinfo_sk)
        GameDatabase::UnlockUserCards(m_goodsinfo->ChessID());
    else
        GameDatabase::gainCard(m_goodsinfo->ChessID());
    // Written again because buying a skill unlocks its hero, which turns the price into the owned
    // label.
    showPrice();
    UIManager::Instance().ShowWindow<GetObject>();
}

void ShopItem::dropGoods() {
    // Cleared before the children go, as it points at one of them.
    m_goods = nullptr;
    DestoryAllChildComponent();
}
