/*
 * Forwards to the EventSystemCore of the current engine, so components share one selection and one
 * drag threshold. Without an engine, reads answer null, false or a default and writes do nothing.
 */
#include "engine/Engine.h"
#include "engine/EventSystemCore.h"
#include "engine/Events.h"

namespace engine {

namespace {
EventSystemCore* core() {
    Engine* e = Engine::current();
    return e ? &e->events() : nullptr;
}
}  // namespace

EventSystem* EventSystem::current() {
    Engine* e = Engine::current();
    if (!e) return nullptr;
    // The first event system found wins, in the order of the roots.
    for (auto& r : e->roots()) {
        if (auto* es = r->getComponentInChildren<EventSystem>()) return es;
    }
    return nullptr;
}

Node* EventSystem::currentSelected() const {
    return core() ? core()->selected() : nullptr;
}
void EventSystem::setSelected(Node* n) {
    if (auto* c = core()) c->setSelected(n);
}
bool EventSystem::isPointerOverGameObject() const {
    return core() && core()->isPointerOverGameObject();
}
int EventSystem::pixelDragThreshold() const {
    return core() ? core()->dragThreshold() : 10;
}
void EventSystem::setPixelDragThreshold(int px) {
    if (auto* c = core()) c->setDragThreshold(px);
}

}  // namespace engine
