/*
 * Looks up the entry's texts and finished mark once, then UpdateInfo fills them from a definition
 * and its progress row.
 */
#include "menus/achievements/AchievementInfoUnit.h"

#include "engine/Ui.h"

namespace client {

void AchievementInfoUnit::OnInit(engine::Node*) {
    m_textName = FindChildComponent<engine::Text>("m_textName");
    m_textInfo = FindChildComponent<engine::Text>("m_textInfo");
    m_itemIsFinish = FindChild("m_itemIsFinish");
    m_textTime = FindChildComponent<engine::Text>("m_itemIsFinish/Time");
}

void AchievementInfoUnit::UpdateInfo(double x, double y, const Achievements& definition,
                                     const AchieveData& progress, const std::string& description) {
    if (engine::Node* n = instance()) n->setLocalPosition({x, y, 0});
    if (m_textName) m_textName->setText(definition.Display);
    if (m_textInfo) m_textInfo->setText(description);
    // The date doubles as the unlocked flag: an empty Time means still locked.
    const bool finished = !progress.Time.empty();
    if (m_itemIsFinish) m_itemIsFinish->setActive(finished);
    // A locked entry leaves the date text untouched, since it sits under the mark that was just
    // switched off.
    if (finished && m_textTime) m_textTime->setText(progress.Time);
}

}  // namespace client
