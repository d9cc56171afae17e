#include "menus/Lottery.h"

#include <utility>

#include "data/GameDatabase.h"
#include "engine/Animator.h"
#include "engine/Controls.h"
#include "engine/LocalTime.h"
#include "menus/LotteryCard.h"
#include "menus/common/GetObject.h"
#include "ui/UIManager.h"
#include "ui/system/EcoController.h"

Lottery::MN::MN() {
    addMethod("selected", [this] {
        if (lo) lo->selected(kNoPick);
    });
    addMethod("hide_card", [this] {
        if (lo) lo->hide_card();
    });
    addMethod("enable_click", [this] {
        if (lo) lo->enable_click();
    });
}

Lottery::Lottery()
    : rd(static_cast<uint64_t>(engine::localNow().millisecond)),
      m_pool(std::make_unique<AllMinorLotteryPool>()) {}

void Lottery::PayAndShow() {
    if (EcoController::Instance().ChangeCoin(-kPrice)) UIManager::Instance().ShowWindow<Lottery>();
}

void Lottery::OnInit(engine::Node* instance) {
    root_animator = instance->getComponent<engine::Animator>();
    m_goCards = FindChild("m_goCards");
    m_btnConfirm = FindChildComponent<engine::Button>("m_btnConfirm");
    m_btnCancel = FindChildComponent<engine::Button>("m_btnCancel");
    if (m_btnConfirm) m_btnConfirm->onClick.add([this] { OnClickConfirmBtn(); });
    if (m_btnCancel) m_btnCancel->onClick.add([this] { OnClickCancelBtn(); });
    DestoryAllChildComponent();
    for (int i = 0; i < 3; ++i) {
        auto* card = CreateUIComponent<LotteryCard>(m_goCards);
        if (engine::Node* n = card->instance()) n->setLocalPosition({(i - 1) * 420.0, 0, 0});
        card->m_lottery = this;
        card->m_id = i;
        _3lotterycard[i] = card;
    }
    auto* mn = instance->getComponent<MN>();
    if (!mn) mn = instance->addComponent<MN>();
    mn->lo = this;
}

void Lottery::OnShow() {
    SpawnCard();
}

void Lottery::OnHide() {
    hide_card();
}

void Lottery::SpawnCard() {
    for (MinorDataPtr& card : _3card) {
        std::optional<std::string> name = m_pool->GetRandom();
        card = name ? GameDatabase::LoadMinor(*name) : nullptr;
    }
    showFaces();
    if (root_animator) root_animator->setBool("show_card", true);
}

void Lottery::showFaces() {
    for (int i = 0; i < 3; ++i)
        if (_3lotterycard[i]) _3lotterycard[i]->SetMinorData(_3card[trans[i]]);
}

void Lottery::selected(int x) {
    sel = x;
    for (int i = 0; i < 3; ++i)
        if (_3lotterycard[i]) _3lotterycard[i]->ShowCard(i == x);
    if (x != kNoPick && root_animator) root_animator->setBool("show_button", true);
}

void Lottery::hide_card() {
    for (LotteryCard* c : _3lotterycard)
        if (c) c->HideCard();
}

void Lottery::swap(int times) {
    for (int k = 0; k < times; ++k) {
        const int a = rd.Next(3), b = rd.Next(3);
        std::swap(trans[a], trans[b]);
    }
}

void Lottery::enable_click() {
    swap(10);
    showFaces();
    for (LotteryCard* c : _3lotterycard)
        if (c) c->EnableClick();
}

void Lottery::OnClickConfirmBtn() {
    if (sel < 0 || sel >= kNoPick) return;  // nothing picked yet
    if (const MinorDataPtr& card = _3card[trans[sel]]) GameDatabase::gainCard(card->ChessID());
    UIManager::Instance().ShowWindow<GetObject>();
    if (root_animator) {
        root_animator->setBool("show_card", false);
        root_animator->setBool("show_button", false);
    }
    UIManager::Instance().HideWindow<Lottery>();
}

void Lottery::OnClickCancelBtn() {
    if (!EcoController::Instance().ChangeCoin(-kCancelPrice)) return;
    if (root_animator) {
        root_animator->setBool("show_card", true);
        root_animator->setBool("show_button", false);
    }
    swap(3);
}
