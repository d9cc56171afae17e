/*
 * Fills one card tile and reports its tap. setItem stores the offer that the click handler later
 * hands to ChooseOneUI, so a tap before setItem does nothing.
 */
#include "story/ChooseCard.h"

#include "client/MinorDataLoader.h"
#include "core/Log.h"
#include "engine/Controls.h"
#include "story/ChooseOneUI.h"
#include "ui/UIManager.h"

void ChooseCard::OnInit(engine::Node* instance) {
    m_btnChooseArea = FindChildComponent<engine::Button>("m_btnChooseArea");
    m_loader = instance->getComponent<client::MinorDataLoader>();
    if (!m_loader) m_loader = instance->addComponent<client::MinorDataLoader>();
    if (m_btnChooseArea)
        m_btnChooseArea->onClick.add([this] {
            if (!m_item) return;
            if (auto* w = UIManager::Instance().FindWindow<ChooseOneUI>()) w->ChooseItem(*m_item);
        });
}

void ChooseCard::setItem(const ChooseItem& item, MinorDataPtr record) {
    m_item = item;
    // A missing record is logged, yet still handed to the loader, so the tile remains and can be
    // picked.
    if (!record) Log::Assertion("ChooseCard: no card record for " + item.minor.value_or(""));
    if (m_loader) m_loader->setId(std::move(record), false);
}
