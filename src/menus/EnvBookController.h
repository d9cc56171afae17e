#pragma once
// The terrain book's model: every terrain of the terrain table in ascending EnvID, each marked
// discovered when the player's Unlock rows of type "Env" name its EnvID (an unlock naming no
// terrain is skipped). Made once; the book rebuilds the list each time it shows, so a terrain met
// after the first opening shows at the next.

#include <vector>

#include "core/Singleton.h"
#include "data/EnvRecords.h"

class EnvBookController : public Singleton<EnvBookController> {
  public:
    EnvBookController() { UpdateEnvDatas(); }
    void UpdateEnvDatas();

    std::vector<EnvData> m_envdatas;
};
