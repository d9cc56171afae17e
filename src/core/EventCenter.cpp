/*
 * Runs an event's listeners on the firing thread, then reports the firing to the spectators. Each
 * firing copies a pointer to the listener list under the lock and calls the listeners with the
 * lock released. A failure among the listeners becomes one logged warning, and the spectators are
 * told afterwards either way. Spectators sit in the same dictionary as the events, under an id of
 * their own.
 */
#include "core/EventCenter.h"

#include <stdexcept>

#include "core/Log.h"
#include "engine/EngineLog.h"

namespace {
// Every registered name of the catalogue has an id of its own.
constexpr int kCatalogue[] = {
    EventCenter::GAME_EVENT::OpenCardDetail,
    EventCenter::GAME_EVENT::RecieveMessage,
    EventCenter::GAME_EVENT::MinorDie,
    EventCenter::GAME_EVENT::MyMinorDamagedByMinor,
    EventCenter::GAME_EVENT::EnemyMinorDamagedByMinor,
    EventCenter::GAME_EVENT::MyMinorHealed,
    EventCenter::GAME_EVENT::MyMinorUseSkill,
    EventCenter::GAME_EVENT::GameEnd,
    EventCenter::GAME_EVENT::GameStart,
    EventCenter::GAME_EVENT::ChooseOneMinor,
    EventCenter::GAME_EVENT::ChooseOneSkill,
    EventCenter::GAME_EVENT::ChooseEnd,
    EventCenter::MULPLAY_EVENT::ConnectStart,
    EventCenter::MULPLAY_EVENT::ConnectSuccess,
    EventCenter::MULPLAY_EVENT::ConnectionLost,
    EventCenter::USERINFO_EVENT::CoinChange,
    EventCenter::USERINFO_EVENT::ExpChange,
    EventCenter::USERINFO_EVENT::AchievePointChange,
    EventCenter::USERINFO_EVENT::GetAchievement,
    EventCenter::USERINFO_EVENT::GetMinor,
    EventCenter::USERINFO_EVENT::GetSkill,
    EventCenter::USERINFO_EVENT::FinishLevel,
    EventCenter::USERINFO_EVENT::StartLevel,
    EventCenter::UI_EVENT::JumpReading,
    EventCenter::UI_EVENT::SettingsChange,
    EventCenter::UI_EVENT::OnWindowShow,
    EventCenter::UI_EVENT::OnWindowHide,
    EventCenter::SCENE_EVENT::MakeTransition,
    EventCenter::DECKEDIT_EVENT::FilterChange,
    EventCenter::SPECTATOR,
};
// Compares each pair once at compile time: 30 ids make 30 * 29 / 2 = 435 comparisons.
constexpr bool allDistinct() {
    constexpr size_t n = sizeof kCatalogue / sizeof kCatalogue[0];
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (kCatalogue[i] == kCatalogue[j]) return false;
    return true;
}
// A new event must be added to kCatalogue and this number raised, or allDistinct does not check
// its id.
static_assert(sizeof kCatalogue / sizeof kCatalogue[0] == 30,
              "the catalogue has 29 events and the spectators");
// Two names with one id would share a record, so each would run the other's listeners.
static_assert(allDistinct(), "two registered event names hash to one id");
}  // namespace

void EventCenter::EventTrigger(int name) {
    std::shared_ptr<const EventInfo<>::List> list;
    // No record gives false and a null list, and nothing runs. A record of another kind gives true
    // and a null list, which is the mismatch thrown below and caught here.
    const bool found = snapshot<>(name, list);
    try {
        if (found && !list) throwKindMismatch(name);
        if (list)
            for (const auto& d : *list) d();
    } catch (const std::exception& e) {
        warnFailure(e.what());
    } catch (...) {
        warnFailure("unknown exception");
    }
    tellSpectators(name, EventArg());
}

void EventCenter::AddSpectator(Spectator callback) {
    add<int, const EventArg&>(SPECTATOR, std::move(callback));
}

void EventCenter::Clear() {
    std::lock_guard<std::mutex> lk(m_);
    // A firing already under way holds its own list and finishes it.
    eventDic_.clear();
}

void EventCenter::throwKindMismatch(int name) {
    throw std::logic_error("the listeners of event " + std::to_string(name) +
                           " take another kind of argument");
}

void EventCenter::warnFailure(const char* what) {
    Log::Assertion(std::string(kTriggerFailure) + what + " " + engine::stackTrace(2));
}

// Called by add after m_ is released, because on the main thread Log::Error may run the console's
// receiver at once, and that may use the bus.
void EventCenter::refuseKind(int name) {
    Log::Error("AddEventListener: event " + std::to_string(name) +
               " already has listeners of another kind; the listener was not added");
}

void EventCenter::tellSpectators(int name, const EventArg& arg) {
    if (name == SPECTATOR) return;
    std::shared_ptr<const EventInfo<int, const EventArg&>::List> list;
    // Taken after the listeners ran, so a spectator added by one of them hears this firing too.
    snapshot<int, const EventArg&>(SPECTATOR, list);
    if (!list) return;
    for (const auto& d : *list) d(name, arg);  // a spectator's exception reaches the firer
}
