#include "menus/common/MinorIcon.h"

#include "data/GameDatabase.h"
#include "engine/Ui.h"
#include "menus/common/HeroPicture.h"
#include "ui/system/SkillShower.h"

void MinorIcon::OnInit(engine::Node*) {
    m_imgMinorIcon = FindChildComponent<engine::Image>("m_imgMinorIcon");
    m_goSkillShower = FindChild("m_goSkillShower");
}

void MinorIcon::setUser(int userId) {
    m_userId = userId;
    auto name = heroClassName(userId);
    showHeroPicture(m_imgMinorIcon, name);
    // The hero's core skill on the hover; a hero without a card row or a skill row has none.
    if (auto* shower = m_goSkillShower ? m_goSkillShower->getComponent<SkillShower>() : nullptr)
        shower->Reset(name ? GameDatabase::LoadSkill(*name) : std::nullopt);
}
