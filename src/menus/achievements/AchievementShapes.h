#pragma once
// The shapes the achievement families share: a sum of damage, and a count of events that pass a test.
// Each achievement class is one of these with its event and threshold.

#include "menus/achievements/Achievement.h"

namespace client {

// Adds the damage of each event (an int) until the sum reaches the threshold; the description shows
// the progress, "[sum/threshold]".
class DamageAchievement : public Achievement {
  public:
    void Init() override;
    std::string Description() const override { return withProgress(threshold_); }
    int threshold() const { return threshold_; }

  protected:
    DamageAchievement(int eventId, int threshold) : eventId_(eventId), threshold_(threshold) {}

  private:
    void onDamage(int damage) { addProgress(damage, threshold_); }
    int eventId_, threshold_;
};

// Counts one per event (an int argument) that counts(argument) accepts, until the threshold; the
// description shows the progress.
class CountAchievement : public Achievement {
  public:
    void Init() override;
    std::string Description() const override { return withProgress(threshold_); }
    int threshold() const { return threshold_; }

  protected:
    CountAchievement(int eventId, int threshold) : eventId_(eventId), threshold_(threshold) {}
    virtual bool counts(int) const { return true; }

  private:
    void onEvent(int argument) {
        if (counts(argument)) addProgress(1, threshold_);
    }
    int eventId_, threshold_;
};

// Counts enemy cards dying: the event's argument is -1 for the other side, 1 for the player's.
class KillAchievement : public CountAchievement {
  protected:
    explicit KillAchievement(int threshold);
    bool counts(int side) const override { return side == -1; }
};

// Counts every card copy gained.
class CollectionAchievement : public CountAchievement {
  protected:
    explicit CollectionAchievement(int threshold);
};

}  // namespace client
