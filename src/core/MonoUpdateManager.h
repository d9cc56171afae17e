#pragma once
// Per-frame and per-fixed-step callbacks for plain objects that are not engine behaviours.
// One hidden behaviour (MonoController, on the object "MonoController" that survives scene changes)
// runs the manager's two lists. Adding and removing swap immutable lists atomically, so they may be
// called from any thread and during a dispatch (the change counts from the next frame or step).
// Removal matches "same target and same operation" (see Delegate).
//
// A callback that throws ends that frame's or step's pass (the engine logs the exception).

#include <functional>
#include <memory>

#include "core/CallbackList.h"
#include "core/Delegate.h"
#include "core/Singleton.h"
#include "engine/Node.h"

class MonoController : public engine::Behaviour {
  public:
    using Callback = Delegate<>;
    using Lists = std::shared_ptr<CallbackList<>>;

    MonoController(Lists updateEvent, Lists fixedUpdateEvent)
        : updateEvent_(std::move(updateEvent)), fixedUpdateEvent_(std::move(fixedUpdateEvent)) {}

    void update() override { updateEvent_->invoke(); }
    void fixedUpdate() override { fixedUpdateEvent_->invoke(); }

    void AddUpdateListener(Callback c) { updateEvent_->add(std::move(c)); }
    void RemoveUpdateListener(const Callback& c) { updateEvent_->remove(c); }
    void AddFixedUpdateListener(Callback c) { fixedUpdateEvent_->add(std::move(c)); }
    void RemoveFixedUpdateListener(const Callback& c) { fixedUpdateEvent_->remove(c); }
    // Marks a (non-null) object of the engine to survive scene changes.
    static void m_DontDestroyOnLoad(engine::Node* node);

  private:
    Lists updateEvent_, fixedUpdateEvent_;
};

class MonoUpdateManager : public Singleton<MonoUpdateManager> {
  public:
    using Callback = Delegate<>;

    MonoUpdateManager();

    void AddUpdateListener(Callback c);
    void RemoveUpdateListener(const Callback& c);
    void AddFixUpdateListener(Callback c);
    void RemoveFixUpdateListener(const Callback& c);

    // Calls action(1), action(2), ..., action(ticks) on the next `ticks` fixed steps, then callback
    // (if any), once. A ticks below 1 counts as 1.
    void RunForEveryTick(int ticks, std::function<void(int)> action, std::function<void()> callback = {});

    // The behaviour that pumps the lists, made in the current engine when there is none there (on
    // that engine's main thread; elsewhere it answers the live one or null). The dispatcher calls
    // this when it wakes, so a new engine (a new test) is pumped too.
    MonoController* controller();

    size_t updateCount() const { return update_->size(); }
    size_t fixedUpdateCount() const { return fixed_->size(); }

  private:
    MonoController::Lists update_ = std::make_shared<CallbackList<>>();
    MonoController::Lists fixed_ = std::make_shared<CallbackList<>>();
    engine::NodeRef node_;
    MonoController* controller_ = nullptr;
};
