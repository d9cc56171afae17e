/*
 * Shows the shop's offers and wires its three buttons. OnShow and the refresh button both end in
 * ShowOffers, which clears the old tiles, reseeds the member generator, lets DrawOffers draw from
 * it and builds one ShopItem per usable offer. Reseeding at every showing makes the offers
 * repeatable: with the same card and skill sources, the same installation number, day and hour
 * give the same draws.
 */
#include "menus/ShopUI.h"

#include "data/FileMgr.h"
#include "data/GameDatabase.h"
#include "engine/Controls.h"
#include "menus/Lottery.h"
#include "menus/ShopItem.h"
#include "ui/UIManager.h"

void ShopUI::OnInit(engine::Node*) {
    m_itemShopList = FindChild("m_itemShopList");
    m_btnBack = FindChildComponent<engine::Button>("m_btnBack");
    m_btnRefresh = FindChildComponent<engine::Button>("m_btnRefresh");
    m_btnLottery = FindChildComponent<engine::Button>("m_btnLottery");
    if (m_btnBack) m_btnBack->onClick.add([this] { OnClickBackBtn(); });
    if (m_btnRefresh) m_btnRefresh->onClick.add([this] { OnClickRefreshBtn(); });
    if (m_btnLottery) m_btnLottery->onClick.add([this] { OnClickLotteryBtn(); });
}

void ShopUI::OnShow() {
    ShowOffers();
}

void ShopUI::OnEscape() {
    UIManager::Instance().HideWindow<ShopUI>();
}

int ShopUI::Seed(int clientID, const engine::LocalTime& now) {
    // Number 5 on day 100 at 13:00 gives (5 + 100) * 24 + 13 = 2533; an hour later it is 2534.
    return (clientID + now.dayOfYear) * 24 + now.hour;
}

std::vector<ShopUI::Offer> ShopUI::DrawOffers(engine::Random& rd, const std::vector<MinorDataPtr>& cards,
                                              const std::vector<SkillData>& skills) {
    std::vector<Offer> offers;
    // Shifts the draw so that prices move both ways: a draw of 0 becomes -15, a draw of 20 becomes
    // 5.
    auto percent = [&rd] { return rd.Next(30) - 15; };
    for (int i = 0; i < kCardOffers; ++i) {
        Offer o;
        const int index = rd.Next(static_cast<int>(cards.size()));
        // With an empty source no index passes this test and the offer keeps no card. Its percent
        // is drawn all the same.
        if (index < static_cast<int>(cards.size())) o.card = cards[index];
        o.percent = percent();
        offers.push_back(std::move(o));
    }
    Offer o;
    const int index = rd.Next(static_cast<int>(skills.size()));
    if (index < static_cast<int>(skills.size())) o.skill = skills[index];
    o.percent = percent();
    offers.push_back(std::move(o));
    return offers;
}

void ShopUI::ShowOffers() {
    DestoryAllChildComponent();
    seed.setSeed(static_cast<uint64_t>(Seed(GameDatabase::clientID.load(), engine::localNow())));
    for (const Offer& o :
         DrawOffers(seed, GameDatabase::LoadMinors("Classic"), GameDatabase::LoadSoldCards())) {
        if (!o.card && !o.skill) continue;  // an empty source offers nothing
        auto* item = CreateUIComponent<ShopItem>(m_itemShopList);
        // items() already counts the new tile, hence the step taken off: four tiles stand at -660,
        // -220, 220 and 660. A skipped offer leaves no gap.
        if (engine::Node* n = item->instance())
            n->setLocalPosition({kFirstOfferX + kOfferStep * items().size() - kOfferStep, 0, 0});
        if (o.skill)
            item->setItem(*o.skill);
        else
            item->setItem(o.card);
        item->priceChange(o.percent);
    }
}

std::vector<ShopItem*> ShopUI::items() const {
    std::vector<ShopItem*> out;
    for (const auto& c : childComponents())
        if (auto* item = dynamic_cast<ShopItem*>(c.get())) out.push_back(item);
    return out;
}

void ShopUI::OnClickBackBtn() {
    UIManager::Instance().HideWindow<ShopUI>();
}

void ShopUI::OnClickRefreshBtn() {
    // The number has to change before ShowOffers, which reads it for the seed.
    GameDatabase::clientID = 0;
    FileMgr::loadClientID();
    ShowOffers();
}

void ShopUI::OnClickLotteryBtn() {
    Lottery::PayAndShow();
}
