#include "menus/common/MinorIcon.h"

#include "data/GameDatabase.h"
#include "engine/Ui.h"
#include "menus/common/HeroPicture.h"

void MinorIcon::OnInit(engine::Node*) {
    m_imgMinorIcon = FindChildComponent<engine::Image>("m_imgMinorIcon");
    m_goSkillShower = FindChild("m_goSkillShower");
}

void MinorIcon::setUser(int userId) {
    m_userId = userId;
    auto name = heroClassName(userId);
    showHeroPicture(m_imgMinorIcon, name);
}
