/*
 * Carries an achievement from counted events to its paid reward. Init subscribes, addProgress
 * counts and calls Unlock at the threshold, and Unlock dates the row and hands announce to the
 * main thread. m_ guards the progress row, done_ and the subscriptions; it is not recursive, so
 * methods that take it are called only after it is released.
 */
#include "menus/achievements/Achievement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/EventCenter.h"
#include "core/Loom.h"
#include "data/GameDatabase.h"
#include "engine/LocalTime.h"
#include "menus/achievements/AchievementShapes.h"
#include "menus/achievements/AchievementTip.h"
#include "menus/common/GetObject.h"
#include "ui/UIManager.h"
#include "ui/system/EcoController.h"

namespace client {

std::string Achievement::Description() const {
    return info_.Description;
}

void Achievement::Reward() {
    EcoController::Instance().ChangeCoin(info_.CoinReward);
    EcoController::Instance().ChangeAchievePoint(info_.PointReward);
}

void Achievement::setRows(Achievements definition, AchieveData progress) {
    std::lock_guard<std::mutex> lk(m_);
    info_ = std::move(definition);
    data_ = std::move(progress);
    // A row loaded with a date counts as finished from the start, so listen and addProgress ignore
    // it.
    done_ = !data_.Time.empty();
}

AchieveData Achievement::m_achievedata() const {
    std::lock_guard<std::mutex> lk(m_);
    return data_;
}

bool Achievement::IsUnlocked() const {
    std::lock_guard<std::mutex> lk(m_);
    return !data_.Time.empty();
}

void Achievement::listen(int id, EventCenter::Listener callback) {
    std::lock_guard<std::mutex> lk(m_);
    // Tested under the lock that Unlock takes to set done_, so no subscription can be added after
    // the unlock has cleared them.
    if (done_) return;
    listening_.add(id, std::move(callback));
}

void Achievement::stopListening() {
    std::lock_guard<std::mutex> lk(m_);
    listening_.clear();
}

void Achievement::addProgress(int amount, int threshold) {
    bool reached = false;
    {
        // The row is stored under the lock too, so the stored count is never older than a later one.
        std::lock_guard<std::mutex> lk(m_);
        if (done_) return;  // an event that was already on its way when the achievement unlocked
        // Summed in 64 bits, so a large amount cannot overflow int before the clamp.
        const int64_t sum = static_cast<int64_t>(data_.Data1) + amount;
        reached = sum >= threshold;
        if (reached) done_ = true;  // no event after this one counts
        // With threshold 10, a count of 8 and an amount of 5, the sum 13 is stored as 10.
        data_.Data1 = static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), threshold));
        GameDatabase::UpdateAchieveData(data_);
    }
    // Called outside the block because Unlock locks m_ itself and would deadlock.
    if (reached) Unlock();
}

std::string Achievement::withProgress(int threshold) const {
    return info_.Description + "[" + std::to_string(m_achievedata().Data1) + "/" + std::to_string(threshold) +
           "]";
}

void Achievement::Unlock() {
    {
        std::lock_guard<std::mutex> lk(m_);
        // Tests the date and not done_: addProgress has already set done_ when it calls here, and
        // its unlock would be turned away.
        if (!data_.Time.empty()) return;
        done_ = true;
        data_.Time = engine::localNow().date();
        data_.GetReward = 1;
    }
    stopListening();
    // Keeps the object alive until the queued call has run. This needs an object owned by a
    // shared_ptr, as the factories return.
    std::shared_ptr<Achievement> self = shared_from_this();
    Loom::QueueOnMainThreadIfAsync([self] { self->announce(); });
}

void Achievement::announce() {
    UIManager::Instance().ShowWindow<AchievementTip>();
    // Fired without holding m_, so a listener may read m_achievedata or IsUnlocked without
    // deadlocking.
    EventCenter::Instance().EventTrigger<Achievement*>(EventCenter::USERINFO_EVENT::GetAchievement, this);
    Reward();
    {
        std::lock_guard<std::mutex> lk(m_);
        GameDatabase::UpdateAchieveData(data_);
    }
    UIManager::Instance().ShowWindow<GetObject>();
}

void DamageAchievement::Init() {
    if (!IsUnlocked()) listen<int>(eventId_, {this, &DamageAchievement::onDamage});
}

void CountAchievement::Init() {
    if (!IsUnlocked()) listen<int>(eventId_, {this, &CountAchievement::onEvent});
}

KillAchievement::KillAchievement(int threshold)
    : CountAchievement(EventCenter::GAME_EVENT::MinorDie, threshold) {}

CollectionAchievement::CollectionAchievement(int threshold)
    : CountAchievement(EventCenter::USERINFO_EVENT::GetMinor, threshold) {}

}  // namespace client
