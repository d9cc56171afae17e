/*
 * Holds the filter's choices in plain fields that change only on Confirm; until then an edit lives
 * in its control alone.
 */
#include "menus/MinorSearchFilter.h"

#include "core/EventCenter.h"
#include "engine/Controls.h"
#include "ui/UIManager.h"

void MinorSearchFilter::OnInit(engine::Node*) {
    m_goDropDown = FindChild("m_goDropDown");
    m_dropDown = m_goDropDown ? m_goDropDown->getComponentInChildren<engine::Dropdown>() : nullptr;
    m_toggleShowAll = FindChildComponent<engine::Toggle>("m_toggleShowAll");
    m_toggleAsc = FindChildComponent<engine::Toggle>("m_toggleAsc");
    m_btnConfirm = FindChildComponent<engine::Button>("m_btnConfirm");
    m_inputSearch = FindChildComponent<engine::InputField>("search");
    if (m_btnConfirm) m_btnConfirm->onClick.add([this] { Confirm(); });
}

void MinorSearchFilter::Confirm() {
    // A control that was not found leaves its field at the last value, at first the header's
    // defaults.
    if (m_toggleShowAll) m_isShowAll = m_toggleShowAll->isOn();
    if (m_toggleAsc) m_isAsc = m_toggleAsc->isOn();
    if (m_dropDown) m_dropdown = m_dropDown->value();
    if (m_inputSearch) m_searchKey = m_inputSearch->text();
    // Triggered after the fields are written, because a listener that reads them during the event
    // would otherwise see the previous choices.
    EventCenter::Instance().EventTrigger(EventCenter::DECKEDIT_EVENT::FilterChange);
    UIManager::Instance().HideWindow<MinorSearchFilter>();
}
