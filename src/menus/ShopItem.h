#pragma once
// One offer of the shop: the goods (a card tile for a card, a hero icon for a hero core skill), a
// title, a price and a buy button. Base prices: a card by its rarity 1 to 4 costs 50, 150, 300 or
// 500 coins, a skill 500; the shop moves each by a percent (priceChange, truncated toward zero).
// A skill whose hero the player owns shows "已拥有" for its price and its buy does nothing.
//
//   auto* item = shop->CreateUIComponent<ShopItem>(list);
//   item->setItem(GameDatabase::LoadMinor(5));
//   item->priceChange(-15);

#include <optional>
#include <string>

#include "data/CardRecords.h"
#include "data/MinorData.h"
#include "ui/UIComponent.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class ShopItem : public UIComponent {
    UI_CLASS(ShopItem, UIComponent)
  public:
    static constexpr int kSkillPrice = 500;
    static constexpr const char* kOwned = "已拥有";

    void OnInit(engine::Node* instance) override;
    void OnDestroy() override;

    // A card offer at the base price of its rarity (another rarity keeps the previous price).
    void setItem(MinorDataPtr card);
    // A hero core skill offer at 500; the goods are the hero whose class name is the skill's UserName.
    void setItem(const SkillData& skill);
    // The price moves by percent of itself, truncated toward zero.
    void priceChange(int percent);
    // What the buy button does.
    void OnClickBuy();

    // The base price of a card of this rarity; none outside 1 to 4.
    static std::optional<int> basePrice(int rare);
    // price + price × 0.01 × percent, truncated toward zero.
    static int changedPrice(int price, int percent);

    int price() const { return m_price; }
    const MinorDataPtr& goodsInfo() const { return m_goodsinfo; }
    const std::optional<SkillData>& goodsSkill() const { return m_goodsinfo_sk; }
    UIComponent* goods() const { return m_goods; }
    // A skill offer whose hero the player already owns.
    bool owned() const;

    engine::Node* m_goIcon = nullptr;
    engine::Text* m_textTitle = nullptr;
    engine::Button* m_btnBuy = nullptr;
    engine::Text* m_textPrice = nullptr;
    engine::Node* m_itemInfo = nullptr;  // "infoBtn/m_itemInfo": bound, unused

  private:
    void showPrice();
    void dropGoods();

    UIComponent* m_goods = nullptr;  // among this tile's elements
    MinorDataPtr m_goodsinfo;
    std::optional<SkillData> m_goodsinfo_sk;
    int m_price = 0;
};
