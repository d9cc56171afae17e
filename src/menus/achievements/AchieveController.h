#pragma once
// The achievement registry (start-up step 10): one achievement object per definition row of the
// story database, in the rows' order, each with its progress row (made when missing) and listening
// while locked; then the pop-up window AchievementTip, hidden. The progress row's id is the row's
// 1-based position, not the definition's ID. A row whose Name has no class is logged as an error and
// its slot stays empty; rows past the 999th are left out the same way.

#include <array>
#include <memory>

#include "core/Singleton.h"
#include "menus/achievements/Achievement.h"

namespace client {

class AchieveController : public Singleton<AchieveController> {
  public:
    static constexpr int kSlots = 1000;  // slot 0 stays empty

    AchieveController();

    // The achievement of the i-th definition row (1-based), or none (out of range, no class).
    Achievement* at(int i) const;
    int count() const { return m_achieveamout; }

  private:
    std::array<std::shared_ptr<Achievement>, kSlots> m_allachievements;
    int m_achieveamout = 0;
};

}  // namespace client
