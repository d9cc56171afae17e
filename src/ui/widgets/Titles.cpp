/*
 * Fires triggers from static calls on one shared animator reference, which the Titles started last
 * replaces. Both routes end in fire, which asks whether a game is on when it runs, so a title
 * delayed past that is dropped.
 */
#include "ui/widgets/Titles.h"

#include "core/Loom.h"
#include "engine/Animator.h"

std::function<bool()> Titles::isGaming;
std::function<void(std::function<void()>)> Titles::enqueueStep;

namespace {
engine::ComponentRef<engine::Animator>& stored() {
    static engine::ComponentRef<engine::Animator> a;
    return a;
}
bool gaming() {
    // Calling an empty std::function throws, so the hook is tested first.
    return Titles::isGaming && Titles::isGaming();
}
}  // namespace

void Titles::start() {
    stored() = engine::ComponentRef<engine::Animator>(node()->getComponent<engine::Animator>());
}

engine::Animator* Titles::animator() {
    return stored().get();
}

void Titles::fire(const std::string& t) {
    if (!gaming()) return;
    if (auto* a = animator()) a->setTrigger(t);
}

void Titles::titleInQueue(const std::string& t) {
    if (enqueueStep) enqueueStep([t] { fire(t); });
}

void Titles::title(const std::string& t) {
    if (!gaming()) return;
    Loom::QueueOnMainThread([t] { fire(t); });
}
