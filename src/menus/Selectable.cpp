/*
 * Tells a tap from a long press by counting fixed steps between pointer down and pointer up. The
 * tile keeps its own copy of the deck entry, and a successful tap updates that copy, the glow and
 * the badge together.
 */
#include "menus/Selectable.h"

#include "engine/Animator.h"
#include "menus/CardEditMenu.h"
#include "menus/DeckEditController.h"
#include "menus/common/MinorObject.h"

std::string Selectable::amountText(const DeckMinorInfo& info) {
    const std::string copies = std::to_string(info.m_useamount);
    const std::string owned = std::to_string(info.m_amount);
    // With 2 copies in the deck, a limit of 2 and 5 owned, the 2 is coloured and "/5" follows
    // plain; with 1 copy the text is simply "1/5".
    if (info.m_useamount == info.m_maxuseamount) return "<color=#ff4500ff>" + copies + "</color>/" + owned;
    return copies + "/" + owned;
}

void Selectable::UpDateInfo(const DeckMinorInfo& info) {
    m_deckminorinfo = info;
    m_lightanimator = obj ? obj->m_animBackLight : nullptr;
    setGlow(info.m_useamount > 0);
    if (obj) obj->setAmountText(amountText(info));
}

void Selectable::setGlow(bool on) {
    // The animator's own "lighting" flag is the record of the current state, so repeated calls do
    // not restart the animation.
    if (!m_lightanimator || m_lightanimator->getBool("lighting") == on) return;
    m_lightanimator->setBool("lighting", on);
    m_lightanimator->setTrigger(on ? "light_yellow" : "light_stop");
}

void Selectable::onPointerDown(engine::PointerEventData&) {
    m_count = 0;
    m_clicking = true;
}

void Selectable::fixedUpdate() {
    if (!m_clicking) return;
    if (++m_count > kLongPressSteps) {
        // Ends the counting, so one press opens the detail window only once.
        m_clicking = false;
        if (m_deckminorinfo) CardEditMenu::OpenCardDetail(m_deckminorinfo->m_minordata);
    }
}

void Selectable::onPointerUp(engine::PointerEventData&) {
    m_clicking = false;
    // After a long press m_count is still 31, which is how this release is kept from also adding a
    // card; a release at 29 is a tap.
    if (m_count >= kLongPressSteps) return;
    m_count = 0;
    tap();
}

void Selectable::tap() {
    if (!m_deckminorinfo || !m_deckminorinfo->m_minordata) return;
    DeckMinorInfo& info = *m_deckminorinfo;
    if (info.m_useamount >= info.m_maxuseamount) return;
    // The controller may refuse the card, so the local count, glow and badge change only once it
    // has accepted.
    if (!DeckEditController::Instance().AddCard(info.m_minordata->ChessID())) return;
    setGlow(true);
    ++info.m_useamount;
    if (obj) obj->setAmountText(amountText(info));
}
