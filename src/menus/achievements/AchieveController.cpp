/*
 * Builds the achievement objects once, in the constructor, by matching definition rows to stored
 * progress rows by position. Afterwards the registry is only read, through at() and count().
 */
#include "menus/achievements/AchieveController.h"

#include <map>

#include "core/Log.h"
#include "data/GameDatabase.h"
#include "menus/achievements/AchievementTip.h"
#include "ui/UIManager.h"

namespace client {

AchieveController::AchieveController() {
    const std::vector<Achievements> rows = GameDatabase::LoadAchievement();
    // Every progress row in one read (the first row of an ID counts, as a read by ID finds it).
    std::map<int, AchieveData> stored;
    for (AchieveData& d : GameDatabase::LoadAchieveData()) stored.emplace(d.ID, std::move(d));
    int i = 0;
    for (const Achievements& row : rows) {
        // i advances for skipped rows too, so later rows keep their progress ids: if row 2 has no
        // class, row 3 is still stored under 3. Row 1000 is the first one refused.
        if (++i >= kSlots) {
            Log::Error("成就定义超过" + std::to_string(kSlots - 1) + "条，" + row.Name + "未能登记");
            continue;
        }
        Log::Message(row.Name);
        Achievement::Factory make = Achievement::getType(row.Name);
        if (!make) {
            Log::Error("未找到成就类" + row.Name + "，第" + std::to_string(i) + "条成就未能登记");
            continue;
        }
        AchieveData progress;
        if (auto it = stored.find(i); it != stored.end()) {
            progress = it->second;
        } else {
            progress.ID = i;
            GameDatabase::UpdateAchieveData(progress);
        }
        m_allachievements[i] = make();
        // The rows must be in place before Init, which reads the date to decide whether to listen.
        m_allachievements[i]->setRows(row, progress);
        m_allachievements[i]->Init();
    }
    // Counts rows without a class as well, so a loop up to count() must expect null from at().
    // With 1200 rows the count is 999.
    m_achieveamout = std::min(static_cast<int>(rows.size()), kSlots - 1);
    UIManager::Instance().InitWindow<AchievementTip>();
}

Achievement* AchieveController::at(int i) const {
    if (i < 1 || i >= kSlots) return nullptr;
    return m_allachievements[i].get();
}

}  // namespace client
