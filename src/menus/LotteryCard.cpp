#include "menus/LotteryCard.h"

#include "client/MinorDataLoader.h"
#include "engine/Animator.h"
#include "engine/Controls.h"
#include "menus/Lottery.h"

void LotteryCard::OnInit(engine::Node* instance) {
    m_animator = instance->getComponent<engine::Animator>();
    m_btnSelect0 = FindChildComponent<engine::Button>("back/m_btnSelect0");
    m_front = FindChild("front");
    if (m_btnSelect0) m_btnSelect0->onClick.add([this] { OnClickSelect(); });
    clickable = false;
    set(false, false);
}

void LotteryCard::set(bool front, bool glow) {
    if (!m_animator) return;
    m_animator->setBool("is_front", front);
    m_animator->setBool("glow", glow);
}

void LotteryCard::SetMinorData(MinorDataPtr card) {
    if (!m_front) return;
    if (auto* view = m_front->getComponent<client::MinorDataLoader>()) view->setId(std::move(card), false);
}

const MinorDataPtr& LotteryCard::shownCard() const {
    static const MinorDataPtr none;
    if (!m_front) return none;
    auto* view = m_front->getComponent<client::MinorDataLoader>();
    return view ? view->data() : none;
}

void LotteryCard::ShowCard(bool highlight) {
    set(true, highlight);
}

void LotteryCard::HideCard() {
    clickable = false;
    set(false, false);
}

void LotteryCard::EnableClick() {
    clickable = true;
    set(false, true);
}

void LotteryCard::OnClickSelect() {
    if (!clickable) return;
    clickable = false;
    if (m_animator) m_animator->setBool("glow", false);
    if (m_lottery) m_lottery->selected(m_id);
}
