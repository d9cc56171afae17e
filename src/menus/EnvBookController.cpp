#include "menus/EnvBookController.h"

#include <algorithm>

#include "data/GameDatabase.h"

void EnvBookController::UpdateEnvDatas() {
    m_envdatas.clear();
    for (SmallEnv& env : GameDatabase::LoadAllSmallEnv()) m_envdatas.emplace_back(std::move(env), false);
    std::stable_sort(m_envdatas.begin(), m_envdatas.end(),
                     [](const EnvData& a, const EnvData& b) { return a.envdata.EnvID < b.envdata.EnvID; });
    for (const Unlock& u : GameDatabase::ReturnAllUnlockEnv()) {
        auto it = std::lower_bound(m_envdatas.begin(), m_envdatas.end(), u.UnlockedID,
                                   [](const EnvData& e, int id) { return e.envdata.EnvID < id; });
        if (it != m_envdatas.end() && it->envdata.EnvID == u.UnlockedID) it->isunlocked = true;
    }
}
