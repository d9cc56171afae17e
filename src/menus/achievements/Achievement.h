#pragma once
// The base of the achievements: one class per achievement, chosen by the Name of its definition row
// (getType). An achievement listens to the event bus for its milestone from Init until it unlocks,
// keeps its progress row (AchieveData) up to date after every counted event, and unlocks once:
// today's date goes into the row at once, and on the main thread the pop-up shows, GetAchievement is
// fired, the reward is paid, the row is stored and the reward window shows.
//
// Progress handlers run on the thread that fires the event; the progress row is under one lock.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/EventSubscriptions.h"
#include "data/PlayerRecords.h"
#include "data/StoryRecords.h"

namespace client {

class Achievement : public std::enable_shared_from_this<Achievement> {
  public:
    using Factory = std::shared_ptr<Achievement> (*)();

    virtual ~Achievement() = default;
    Achievement(const Achievement&) = delete;
    Achievement& operator=(const Achievement&) = delete;

    // Starts listening unless already unlocked.
    virtual void Init() = 0;
    // The text the list and the pop-up show for it (the definition's Description).
    virtual std::string Description() const;
    // Pays CoinReward coins and PointReward achievement points.
    virtual void Reward();

    // Unlocks now (once): the date at once, the visible part on the main thread. Stops listening.
    void Unlock();
    // True once the progress row carries a date.
    bool IsUnlocked() const;

    // The class named name, or none.
    static Factory getType(const std::string& name);
    // Every name getType knows.
    static std::vector<std::string> typeNames();

    // Gives it its definition and progress rows (the registry, before Init).
    void setRows(Achievements definition, AchieveData progress);
    const Achievements& m_achievementsinfo() const { return info_; }
    // A copy of the progress row as it is now.
    AchieveData m_achievedata() const;

  protected:
    Achievement() = default;

    // Listens to id until the achievement unlocks.
    template <class T>
    void listen(int id, EventCenter::Listener1<T> callback) {
        std::lock_guard<std::mutex> lk(m_);
        if (!done_) listening_.add<T>(id, std::move(callback));
    }
    void listen(int id, EventCenter::Listener callback);
    // Adds amount to Data1 and stores the row; unlocks once Data1 reaches or passes threshold
    // (Data1 is then the threshold). Nothing after the unlock.
    void addProgress(int amount, int threshold);
    // The definition's text followed by "[" + Data1 + "/" + threshold + "]".
    std::string withProgress(int threshold) const;

  private:
    void stopListening();
    void announce();

    Achievements info_;
    mutable std::mutex m_;
    AchieveData data_;
    bool done_ = false;  // unlocked: no more counting, no second unlock
    EventSubscriptions listening_;
};

}  // namespace client
