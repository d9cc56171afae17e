/*
 * Fills one hero-skill tile and reports its tap. setItem keeps the offer and looks up the hero's
 * skill row by the offer's name; the click handler passes the kept offer to ChooseOneUI, which
 * moves on to the next round.
 */
#include "story/ChooseSkill.h"

#include "core/Log.h"
#include "data/GameDatabase.h"
#include "engine/Controls.h"
#include "engine/Ui.h"
#include "story/ChooseOneUI.h"
#include "ui/ResourceLoader.h"
#include "ui/UIManager.h"

void ChooseSkill::OnInit(engine::Node*) {
    m_imgMinorIcon = FindChildComponent<engine::Image>("m_imgMinorIcon");
    m_textSkillInfo = FindChildComponent<engine::Text>("skillInfo/m_textSkillInfo");
    m_imgSkill = FindChildComponent<engine::Image>("Skill/m_imgSkill");
    m_goSkillShower = FindChild("Skill/m_goSkillShower");
    m_btnClickArea = FindChildComponent<engine::Button>("m_btnClickArea");
    if (m_btnClickArea)
        m_btnClickArea->onClick.add([this] {
            if (!m_item) return;
            if (auto* w = UIManager::Instance().FindWindow<ChooseOneUI>()) w->ChooseItem(*m_item);
        });
}

void ChooseSkill::setItem(const ChooseItem& item) {
    m_item = item;
    const std::string name = item.minor.value_or("");
    m_skilldata = GameDatabase::LoadSkill(name);
    // Set ahead of the row check, because the picture needs only the name.
    if (m_imgMinorIcon) m_imgMinorIcon->setSprite(ResourceLoader::LoadImage("Characters", name));
    if (!m_skilldata) {
        Log::Assertion("ChooseSkill: no hero skill row for " + name);
        // Emptied so that text from the template or an earlier offer does not stay.
        if (m_textSkillInfo) m_textSkillInfo->setText("");
        return;
    }
    // The icon's name comes from the row, not from the offer: UserName "A" loads "A_sk".
    if (m_imgSkill)
        m_imgSkill->setSprite(ResourceLoader::LoadImage("SkillIcons", m_skilldata->UserName + "_sk"));
    if (m_textSkillInfo) m_textSkillInfo->setText(m_skilldata->SkillName + " - " + m_skilldata->Description);
}
