#pragma once
// Battle titles: triggers of the animator on the object that carries this behaviour, fired while a
// game is on. The battle client connects the two hooks (whether a game is on, and how a step joins
// its display queue); until then no game is on and nothing fires.

#include <functional>
#include <string>

#include "engine/Node.h"

namespace engine {
class Animator;
}

class Titles : public engine::Behaviour {
  public:
    void start() override;

    // Adds a display step that fires the trigger named title while a game is on.
    static void titleInQueue(const std::string& title);
    // Hands the trigger to the main thread while a game is on.
    static void title(const std::string& title);

    static engine::Animator* animator();
    static std::function<bool()> isGaming;
    static std::function<void(std::function<void()>)> enqueueStep;

  private:
    static void fire(const std::string& title);
};
